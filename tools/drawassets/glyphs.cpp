// SPDX-License-Identifier: GPL-3.0-or-later
#include "glyphs.h"

#include <QPainterPathStroker>
#include <QTransform>

namespace vantrell {

namespace {

// Each stroke is centred on its line, so a stem at x = 1 spans x = 0 to 2 and a bar at y = 5 spans
// y = 4 to 6, both on whole pixels.
constexpr qreal Stroke = 2;  // every stroke is two pixels wide at 71 x 96

// The width is the glyph's advance in grid units; rankPath also uses it as the glyph's clipping
// box, so no stroke can spill into the next figure.
struct Glyph {
  qreal width;
  QPainterPath centreLine;
};

QPainterPath ellipse(qreal cx, qreal cy, qreal rx, qreal ry) {
  QPainterPath p;
  p.addEllipse(QPointF(cx, cy), rx, ry);
  return p;
}

// Centre lines on a grid 10 units high: bars at y = 1, 5 and 9 and stems at
// x = 1 and x = width - 1 cover whole pixels.
Glyph glyph(char c) {
  QPainterPath p;
  switch (c) {
    case 'A':
      p.moveTo(0.6, 10.5);
      p.lineTo(3.5, 0.2);
      p.lineTo(6.4, 10.5);
      p.moveTo(2.0, 7);
      p.lineTo(5.0, 7);
      return {7, p};
    case '1':
      p.moveTo(2, 10);
      p.lineTo(2, 0);
      p.moveTo(2.2, 0.8);
      p.lineTo(0, 2.6);
      return {3, p};
    case '2':
      p.moveTo(1, 3.2);
      p.cubicTo(1, 1.6, 2.1, 1, 3.5, 1);
      p.cubicTo(5, 1, 6, 1.8, 6, 3.2);
      p.cubicTo(6, 4.8, 4.6, 5.6, 3.2, 6.6);
      p.lineTo(1, 8.4);
      p.lineTo(1, 9);
      p.lineTo(7, 9);
      return {7, p};
    case '3':
      p.moveTo(0.6, 2.0);
      p.cubicTo(1.4, 1.2, 2.3, 1, 3.4, 1);
      p.cubicTo(5, 1, 6, 1.7, 6, 3);
      p.cubicTo(6, 4.3, 5, 5, 3.4, 5);
      p.lineTo(2.6, 5);
      p.moveTo(3.4, 5);
      p.cubicTo(5.1, 5, 6, 5.8, 6, 7);
      p.cubicTo(6, 8.3, 5, 9, 3.4, 9);
      p.cubicTo(2.3, 9, 1.4, 8.8, 0.6, 8);
      return {7, p};
    case '4':
      p.moveTo(5, 10);
      p.lineTo(5, 0);
      p.lineTo(0.9, 6.6);
      p.moveTo(0, 7);
      p.lineTo(7, 7);
      return {7, p};
    case '5':
      p.moveTo(6.4, 1);
      p.lineTo(2, 1);
      p.lineTo(1.4, 5.2);
      p.moveTo(1.4, 4.8);
      p.cubicTo(2, 4.6, 2.6, 4.4, 3.4, 4.4);
      p.cubicTo(5.1, 4.4, 6, 5.4, 6, 6.7);
      p.cubicTo(6, 8.2, 5, 9, 3.4, 9);
      p.cubicTo(2.3, 9, 1.4, 8.8, 0.6, 8);
      return {7, p};
    case '6':
      p.moveTo(5.8, 1.5);
      p.cubicTo(5.2, 1.1, 4.4, 1, 3.6, 1);
      p.cubicTo(1.8, 1, 1, 2.6, 1, 5);
      p.lineTo(1, 6.4);
      p.cubicTo(1, 8.2, 2, 9, 3.5, 9);
      p.cubicTo(5, 9, 6, 8.2, 6, 6.7);
      p.cubicTo(6, 5.2, 5, 4.5, 3.5, 4.5);
      p.cubicTo(2.3, 4.5, 1.5, 5, 1, 5.8);
      return {7, p};
    case '7':
      p.moveTo(0, 1);
      p.lineTo(6, 1);
      p.cubicTo(4.4, 3.6, 3.2, 6.4, 2.8, 10);
      return {7, p};
    case '8':
      p.addPath(ellipse(3.5, 3.0, 2.3, 2.0));
      p.addPath(ellipse(3.5, 7.0, 2.5, 2.0));
      return {7, p};
    case '9': {
      QTransform half;  // a 6 turned over
      half.translate(7, 10);
      half.rotate(180);
      // translate(7, 10) then rotate(180) maps (x, y) to (7 - x, 10 - y), so the 6's opening end
      // at (5.8, 1.5) becomes the 9's tail at (1.2, 8.5).
      return {7, half.map(glyph('6').centreLine)};
    }
    case '0':
      p.addPath(ellipse(3, 5, 2, 4));
      return {6, p};
    case 'J':
      p.moveTo(2, 1);
      p.lineTo(7, 1);
      p.moveTo(5, 1);
      p.lineTo(5, 6.8);
      p.cubicTo(5, 8.3, 4.2, 9, 3, 9);
      p.cubicTo(1.9, 9, 1.1, 8.5, 0.7, 7.4);
      return {7, p};
    case 'Q':
      p.addPath(ellipse(3.5, 4.8, 2.5, 3.8));
      p.moveTo(3.6, 6.8);
      p.lineTo(7, 10.4);
      return {7, p};
    case 'K':
      p.moveTo(1, 0);
      p.lineTo(1, 10);
      p.moveTo(6.8, 0);
      p.lineTo(1.6, 6.0);
      p.moveTo(3.2, 4.4);
      p.lineTo(7, 10);
      return {7, p};
  }
  // Every character that rankText yields is handled above, so this empty, zero-width glyph is not
  // reached from rankWidth or rankPath.
  return {0, p};
}

QByteArray rankText(int rank) {
  static const char* const texts[] = {"A", "2", "3", "4", "5", "6", "7",
                                      "8", "9", "10", "J", "Q", "K"};
  // The rank must lie in 1..13; rank 10 gives "10", the only two-character text.
  return texts[rank - 1];
}

constexpr qreal Gap = 1;  // between the two figures of "10"

}  // namespace

qreal rankWidth(int rank) {
  qreal width = 0;
  for (char c : rankText(rank)) width += glyph(c).width + Gap;
  // Gaps fall only between figures, so the trailing one is taken off: "10" is 3 + 1 + 6 = 10 units
  // wide and "A" is 7.
  return width - Gap;
}

QPainterPath rankPath(int rank, QPointF origin) {
  // Outlines are built at this magnification so that the path operations,
  // which flatten curves into pieces of a fixed length, keep them smooth.
  constexpr qreal Fine = 64;
  const QTransform up = QTransform::fromScale(Fine, Fine);
  QPainterPathStroker stroker;
  stroker.setWidth(Stroke * Fine);
  // Flat caps end a stroke exactly at its end point, and the clip box trims any overshoot. For
  // example, the A's legs run to y = 10.5 and the Q's tail to 10.4, and both are cut at y = 10.
  stroker.setCapStyle(Qt::FlatCap);
  stroker.setJoinStyle(Qt::MiterJoin);
  QPainterPath out;
  qreal x = 0;
  for (char c : rankText(rank)) {
    const Glyph g = glyph(c);
    QPainterPath outline = stroker.createStroke(up.map(g.centreLine.translated(x, 0)));
    QPainterPath box;
    box.addRect(x * Fine, 0, g.width * Fine, GlyphHeight * Fine);
    // Each outline is cut to its own box before the union, so neighbouring glyphs join without
    // overlapping.
    out = out.united(outline.intersected(box));
    x += g.width + Gap;
  }
  QTransform down;
  down.translate(origin.x(), origin.y());
  // The scale is applied to points before the translation, so `origin` is given in card pixels,
  // not at the magnified scale.
  down.scale(1 / Fine, 1 / Fine);
  return down.map(out);
}

}  // namespace vantrell
