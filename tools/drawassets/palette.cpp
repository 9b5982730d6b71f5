// SPDX-License-Identifier: GPL-3.0-or-later
#include "palette.h"

#include <limits>

namespace vantrell {

QList<QRgb> cardPalette() {
  using namespace ink;
  return {Clear, Black,     White, Red,  DarkGrey, LightGrey, Pink,  DarkRed,
          Gold,  Skin,      Blue,  LightBlue, Navy, Green,   Brown, PaleGold};
}

QList<QRgb> iconPalette() {
  // Olive, black and red, and the blends that their smoothed edges need.
  const QRgb olive = IconOlive, black = ink::Black, red = IconRed;
  // This is a linear blend of each channel: t = 0 gives a and t = 1 gives b.
  auto mix = [](QRgb a, QRgb b, double t) {
    return qRgb(qRound(qRed(a) + (qRed(b) - qRed(a)) * t),
                qRound(qGreen(a) + (qGreen(b) - qGreen(a)) * t),
                qRound(qBlue(a) + (qBlue(b) - qBlue(a)) * t));
  };
  QList<QRgb> palette{olive, black, red};
  // Four steps from each ink toward olive plus the three base colours give eleven entries. For
  // example, mix(black, olive, 0.2) has red 128 × 0.2 = 25.6, rounded to 26.
  for (double t : {0.2, 0.4, 0.6, 0.8}) palette << mix(black, olive, t) << mix(red, olive, t);
  return palette;
}

namespace {

// Squared distance weighted for how the eye weighs red, green and blue
// (the "redmean" approximation).
int distance(QRgb a, QRgb b) {
  const int rm = (qRed(a) + qRed(b)) / 2;
  const int dr = qRed(a) - qRed(b);
  const int dg = qGreen(a) - qGreen(b);
  const int db = qBlue(a) - qBlue(b);
  // The shift by 8 divides by 256, so red weighs between 2 and 3 and blue between 3 and 2,
  // depending on the mean red.
  return ((512 + rm) * dr * dr >> 8) + 4 * dg * dg + ((767 - rm) * db * db >> 8);
}

}  // namespace

QImage toIndexed(const QImage& argb, const QList<QRgb>& palette, const QList<QRgb>& plainInks,
                 const QRect& richArea) {
  // Converting to unpremultiplied pixels lets the alpha test and the colour distance see the true
  // colour of half-covered edge pixels.
  const QImage src = argb.convertToFormat(QImage::Format_ARGB32);
  QImage out(src.size(), QImage::Format_Indexed8);
  out.setColorTable(palette);
  out.setDevicePixelRatio(1);
  int clear = -1;
  for (int i = 0; i < palette.size(); ++i)
    if (qAlpha(palette[i]) == 0) clear = i;
  for (int y = 0; y < src.height(); ++y) {
    const QRgb* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
    uchar* line = out.scanLine(y);
    for (int x = 0; x < src.width(); ++x) {
      const QRgb px = in[x];
      if (qAlpha(px) < 128 && clear >= 0) {
        line[x] = static_cast<uchar>(clear);
        continue;
      }
      // When no entry qualifies, the pixel keeps index 0.
      int best = 0;
      int bestDistance = std::numeric_limits<int>::max();
      // The default empty rectangle contains no point, so plainInks given without an area
      // restricts every pixel.
      const bool plainOnly = !plainInks.isEmpty() && !richArea.contains(x, y);
      for (int i = 0; i < palette.size(); ++i) {
        if (qAlpha(palette[i]) == 0) continue;
        if (plainOnly && !plainInks.contains(palette[i])) continue;
        const int d = distance(px, palette[i]);
        // The strict comparison keeps the earliest entry when two colours are equally near.
        if (d < bestDistance) {
          bestDistance = d;
          best = i;
        }
      }
      line[x] = static_cast<uchar>(best);
    }
  }
  return out;
}

}  // namespace vantrell
