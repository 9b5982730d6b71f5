// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The peg board: 122 holes in four rows joined by three turns on a wood
// board, a scale mark at every fifth point, and the peg that shows the score.

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

#include "game/flow.h"

class QLabel;

namespace vantrell {

// The top-left corner, in twips of the main window's client area, of the
// 180 x 180 box of a hole.
QPoint HoleTopLeftTwips(PegHole hole);

// One hole: a circle with a light grey edge, black when empty, red with the peg.
class PegHoleWidget : public QWidget {
 public:
  PegHoleWidget(QWidget* parent, PegHole hole);
  bool hasPeg() const { return peg_; }
  // Puts the peg in or takes it out, and names the hole for screen readers.
  void setPeg(bool peg);
  // Only shows or hides the red: a flash in passing is for the eye alone.
  void showPeg(bool peg);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  bool peg_ = false;
  int score_ = 0;  // the score this hole stands for
};

// A pause of the peg's step, in milliseconds.
using PegPause = std::function<void(int milliseconds)>;

class PegBoard {
 public:
  // Lays the board out on the client area; the peg moves write the score and
  // Muggins labels of the main window.
  PegBoard(QWidget* client, QLabel* score, QLabel* muggins, PegPause pause);

  PegHole Reset();
  // Moves the peg on hole by hole, a pause at each, and stops at the last hole.
  PegHole Peg(std::int16_t points, std::int16_t muggins);

  PegHoleWidget* hole(PegHole h) const { return holes_.at(static_cast<std::size_t>(h)); }

 private:
  std::array<PegHoleWidget*, LastHole + 1> holes_{};  // index 0 unused: the index is the hole
  QLabel* score_;
  QLabel* muggins_;
  PegPause pause_;
  PegHole current_ = 0;
};

}  // namespace vantrell
