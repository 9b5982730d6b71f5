// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four suit signs as filled outlines, shared by the card faces, the court
// figures' emblems and the program icon. The hand-written icon.svg repeats the
// same outlines, so keep the two in step when a shape changes.

#include <QColor>
#include <QPainterPath>
#include <QPointF>

namespace vantrell {

enum class Suit { Clubs = 0, Diamonds = 1, Hearts = 2, Spades = 3 };

// The sign filling a square box `size` units high, centred on `centre`; turned upside
// down when `inverted` (the lower half of a card).
QPainterPath suitPath(Suit suit, QPointF centre, qreal size, bool inverted = false);

bool isRedSuit(Suit suit);

}  // namespace vantrell
