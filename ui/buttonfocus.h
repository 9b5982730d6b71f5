#pragma once
// The main window's buttons come and go with the game. When the focused one
// hides itself, the focus goes on to the next visible button, or to the next
// one to be shown, instead of staying on a button nobody can see.

#include <initializer_list>

class QPushButton;

namespace vantrell {

// buttons in their tab order.
void KeepFocusOnVisibleButtons(std::initializer_list<QPushButton*> buttons);

}  // namespace vantrell
