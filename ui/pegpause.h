// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The peg moves in one straight sequence with a pause at each hole. The window
// system must not freeze meanwhile, so each pause runs an event loop; and
// because that loop would also deliver the player's clicks and keys, input is
// discarded for as long as the move lasts.

#include <QObject>
#include <functional>

namespace vantrell {

// Waits, delivering every event that arrives meanwhile, the player's input
// included unless an InputDiscarder is alive.
void PauseInEventLoop(int milliseconds);

// While it lives, the player's mouse, key, wheel, touch and shortcut input is
// dropped before it reaches any window of the program.
// `onKey`, if given, is called at the first key dropped, so that the player
// can be told why nothing happened.
class InputDiscarder : public QObject {
 public:
  explicit InputDiscarder(std::function<void()> onKey = {});
  ~InputDiscarder() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void()> onKey_;
};

}  // namespace vantrell
