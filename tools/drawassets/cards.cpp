// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards.h"

#include <QPainterPath>
#include <QPainterPathStroker>

#include "court.h"
#include "game/cards.h"
#include "glyphs.h"
#include "palette.h"
#include "suits.h"

namespace vantrell {

namespace {

constexpr qreal Radius = 4;
const QPointF Centre(CardWidth / 2.0, CardHeight / 2.0);

QPainterPath roundedBox(QRectF r, qreal radius) {
  QPainterPath p;
  p.addRoundedRect(r, radius, radius);
  return p;
}

// White card, thin black edge, transparent beyond the rounded corners.
void drawBlank(QPainter& p) {
  p.fillPath(roundedBox(QRectF(0, 0, CardWidth, CardHeight), Radius), QColor(ink::Black));
  p.fillPath(roundedBox(QRectF(1, 1, CardWidth - 2, CardHeight - 2), Radius - 1),
             QColor(ink::White));
}

// Turns the painter half a turn about the card's centre.
void turnOver(QPainter& p) {
  p.translate(Centre);
  p.rotate(180);
  p.translate(-Centre);
}

// Rank and suit mark in the top-left corner, kept inside 14 x 26 so that the
// score report's clipped cell shows them whole; repeated upside down.
void drawIndex(QPainter& p, int rank, Suit suit, QColor colour) {
  for (int turn = 0; turn < 2; ++turn) {
    p.save();
    if (turn) turnOver(p);
    const qreal left = rank == 10 ? 2 : 3;
    p.fillPath(rankPath(rank, QPointF(left, 3)), colour);
    p.fillPath(suitPath(suit, QPointF(7, 19.5), 9), colour);
    p.restore();
  }
}

// Pip centres as on printed cards; pips below the middle stand upside down.
void drawPips(QPainter& p, int rank, Suit suit, QColor colour) {
  constexpr qreal L = 21.5, M = 35.5, R = 49.5;
  constexpr qreal Top = 17, Bottom = 79, Mid = 48;
  constexpr qreal Row = (Bottom - Top) / 3;  // four rows for 9 and 10
  constexpr qreal Size = 12;
  struct Pip { qreal x, y; };
  QList<Pip> pips;
  auto sides = [&](std::initializer_list<qreal> ys) {
    for (qreal y : ys) pips += {{L, y}, {R, y}};
  };
  switch (rank) {
    case 2: pips = {{M, Top}, {M, Bottom}}; break;
    case 3: pips = {{M, Top}, {M, Mid}, {M, Bottom}}; break;
    case 4: sides({Top, Bottom}); break;
    case 5: sides({Top, Bottom}); pips += {M, Mid}; break;
    case 6: sides({Top, Mid, Bottom}); break;
    case 7: sides({Top, Mid, Bottom}); pips += {M, (Top + Mid) / 2}; break;
    case 8: sides({Top, Mid, Bottom}); pips += {{M, (Top + Mid) / 2}, {M, (Mid + Bottom) / 2}}; break;
    case 9: sides({Top, Top + Row, Bottom - Row, Bottom}); pips += {M, Mid}; break;
    case 10:
      sides({Top, Top + Row, Bottom - Row, Bottom});
      pips += {{M, Top + Row / 2}, {M, Bottom - Row / 2}};
      break;
  }
  for (const Pip& pip : pips)
    p.fillPath(suitPath(suit, QPointF(pip.x, pip.y), Size, pip.y > Mid + 0.1), colour);
}

void drawAce(QPainter& p, Suit suit, QColor colour) {
  if (suit != Suit::Spades) {
    p.fillPath(suitPath(suit, Centre, 30), colour);
    return;
  }
  // The ace of spades gets the traditional grander sign: larger, with an inner line.
  p.fillPath(suitPath(suit, Centre, 40), colour);
  QPen line(QColor(ink::White), 1);
  p.strokePath(suitPath(suit, Centre + QPointF(0, -1.5), 29), line);
  p.fillPath(suitPath(suit, Centre + QPointF(0, -1.5), 27), colour);
}

// Diagonal lattice in two blues inside a white margin and a dark frame,
// symmetric about both axes so that the back looks the same either way up.
void drawBack(QPainter& p) {
  drawBlank(p);
  const QRectF frame(4, 4, CardWidth - 8, CardHeight - 8);
  p.fillPath(roundedBox(frame, 2), QColor(ink::Navy));
  const QRectF field = frame.adjusted(2, 2, -2, -2);
  p.fillRect(field, QColor(ink::Blue));

  p.save();
  p.setClipRect(field);
  // At the small size the lattice is set pixel by pixel; smoothing turns such
  // fine lines into a haze once reduced to the palette.
  p.setRenderHint(QPainter::Antialiasing, p.transform().m11() > 1.5);
  // Lines x - y = 1 + 9k and x + y = 7 + 9m run through pixel centres, so at
  // 71 x 96 they come out as clean one-pixel stairs, and the set maps onto
  // itself when the card is mirrored (x to 71 - x, y to 96 - y) or turned over.
  constexpr qreal Step = 9, Down = 1, Up = 7;
  QPainterPath lines;
  for (int k = -12; k <= 24; ++k) {
    const qreal down = Down + Step * k, up = Up + Step * k;  // x - y and x + y
    lines.moveTo(down, 0);
    lines.lineTo(down + CardHeight, CardHeight);
    lines.moveTo(up, 0);
    lines.lineTo(up - CardHeight, CardHeight);
  }
  // Filled as outlines: unsmoothed thin pens follow a rasterizing rule of
  // their own, half a pixel off from that of filled shapes.
  QPainterPathStroker stroker;
  stroker.setWidth(1);
  p.fillPath(stroker.createStroke(lines), QColor(ink::LightBlue));
  // A white jewel on every other crossing: those where k + m is odd, which
  // fall on pixel centres.
  p.setPen(Qt::NoPen);
  for (int k = -12; k <= 24; ++k)
    for (int m = -12; m <= 36; ++m) {
      if ((k + m) % 2 == 0) continue;
      const qreal down = Down + Step * k, up = Up + Step * m;
      const QPointF at((down + up) / 2, (up - down) / 2);
      QPainterPath jewel;
      jewel.moveTo(at + QPointF(0, -1.6));
      jewel.lineTo(at + QPointF(1.6, 0));
      jewel.lineTo(at + QPointF(0, 1.6));
      jewel.lineTo(at + QPointF(-1.6, 0));
      jewel.closeSubpath();
      p.fillPath(jewel, QColor(ink::White));
    }
  p.restore();

  // A medallion in the middle.
  const QPainterPath outer = suitPath(Suit::Diamonds, Centre, 34);
  p.fillPath(outer, QColor(ink::Navy));
  p.fillPath(suitPath(Suit::Diamonds, Centre, 30), QColor(ink::White));
  p.fillPath(suitPath(Suit::Diamonds, Centre, 24), QColor(ink::Blue));
  p.fillPath(suitPath(Suit::Diamonds, Centre, 10), QColor(ink::White));
}

}  // namespace

void drawCard(QPainter& p, int pictureNumber) {
  p.setRenderHint(QPainter::Antialiasing);
  if (pictureNumber == CardBack) {
    drawBack(p);
    return;
  }
  const CardId card = static_cast<CardId>(pictureNumber - 100);
  const int rank = CardRank(card);
  const Suit suit = static_cast<Suit>(CardSuit(card));
  const QColor colour(isRedSuit(suit) ? ink::Red : ink::Black);
  drawBlank(p);
  drawIndex(p, rank, suit, colour);
  if (rank == 1)
    drawAce(p, suit, colour);
  else if (rank <= 10)
    drawPips(p, rank, suit, colour);
  else
    drawCourt(p, rank, suit);
}

QImage renderCard(int pictureNumber, int scale) {
  QImage argb(CardWidth * scale, CardHeight * scale, QImage::Format_ARGB32_Premultiplied);
  argb.fill(Qt::transparent);
  {
    QPainter p(&argb);
    p.scale(scale, scale);
    drawCard(p, pictureNumber);
  }
  using namespace ink;
  if (pictureNumber == CardBack)
    return toIndexed(argb, cardPalette(), {Black, White, Navy, Blue, LightBlue, DarkGrey, LightGrey});
  const QList<QRgb> plain{Black, White, Red, DarkGrey, LightGrey, Pink};
  const int rank = CardRank(static_cast<CardId>(pictureNumber - 100));
  const QRect court = rank > 10 ? courtFrame().toAlignedRect() : QRect();
  return toIndexed(argb, cardPalette(), plain,
                   QRect(court.topLeft() * scale, court.size() * scale));
}

}  // namespace vantrell
