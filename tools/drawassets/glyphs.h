// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rank letters of the card indices, drawn as strokes on a pixel grid so
// that at 71 x 96 the upright strokes fall on whole pixels and stay sharp.

#include <QPainterPath>
#include <QPointF>

namespace vantrell {

inline constexpr qreal GlyphHeight = 10;

// Width of the rank's text ("A", "2".."10", "J", "Q", "K") in grid units.
qreal rankWidth(int rank);

// The filled outline of the rank's text with its top-left corner at `origin`,
// one grid unit to a pixel of the 71 x 96 card.
QPainterPath rankPath(int rank, QPointF origin);

}  // namespace vantrell
