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

namespace vantrell {

// Installs the stage for the whole application; events go on to whatever
// handled them before (the platform's bridge, or a test's recorder).
void InstallAnnouncer();
void RemoveAnnouncer();

}  // namespace vantrell
