// SPDX-License-Identifier: GPL-3.0-or-later
#include "icon.h"

#include <QPainter>

#include "palette.h"
#include "suits.h"

namespace vantrell {

QImage renderIcon(int size) {
  QImage argb(size, size, QImage::Format_ARGB32_Premultiplied);
  {
    QPainter p(&argb);
    p.setRenderHint(QPainter::Antialiasing);
    // Everything below is drawn in 32-unit design coordinates; for size 64 the scale is 2.
    const qreal scale = size / 32.0;
    p.scale(scale, scale);
    p.fillRect(QRectF(0, 0, 32, 32), QColor(ink::Black));
    // The olive square is inset by one unit, leaving a one-unit black edge.
    p.fillRect(QRectF(1, 1, 30, 30), QColor(IconOlive));
    const QColor black(ink::Black), red(IconRed);
    // The centres are symmetric about 16 (32 - 8.75 = 23.25), so the four signs sit evenly in the
    // quarters.
    constexpr qreal Near = 8.75, Far = 23.25, Size = 12.5;
    p.fillPath(suitPath(Suit::Clubs, QPointF(Near, Near), Size), black);
    p.fillPath(suitPath(Suit::Diamonds, QPointF(Far, Near), Size), red);
    p.fillPath(suitPath(Suit::Hearts, QPointF(Near, Far), Size), red);
    p.fillPath(suitPath(Suit::Spades, QPointF(Far, Far), Size), black);
  }
  // The painter's scope has closed by now, so all drawing is finished before the image is indexed.
  return toIndexed(argb, iconPalette());
}

}  // namespace vantrell
