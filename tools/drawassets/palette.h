// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fixed palettes and the step from a smooth ARGB drawing to an indexed picture.

#include <QImage>
#include <QList>
#include <QRgb>

namespace vantrell {

// The sixteen colours of every card picture. Entry 0 is fully transparent.
namespace ink {
inline constexpr QRgb Clear = 0x00000000;
inline constexpr QRgb Black = 0xff000000;
inline constexpr QRgb White = 0xffffffff;
inline constexpr QRgb Red = 0xffd00000;
inline constexpr QRgb DarkGrey = 0xff5a5a5a;
inline constexpr QRgb LightGrey = 0xffb4b4b4;
inline constexpr QRgb Pink = 0xfff0a0a0;
inline constexpr QRgb DarkRed = 0xff800000;
inline constexpr QRgb Gold = 0xffeab000;
inline constexpr QRgb Skin = 0xfffcd8a8;
inline constexpr QRgb Blue = 0xff1848c8;
inline constexpr QRgb LightBlue = 0xff8caaeb;
inline constexpr QRgb Navy = 0xff00186e;
inline constexpr QRgb Green = 0xff008040;
inline constexpr QRgb Brown = 0xff8c5014;
inline constexpr QRgb PaleGold = 0xfffae68c;
}  // namespace ink

QList<QRgb> cardPalette();

inline constexpr QRgb IconOlive = 0xff808000;
inline constexpr QRgb IconRed = 0xffd00000;
// Olive, black, red and their blends: eleven opaque colours.
QList<QRgb> iconPalette();

// Maps every pixel to its nearest palette colour (no dithering, so edges stay
// crisp); pixels less than half covered become the palette's transparent
// entry, or its nearest colour when it has none. When `plainInks` is given,
// pixels outside `richArea` may only take those colours: a smoothed edge of
// red on white must become pink, not whichever brown happens to lie nearer.
QImage toIndexed(const QImage& argb, const QList<QRgb>& palette,
                 const QList<QRgb>& plainInks = {}, const QRect& richArea = {});

}  // namespace vantrell
