#pragma once
// The program's help: one window of its own, opened at a numbered topic.

namespace vantrell {

// Opens (or raises) the program's one help window at a topic number: 10, 210,
// 220, 230, 240. Any other number opens topic 10. The window has no parent, so
// it stays usable while a modal window of the game is open, and it lives until
// the application quits.
void ShowHelpTopic(int topic);

}  // namespace vantrell
