// SPDX-License-Identifier: GPL-3.0-or-later
#include "board.h"

#include <QColor>
#include <QList>
#include <cmath>
#include <cstdint>

namespace vantrell {

namespace {

// Value noise from a fixed integer hash, so every run draws the same wood.
double hashToUnit(int x, int y, int seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                    static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xffffff) / double(0x1000000);
}

double smooth(double t) { return t * t * (3 - 2 * t); }

double noise(double x, double y, int seed) {
  const int xi = static_cast<int>(std::floor(x));
  const int yi = static_cast<int>(std::floor(y));
  const double fx = smooth(x - xi), fy = smooth(y - yi);
  const double a = hashToUnit(xi, yi, seed), b = hashToUnit(xi + 1, yi, seed);
  const double c = hashToUnit(xi, yi + 1, seed), d = hashToUnit(xi + 1, yi + 1, seed);
  return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;  // 0..1
}

// Sum of octaves, roughly -1..1.
double fbm(double x, double y, int seed, int octaves = 4) {
  double sum = 0, amp = 1, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += amp * (noise(x, y, seed + i * 17) * 2 - 1);
    norm += amp;
    amp *= 0.5;
    x *= 2.03;
    y *= 2.03;
  }
  return sum / norm;
}

struct Knot {
  double x, y, rx, ry;
};

// Placed by eye: away from the edges and from each other, all different sizes.
const Knot Knots[] = {
    {118, 62, 13, 6.5},
    {338, 214, 9, 5},
    {497, 104, 16, 7.5},
    {236, 146, 6, 3.5},
};

// Grain shade 0 (dark line) .. 1 (light wood) at a point.
double wood(double x, double y) {
  // The grain wanders gently up and down along the board.
  double g = y + 10 * fbm(x / 210.0, y / 90.0, 1) + 4 * fbm(x / 60.0, y / 40.0, 2);
  double knotShade = 0, knotWeight = 0;
  for (const Knot& k : Knots) {
    const double dx = (x - k.x) / k.rx, dy = (y - k.y) / k.ry;
    const double d2 = dx * dx + dy * dy;
    // Lines passing near a knot swerve round it: push them away from its centre.
    const double reach = std::exp(-(dx * dx) / 5.0);
    const double side = (y - k.y) / (std::abs(y - k.y) + 0.5 * k.ry);
    g -= side * k.ry * 2.2 * reach * std::exp(-std::abs(dy) / 2.2);
    if (d2 < 4.0) {
      const double r = std::sqrt(d2);
      const double w = std::exp(-d2 * d2 / 2.0);
      const double rings = 0.5 + 0.5 * std::cos(r * 7.0 + fbm(x / 6.0, y / 6.0, 9) * 1.5);
      const double core = r < 0.55 ? 0.05 + 0.2 * r : 0.25 + 0.45 * rings * std::min(1.0, r);
      knotShade += w * core;
      knotWeight += w;
    }
  }
  // Rings of varying width: thin dark late wood, broad light early wood.
  const double ring = g / 9.5 + 1.8 * fbm(g / 55.0, x / 400.0, 3, 3);
  const double f = ring - std::floor(ring);
  double shade = 1.0 - 0.55 * std::pow(std::sin(f * 3.14159265), 10.0) - 0.25 * (f > 0.7 ? (f - 0.7) / 0.3 : 0.0);
  // Fine fibres drawn out along the grain.
  shade += 0.10 * fbm(x / 45.0, g / 1.3, 5, 3);
  // Broad changes of tone, so that nothing looks tiled.
  shade += 0.10 * fbm(x / 260.0, y / 160.0, 7, 2);
  if (knotWeight > 0) {
    const double w = std::min(1.0, knotWeight);
    shade = shade * (1 - w) + (knotShade / knotWeight) * w;
  }
  return std::clamp(shade, 0.0, 1.0);
}

// From dark grain to light wood: mid-to-light browns, so black pegs and
// black figures stand out anywhere on the board.
QRgb shadeColour(double t) {
  const QColor dark(112, 62, 26), mid(178, 122, 66), light(226, 180, 120);
  auto mix = [](const QColor& a, const QColor& b, double u) {
    return qRgb(int(std::lround(a.red() + (b.red() - a.red()) * u)),
                int(std::lround(a.green() + (b.green() - a.green()) * u)),
                int(std::lround(a.blue() + (b.blue() - a.blue()) * u)));
  };
  return t < 0.5 ? mix(dark, mid, t * 2) : mix(mid, light, (t - 0.5) * 2);
}

}  // namespace

QImage renderBoard() {
  // The wood is a single shade per pixel, so a 256-step ramp is its palette.
  QList<QRgb> palette;
  for (int i = 0; i < 256; ++i) palette << shadeColour(i / 255.0);
  QImage out(BoardWidth, BoardHeight, QImage::Format_Indexed8);
  out.setColorTable(palette);
  for (int y = 0; y < BoardHeight; ++y) {
    uchar* line = out.scanLine(y);
    for (int x = 0; x < BoardWidth; ++x)
      line[x] = static_cast<uchar>(std::lround(wood(x + 0.5, y + 0.5) * 255));
  }
  return out;
}

}  // namespace vantrell
