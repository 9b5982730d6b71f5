#include "cards.h"

#include <QPainterPath>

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
  const qreal step = 7;
  QPen lattice(QColor(ink::LightBlue), 1);
  p.setPen(lattice);
  // Lines through the centre in both diagonal directions.
  for (int k = -20; k <= 20; ++k) {
    const qreal c = k * step;
    p.drawLine(QPointF(Centre.x() + c - 100, Centre.y() - 100),
               QPointF(Centre.x() + c + 100, Centre.y() + 100));
    p.drawLine(QPointF(Centre.x() + c + 100, Centre.y() - 100),
               QPointF(Centre.x() + c - 100, Centre.y() + 100));
  }
  // A white dot in the middle of every lattice cell.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(ink::White));
  for (int i = -12; i <= 12; ++i)
    for (int j = -12; j <= 12; ++j) {
      if ((i + j) % 2 != 0) continue;
      p.drawEllipse(QPointF(Centre.x() + i * step / 2, Centre.y() + step / 2 + j * step / 2), 0.9, 0.9);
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
