#pragma once
// The number keys 1 to 6 take a hand card up or down, as a click on it does,
// so the discards can be chosen without a mouse. The keys need no focus, so
// the tab order among the buttons stays as it is.

#include <functional>

class QWidget;

namespace vantrell {

// Keys 1..6 (main row or keypad) in mainWindow call chooseCard with the hand
// place 0..5. Like the mouse, they do nothing while a modal window is open.
void InstallHandKeys(QWidget* mainWindow, std::function<void(int slot)> chooseCard);

}  // namespace vantrell
