// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pegboard.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmapCache>
#include <limits>
#include <vector>

#include "assets/pictures.h"
#include "ui/controls.h"
#include "ui/twips.h"

namespace vantrell {
namespace {

constexpr int kHoleTwips = 180;
constexpr int kFirstRowTop = 480, kSecondRowTop = 3360, kThirdRowTop = 2400, kFourthRowTop = 1440;

// The 26 hole positions of a straight row: five groups of five, 240 apart,
// 360 between groups, and a lone last one.
constexpr int column(int n) { return 1080 + 1320 * (n / 5) + 240 * (n % 5); }

struct Corner { PegHole hole; int left, top; };
constexpr Corner kTurns[] = {
    {28, 8040, 600},  {29, 8400, 840},  {30, 8640, 1200}, {31, 8760, 1680}, {32, 8760, 2160},
    {33, 8640, 2640}, {34, 8400, 3000}, {35, 8040, 3240},                                      // first turn
    {63, 480, 3240},  {64, 360, 2880},  {65, 480, 2520},                                       // second
    {93, 8040, 2280}, {94, 8160, 1920}, {95, 8040, 1560},                                      // third
};

// The Muggins tally grows over every game of a run. It is read back from its
// label and kept in 64 bits, stopping at the largest value rather than
// wrapping into a wrong or negative number.
qint64 addToTally(const QString& shown, std::int16_t muggins) {
  bool ok = false;
  qint64 tally = shown.isEmpty() ? 0 : shown.toLongLong(&ok);
  if (!shown.isEmpty() && !ok) tally = std::numeric_limits<qint64>::max();
  if (tally > std::numeric_limits<qint64>::max() - muggins) return std::numeric_limits<qint64>::max();
  return tally + muggins;
}

}  // namespace

QPoint HoleTopLeftTwips(PegHole h) {
  if (h == 1) return {600, kFirstRowTop};
  if (h <= 27) return {column(h - 2), kFirstRowTop};
  if (h >= 36 && h <= 61) return {column(61 - h), kSecondRowTop};
  if (h == 62) return {720, kSecondRowTop};
  if (h == 66) return {720, kThirdRowTop};
  if (h >= 67 && h <= 92) return {column(h - 67), kThirdRowTop};
  if (h >= 96 && h <= 121) return {column(121 - h), kFourthRowTop};
  if (h == 122) return {600, kFourthRowTop};
  for (const Corner& c : kTurns) {
    if (c.hole == h) return {c.left, c.top};
  }
  return {};
}

PegHoleWidget::PegHoleWidget(QWidget* parent, PegHole hole) : QWidget(parent) {
  setObjectName(QStringLiteral("shpPeg(%1)").arg(hole));
  const QPoint corner = HoleTopLeftTwips(hole);
  setGeometry(TwipsRect(corner.x(), corner.y(), kHoleTwips, kHoleTwips));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  score_ = hole - 1;
  setAccessibleName(QStringLiteral("Hole %1").arg(score_));
}

void PegHoleWidget::showPeg(bool peg) {
  if (peg_ == peg) return;
  peg_ = peg;
  update();
}

void PegHoleWidget::setPeg(bool peg) {
  showPeg(peg);
  const QString name = peg ? QStringLiteral("Peg at %1").arg(score_) : QStringLiteral("Hole %1").arg(score_);
  if (accessibleName() != name) setAccessibleName(name);
}

// A hole's filling, drawn on a clear picture of the hole's size and kept, one
// for each colour: every hole has the same size.
static QPixmap holeFilling(QSize size, qreal ratio, bool peg, const QRectF& circle) {
  const QString key = peg ? QStringLiteral("vantrell-hole-red") : QStringLiteral("vantrell-hole-black");
  QPixmap filling;
  if (QPixmapCache::find(key, &filling) && filling.size() == size * ratio && filling.devicePixelRatio() == ratio)
    return filling;
  filling = QPixmap(size * ratio);
  filling.setDevicePixelRatio(ratio);
  filling.fill(Qt::transparent);
  QPainter painter(&filling);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(Bgr(peg ? Red : Black)));
  painter.drawEllipse(circle);
  painter.end();
  QPixmapCache::insert(key, filling);
  return filling;
}

// All holes look alike, and filling 122 antialiased circles was a good part of
// the first paint, so the filling is drawn once and laid on: a filling laid on
// clear blends over the board exactly as one drawn there. The edge is drawn in
// place, as laying it on the same way would not come out the very same.
void PegHoleWidget::paintEvent(QPaintEvent*) {
  const QRectF circle = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  QPainter painter(this);
  painter.drawPixmap(0, 0, holeFilling(size(), devicePixelRatioF(), peg_, circle));
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(Bgr(LightGrey)), 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(circle);
}

