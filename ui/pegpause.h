#pragma once
// The peg moves in one straight sequence with a pause at each hole. The window
// system must not freeze meanwhile, so each pause runs an event loop; and
// because that loop would also deliver the player's clicks and keys, input is
// discarded for as long as the move lasts.

#include <QObject>

namespace vantrell {

// Waits, delivering every event that arrives meanwhile, the player's input
// included unless an InputDiscarder is alive.
void PauseInEventLoop(int milliseconds);

// While it lives, the player's mouse, key, wheel, touch and shortcut input is
// dropped before it reaches any window of the program.
class InputDiscarder : public QObject {
 public:
  InputDiscarder();
  ~InputDiscarder() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace vantrell
