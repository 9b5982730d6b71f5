// SPDX-License-Identifier: GPL-3.0-or-later
#include "suits.h"

#include <QTransform>

namespace vantrell {

namespace {

// The outlines below are written in a 1 x 1 box; the stem and leaves are
// joined with path unions, which flatten curves to straight pieces of a fixed
// size in path units, so the shapes are joined at this magnification and
// shrunk afterwards to keep them round at every size.
constexpr qreal Fine = 1000;

QPainterPath magnified(const QPainterPath& unitPath) {
  return QTransform::fromScale(Fine, Fine).map(unitPath);
}

QPainterPath heart() {
  QPainterPath p;
  p.moveTo(0.5, 0.24);
  p.cubicTo(0.47, 0.08, 0.37, 0.02, 0.255, 0.02);
  p.cubicTo(0.11, 0.02, 0.02, 0.13, 0.02, 0.29);
  p.cubicTo(0.02, 0.56, 0.30, 0.70, 0.5, 0.98);
  p.cubicTo(0.70, 0.70, 0.98, 0.56, 0.98, 0.29);
  p.cubicTo(0.98, 0.13, 0.89, 0.02, 0.745, 0.02);
  p.cubicTo(0.63, 0.02, 0.53, 0.08, 0.5, 0.24);
  p.closeSubpath();
  return p;
}

QPainterPath diamond() {
  // Slightly hollow sides, as on printed cards.
  QPainterPath p;
  p.moveTo(0.5, 0.0);
  p.quadTo(0.68, 0.27, 0.9, 0.5);
  p.quadTo(0.68, 0.73, 0.5, 1.0);
  p.quadTo(0.32, 0.73, 0.1, 0.5);
  p.quadTo(0.32, 0.27, 0.5, 0.0);
  p.closeSubpath();
  return p;
}

// The flared foot shared by the spade and the club.
QPainterPath stem() {
  QPainterPath p;
  p.moveTo(0.455, 0.62);
  p.cubicTo(0.45, 0.80, 0.38, 0.92, 0.27, 0.99);
  p.lineTo(0.73, 0.99);
  p.cubicTo(0.62, 0.92, 0.55, 0.80, 0.545, 0.62);
  p.closeSubpath();
  return p;
}

QPainterPath spade() {
  QPainterPath p;
  p.moveTo(0.5, 0.01);
  p.cubicTo(0.36, 0.22, 0.02, 0.40, 0.02, 0.62);
  p.cubicTo(0.02, 0.76, 0.12, 0.84, 0.25, 0.84);
  p.cubicTo(0.36, 0.84, 0.44, 0.79, 0.5, 0.70);
  p.cubicTo(0.56, 0.79, 0.64, 0.84, 0.75, 0.84);
  p.cubicTo(0.88, 0.84, 0.98, 0.76, 0.98, 0.62);
  p.cubicTo(0.98, 0.40, 0.64, 0.22, 0.5, 0.01);
  p.closeSubpath();
  return magnified(p).united(magnified(stem()));
}

QPainterPath club() {
  const qreal r = 0.225;
  QPainterPath p;
  p.addEllipse(QPointF(0.5, 0.25), r, r);
  p.addEllipse(QPointF(0.255, 0.585), r, r);
  p.addEllipse(QPointF(0.745, 0.585), r, r);
  QPainterPath core;  // closes the gap between the three leaves
  core.moveTo(0.5, 0.3);
  core.lineTo(0.3, 0.62);
  core.lineTo(0.7, 0.62);
  core.closeSubpath();
  QPainterPath leaves = magnified(p);
  leaves.setFillRule(Qt::WindingFill);
  return leaves.united(magnified(core)).united(magnified(stem()));
}

}  // namespace

QPainterPath suitPath(Suit suit, QPointF centre, qreal size, bool inverted) {
  static const QPainterPath shapes[4] = {club(), magnified(diamond()), magnified(heart()),
                                         spade()};
  QTransform t;
  t.translate(centre.x(), centre.y());
  if (inverted) t.rotate(180);
  t.scale(size / Fine, size / Fine);
  t.translate(-Fine / 2, -Fine / 2);
  return t.map(shapes[static_cast<int>(suit)]);
}

bool isRedSuit(Suit suit) { return suit == Suit::Diamonds || suit == Suit::Hearts; }

}  // namespace vantrell
