// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader hears. Every change of a card, a counter or a button
// already raises an accessibility event; this stage between the windows and
// the desktop's accessibility bus keeps them honest:
// - names of what is on screen are sent once the player's action has run,
//   and only where they differ from what was last sent, so nothing chatters;
// - on the AT-SPI bus a name or description event carries the new text
//   itself, as screen readers expect (Qt's bridge sends only the object);
// - card places are pictures named by their card, a raised hand card is
//   "selected", and the claim window is an alert whose question is its
//   description.

#include <QString>
#include <functional>

class QObject;

namespace vantrell {

// Tells a screen reader `text` through `object`, which keeps its own texts: a
// description change carrying the text is sent, then one carrying the
// object's own description again. A screen reader speaks the first if the
// object has its focus, and nothing of the second, which carries nothing new
// when the object's description is empty; so a widget that has just taken
// the focus is not read with the text and then told it again.
void Announce(QObject* object, const QString& text);

// Tests hear every announcement here, whether a bus is there or not.
void SetAnnouncementListener(std::function<void(QObject*, const QString&)> listener);

// Installs the stage for the whole application; events go on to whatever
// handled them before (the platform's bridge, or a test's recorder).
void InstallAnnouncer();
void RemoveAnnouncer();

}  // namespace vantrell
