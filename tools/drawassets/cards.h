// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 53 card pictures: 100 the back, 101..152 the faces in card order.

#include <QImage>
#include <QPainter>

namespace vantrell {

inline constexpr int CardWidth = 71;
inline constexpr int CardHeight = 96;

// Draws the picture into `p`, whose coordinates are those of the 71 x 96 card
// (scale the painter to draw larger pictures from the same code).
void drawCard(QPainter& p, int pictureNumber);

// The finished picture at `scale` times 71 x 96, indexed to the card palette.
QImage renderCard(int pictureNumber, int scale);

}  // namespace vantrell