namespace {

// The wood with its scale: a mark at every fifth point, a tick line and the
// value above and below it. The scale is decoration that nothing refers to once
// the window stands, so the board picture paints it over the wood rather than
// holding 75 widgets of its own.
class BoardPicture : public QLabel {
 public:
  explicit BoardPicture(QWidget* client) : QLabel(client) {
    setObjectName(QStringLiteral("imgBoard"));
    setGeometry(TwipsRect(240, 120, 9060, 3855));
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setPixmap(StretchedBoardPixmap(contentsRect().size(), devicePixelRatioF()));
    setAccessibleName(QStringLiteral("Peg board"));
    addScale();
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QLabel::paintEvent(event);
    // A peg step repaints a hole's box only; laying out all fifty values for it would be waste.
    const QRect dirty = event->rect();
    QPainter painter(this);
    const QColor black(Bgr(Black));
    for (const QRect& tick : ticks_)
      if (tick.intersects(dirty)) painter.fillRect(tick, black);
    painter.setFont(font_);
    painter.setPen(black);
    for (const Value& value : values_)
      if (value.box.intersects(dirty)) painter.drawText(value.box, Qt::AlignCenter, value.text);
  }

 private:
  struct Value { QRect box; QString text; };

  // Marks are laid out in the client area's twips and kept in the board's pixels.
  void addScale() {
    const QPoint origin = pos();
    auto addValue = [&](int value, int left, int top, int width) {
      values_.push_back({TwipsRect(left, top, width, 255).translated(-origin), QString::number(value)});
    };
    auto addTick = [&](QPoint from, QPoint to) {
      ticks_.push_back(QRect(from, to).normalized().translated(-origin));
    };
    struct Row { int top; int first; int step; };
    const Row rows[] = {{kFirstRowTop, 0, 5}, {kSecondRowTop, 60, -5}, {kThirdRowTop, 65, 5}, {kFourthRowTop, 120, -5}};
    for (const Row& row : rows) {
      for (int k = 0; k <= 5; ++k) {
        const int x = 960 + 1320 * k;
        const int value = row.first + row.step * k;
        addTick(TwipsPoint(x, row.top - 120), TwipsPoint(x, row.top + 240) - QPoint(0, 1));
        const bool wide = value >= 100;
        addValue(value, wide ? x - 240 : x - 120, row.top - 360, wide ? 495 : 255);
        addValue(value, wide ? x - 240 : x - 120, row.top + 240, wide ? 495 : 255);
      }
    }
    // The mark for 30 lies in the first turn, the only horizontal one.
    addTick(TwipsPoint(8640, 2010), TwipsPoint(9000, 2010) - QPoint(1, 0));
    addValue(30, 8400, 1890, 255);
    addValue(30, 9000, 1890, 255);
  }

  QFont font_ = GameFont(8.25, true);
  std::vector<QRect> ticks_;
  std::vector<Value> values_;
};

}  // namespace

PegBoard::PegBoard(QWidget* client, QLabel* score, QLabel* muggins, PegPause pause)
    : score_(score), muggins_(muggins), pause_(std::move(pause)) {
  new BoardPicture(client);
  for (PegHole h = FirstHole; h <= LastHole; ++h) holes_[h] = new PegHoleWidget(client, h);
}

PegHole PegBoard::Reset() {
  holes_[FirstHole]->setPeg(true);
  for (PegHole h = FirstHole + 1; h <= LastHole; ++h) holes_[h]->setPeg(false);
  SetCounter(score_, QStringLiteral("Score"), QStringLiteral("0"));
  current_ = FirstHole;
  return current_;
}

// The move itself is for the eye; screen readers hear the holes, the score
// and the tally once, when the peg has arrived.
PegHole PegBoard::Peg(std::int16_t points, std::int16_t muggins) {
  const PegHole from = current_ < FirstHole ? FirstHole : current_;
  holes_[from]->showPeg(false);
  for (int i = from + 1; i <= from + points && i <= LastHole; ++i) {
    holes_[i]->showPeg(true);
    holes_[i]->repaint();
    if (pause_) pause_(100);
    holes_[i]->showPeg(false);
    holes_[i]->repaint();
  }
  const PegHole h = AdvancePeg(from, points);
  current_ = h;
  if (h != from) holes_[from]->setPeg(false);
  holes_[h]->setPeg(true);
  SetCounter(score_, QStringLiteral("Score"), QString::number(h - 1));
  SetCounter(muggins_, QStringLiteral("Muggins"), QString::number(addToTally(muggins_->text(), muggins)));
  // Painted now, like the flashes: the player sees the arrival at once,
  // whatever the program does next.
  for (QWidget* w : {static_cast<QWidget*>(holes_[h]), static_cast<QWidget*>(score_), static_cast<QWidget*>(muggins_)})
    w->repaint();
  return current_;
}

}  // namespace vantrell
