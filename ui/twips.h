// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windows are designed in twips: 1/1440 inch, 15 to a device-independent
// pixel. Conversions live here alone. Edges are rounded, not sizes, so that
// controls that touch in the design touch on the screen.

#include <QPoint>
#include <QRect>
#include <cmath>

namespace vantrell {

inline constexpr int TwipsPerPixel = 15;

// Twips to pixels, to the nearest pixel (halves away from zero).
constexpr int Px(int twips) {
  return twips >= 0 ? (twips + TwipsPerPixel / 2) / TwipsPerPixel
                    : -((-twips + TwipsPerPixel / 2) / TwipsPerPixel);
}

constexpr int Twips(int pixels) { return pixels * TwipsPerPixel; }

inline QRect TwipsRect(int left, int top, int width, int height) {
  const QPoint topLeft(Px(left), Px(top));
  const QPoint bottomRight(Px(left + width), Px(top + height));
  return QRect(topLeft, bottomRight - QPoint(1, 1));
}

inline QPoint TwipsPoint(int x, int y) { return QPoint(Px(x), Px(y)); }

}  // namespace vantrell
