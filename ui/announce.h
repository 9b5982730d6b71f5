// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader hears. Every change of a card, a counter or a button
// already raises an accessibility event; this stage between the windows and
// the desktop's accessibility bus keeps them honest:
// - names of what is on screen are sent once the player's action has run,
//   and only where they differ from what was last sent, so nothing chatters;
//   a hidden widget's new name waits until the widget shows;
// - on the AT-SPI bus a name or description event carries the new text
//   itself, as screen readers expect (Qt's bridge sends only the object);
// - card places are pictures named by their card, a raised hand card is
//   "selected", and the claim window is an alert.

#include <QString>
#include <functional>

class QWidget;

namespace vantrell {

// Tells a screen reader `text` as the description of `widget`. A screen
// reader speaks it at once if the widget has its focus, or with the widget
// when the focus arrives there; so the text goes to the focused widget, or
// to the one about to take the focus, just before it does.
void Announce(QWidget* widget, const QString& text);

// Tests hear every announcement here.
void SetAnnouncementListener(std::function<void(QWidget*, const QString&)> listener);

// Installs the stage for the whole application; events go on to whatever
// handled them before (the platform's bridge, or a test's recorder).
void InstallAnnouncer();
void RemoveAnnouncer();

}  // namespace vantrell
