// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The peg board's wood: 600 x 280, horizontal grain with a few knots.

#include <QImage>

namespace vantrell {

inline constexpr int BoardWidth = 600;
inline constexpr int BoardHeight = 280;

// An indexed picture of at most 256 colours; the same every run.
QImage renderBoard();

}  // namespace vantrell
