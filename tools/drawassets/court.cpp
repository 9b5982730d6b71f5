// SPDX-License-Identifier: GPL-3.0-or-later
#include "court.h"

#include <QPainterPath>

#include "cards.h"
#include "palette.h"

namespace vantrell {

namespace {

constexpr int Jack = 11, Queen = 12, King = 13;
const QSizeF CardSize(CardWidth, CardHeight);
const QPointF Centre(CardSize.width() / 2, CardSize.height() / 2);

struct Scheme {
  QColor robe, trim, buttons;
};

Scheme schemeFor(Suit suit) {
  using namespace ink;
  switch (suit) {
    case Suit::Clubs: return {QColor(Green), QColor(Gold), QColor(Black)};
    case Suit::Diamonds: return {QColor(Gold), QColor(Red), QColor(DarkRed)};
    case Suit::Hearts: return {QColor(Red), QColor(Gold), QColor(PaleGold)};
    case Suit::Spades: return {QColor(Blue), QColor(Black), QColor(Gold)};
  }
  return {};
}

QColor suitInk(Suit suit) { return QColor(isRedSuit(suit) ? ink::Red : ink::Black); }

const QColor Outline(ink::Black);

// Fills a shape and draws its black outline, like the printed figures.
void part(QPainter& p, const QPainterPath& path, const QColor& fill, qreal edge = 0.8) {
  p.fillPath(path, fill);
  if (edge > 0) p.strokePath(path, QPen(Outline, edge, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

QPainterPath ellipse(qreal cx, qreal cy, qreal rx, qreal ry) {
  QPainterPath p;
  p.addEllipse(QPointF(cx, cy), rx, ry);
  return p;
}

QPainterPath rect(qreal x, qreal y, qreal w, qreal h) {
  QPainterPath p;
  p.addRect(x, y, w, h);
  return p;
}

QPainterPath polygon(std::initializer_list<QPointF> points) {
  QPainterPath p;
  p.addPolygon(QPolygonF(QList<QPointF>(points)));
  p.closeSubpath();
  return p;
}

// Shoulders and robe, cut off below by the card's middle.
void drawRobe(QPainter& p, int rank, Suit suit, const Scheme& s) {
  QPainterPath robe;
  robe.moveTo(18, 58);
  robe.lineTo(18, 42);
  robe.cubicTo(18, 36.5, 22, 34, 28, 33.5);
  robe.lineTo(43, 33.5);
  robe.cubicTo(49, 34, 53, 36.5, 53, 42);
  robe.lineTo(53, 58);
  robe.closeSubpath();
  part(p, robe, s.robe);
  // A braid in the trim's colour just inside the shoulders.
  QPainterPath braid;
  braid.moveTo(19.5, 58);
  braid.lineTo(19.5, 42.5);
  braid.cubicTo(19.5, 38, 23, 36, 28, 35.5);
  braid.lineTo(43, 35.5);
  braid.cubicTo(48, 36, 51.5, 38, 51.5, 42.5);
  braid.lineTo(51.5, 58);
  p.strokePath(braid, QPen(s.trim, 1));

  // A band down the front with buttons.
  part(p, rect(33, 34, 5, 25), s.trim);
  for (qreal y : {39.5, 43.5, 47.5}) p.fillPath(ellipse(35.5, y, 1, 1), s.buttons);

  // The collar tells the ranks apart as much as the headgear does.
  if (rank == King) {
    // Ermine: white fur with black tails.
    part(p, ellipse(35.5, 34.5, 11, 3), QColor(ink::White));
    for (qreal x : {27, 32, 39, 44}) p.fillRect(QRectF(x, 34, 1, 2), Outline);
  } else if (rank == Queen) {
    part(p, ellipse(35.5, 34, 8, 2.5), QColor(ink::White));
    for (qreal x : {31.5, 35.5, 39.5}) p.fillPath(ellipse(x, 37.5, 0.8, 0.8), QColor(ink::Gold));
  } else {
    part(p, polygon({{28, 33.5}, {43, 33.5}, {35.5, 39}}), s.trim);
  }

  // The suit's sign on a white shield over the heart.
  part(p, rect(21.5, 38.5, 8, 9), QColor(ink::White));
  p.fillPath(suitPath(suit, QPointF(25.5, 43), 6.5), suitInk(suit));
  // The arm that holds the attribute: its inner edge and its cuff.
  QPainterPath arm;
  arm.moveTo(45.5, 35);
  arm.cubicTo(44.5, 38, 45, 41, 46.5, 43);
  p.strokePath(arm, QPen(Outline, 0.8));
  part(p, rect(46.5, 43, 7, 2), s.trim);
}

void drawHead(QPainter& p, int rank, const Scheme& s) {
  const QColor skin(ink::Skin), hair(ink::Brown), gold(ink::Gold);
  if (rank == Queen) {
    // Hood behind long golden hair.
    part(p, ellipse(35.5, 26, 9, 10.5), s.robe);
    part(p, ellipse(35.5, 27, 7.5, 8.5), QColor(ink::PaleGold));
  }
  if (rank == Jack) part(p, ellipse(35.5, 26, 7.5, 6), hair);  // hair cut in a bob
  part(p, rect(33.5, 30, 4, 4), skin, 0);                        // neck
  part(p, ellipse(35.5, 25.5, 5.5, 6.5), skin);
  if (rank == King) {
    // Beard and moustache.
    QPainterPath beard;
    beard.moveTo(30, 24.5);
    beard.cubicTo(30, 32, 32.5, 35.5, 35.5, 36.5);
    beard.cubicTo(38.5, 35.5, 41, 32, 41, 24.5);
    beard.cubicTo(40, 28.5, 38, 27.5, 35.5, 27.5);
    beard.cubicTo(33, 27.5, 31, 28.5, 30, 24.5);
    beard.closeSubpath();
    part(p, beard, QColor(ink::LightGrey), 0.6);
    p.fillRect(QRectF(34, 29, 3, 1), QColor(ink::DarkRed));
  } else {
    p.fillRect(QRectF(34, 29, 3, 1), QColor(ink::Red));
    p.fillRect(QRectF(31, 27, 1, 1), QColor(ink::Pink));  // cheeks
    p.fillRect(QRectF(39, 27, 1, 1), QColor(ink::Pink));
  }
  p.fillRect(QRectF(33, 24, 1, 1), Outline);  // eyes
  p.fillRect(QRectF(37, 24, 1, 1), Outline);

  if (rank == King) {
    QPainterPath crown = polygon({{29.5, 20}, {29, 12.5}, {32.5, 16}, {35.5, 11.5}, {38.5, 16},
                                  {42, 12.5}, {41.5, 20}});
    part(p, crown, gold);
    for (QPointF tip : {QPointF(29, 12.5), QPointF(35.5, 11.5), QPointF(42, 12.5)})
      part(p, ellipse(tip.x(), tip.y(), 1.3, 1.3), QColor(ink::PaleGold), 0.5);
    p.fillPath(ellipse(35.5, 17.5, 1.3, 1.3), QColor(ink::Red));
  } else if (rank == Queen) {
    QPainterPath circlet = polygon({{30.5, 20}, {30.5, 16.5}, {33, 17.5}, {35.5, 14},
                                    {38, 17.5}, {40.5, 16.5}, {40.5, 20}});
    part(p, circlet, gold, 0.6);
    p.fillPath(ellipse(35.5, 14.5, 1, 1), QColor(ink::Blue));
  } else {
    // A cap tipped to one side with a feather sweeping back.
    QPainterPath feather;
    feather.moveTo(39, 17);
    feather.cubicTo(42, 12, 46, 11, 49, 13);
    feather.cubicTo(45, 13, 43, 15, 41, 18);
    feather.closeSubpath();
    part(p, feather, QColor(ink::White), 0.6);
    QPainterPath cap;
    cap.moveTo(28.5, 20);
    cap.cubicTo(27.5, 15, 32, 12.5, 36.5, 13);
    cap.cubicTo(41, 13.5, 43.5, 16.5, 42.5, 20);
    cap.closeSubpath();
    part(p, cap, s.trim);
    part(p, rect(29.5, 19, 12, 2), s.robe, 0.6);
  }
}

// What the figure holds in its right hand (on the viewer's right).
void drawAttribute(QPainter& p, int rank) {
  const QColor skin(ink::Skin);
  if (rank == King) {
    QPainterPath blade = polygon({{49, 40}, {49, 16}, {50, 13}, {51, 16}, {51, 40}});
    part(p, blade, QColor(ink::LightGrey), 0.6);
    part(p, rect(46, 36, 8, 2), QColor(ink::Gold), 0.6);
  } else if (rank == Queen) {
    p.fillRect(QRectF(49, 27, 1, 13), QColor(ink::Green));
    part(p, ellipse(47.5, 32, 1.6, 0.9), QColor(ink::Green), 0);
    for (int i = 0; i < 5; ++i) {
      QTransform t;
      t.translate(49.5, 25.5);
      t.rotate(72 * i);
      p.fillPath(t.map(ellipse(0, -1.8, 1.3, 1.6)), QColor(ink::Red));
    }
    p.fillPath(ellipse(49.5, 25.5, 1, 1), QColor(ink::Gold));
  } else {
    part(p, rect(48.5, 14, 2, 30), QColor(ink::Brown), 0.6);
    QPainterPath axe;
    axe.moveTo(50.5, 16);
    axe.cubicTo(54, 16, 55, 18, 55, 21);
    axe.cubicTo(53, 20, 52, 20.5, 50.5, 22);
    axe.closeSubpath();
    part(p, axe, QColor(ink::LightGrey), 0.6);
    part(p, polygon({{48.5, 14}, {49.5, 10.5}, {50.5, 14}}), QColor(ink::LightGrey), 0.6);
  }
  part(p, ellipse(50, 41, 2.2, 2), skin, 0.6);
}


}  // namespace

QRectF courtFrame() { return QRectF(14, 11, 43, 74); }

void drawCourt(QPainter& p, int rank, Suit suit) {
  const Scheme scheme = schemeFor(suit);
  const QRectF inner = courtFrame().adjusted(1, 1, -1, -1);
  // The two halves meet on a slant through the centre, as on printed cards.
  const QPointF splitLeft(inner.left(), Centre.y() + 4), splitRight(inner.right(), Centre.y() - 4);
  const QPainterPath upper = polygon({inner.topLeft(), inner.topRight(), splitRight, splitLeft});
  const qreal scale = p.transform().m11();
  // At the small size the figure is drawn pixel by pixel: smoothed edges
  // between its many colours have no good match among sixteen.
  const bool smooth = scale > 1.5;

  // The upper half is drawn once on a layer of its own and laid down twice,
  // the second time turned round, so that the halves match pixel for pixel.
  // The dividing line goes the same way, on top of both halves.
  auto layer = [&](auto&& draw) {
    QImage image(qRound(CardSize.width() * scale), qRound(CardSize.height() * scale),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter h(&image);
    h.scale(scale, scale);
    h.setRenderHint(QPainter::Antialiasing, smooth);
    draw(h);
    return image;
  };
  const QImage half = layer([&](QPainter& h) {
    h.setClipPath(upper);
    drawRobe(h, rank, suit, scheme);
    drawHead(h, rank, scheme);
    drawAttribute(h, rank);
    h.setClipping(false);
    h.setRenderHint(QPainter::Antialiasing);
    h.fillPath(suitPath(suit, QPointF(19.5, 16.5), 6), suitInk(suit));
  });
  const QImage seam = layer([&](QPainter& h) {
    h.setPen(QPen(suitInk(suit), 1, Qt::SolidLine, Qt::FlatCap));
    h.drawLine(splitLeft, Centre);
  });
  const QRectF card(QPointF(0, 0), CardSize);
  for (const QImage& image : {half, seam}) {
    p.drawImage(card, image);
    p.drawImage(card, image.mirrored(true, true));
  }

  p.save();
  p.setRenderHint(QPainter::Antialiasing, smooth);
  p.setPen(QPen(suitInk(suit), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  p.setBrush(Qt::NoBrush);
  p.drawRect(courtFrame().adjusted(0.5, 0.5, -0.5, -0.5));
  p.restore();
}

}  // namespace vantrell
