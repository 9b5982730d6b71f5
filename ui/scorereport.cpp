// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/scorereport.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <cstdlib>

#include "assets/pictures.h"
#include "ui/controls.h"
#include "ui/helpwindow.h"
#include "ui/placement.h"
#include "ui/twips.h"

namespace vantrell {
namespace {

constexpr int GridRows = 22;
constexpr int GridColumns = 7;
constexpr int CardColumns = 5;
constexpr int DescriptionColumn = 5;
constexpr int PointsColumn = 6;
constexpr int RowHeightTwips = 400;
constexpr int ColumnWidthsTwips[GridColumns] = {210, 210, 210, 210, 210, 1500, 700};
// Enough rows to overflow the grid's nine visible ones: only then may it scroll.
constexpr std::size_t RowsToEnableGrid = 9;

// A card cell keeps the picture number here rather than as a decoration, which
// the view would scale down to fit the cell.
constexpr int PictureRole = Qt::UserRole;

// Draws a card cell's picture from the cell's upper-left corner at the
// picture's own size, clipped to the cell, so only the index corner shows. The
// size is the device-independent one, so a double-size drawing on a 200 %
// screen shows the same corner, just sharper.
class CardCornerDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const QVariant number = index.data(PictureRole);
    if (number.isValid()) {
      painter->save();
      painter->setClipRect(option.rect, Qt::IntersectClip);
      painter->drawPixmap(option.rect.topLeft(),
                          PicturePixmap(static_cast<PictureNumber>(number.toInt())));
      painter->restore();
    }
    // Then whatever else the cell holds: its text, or the focus frame of the
    // current cell over the picture.
    QStyledItemDelegate::paint(painter, option, index);
  }
};

// frmScores, built afresh for every report; the caption says which count it is.
const WindowSpec ReportWindow = {.name = "frmScores", .caption = "Hand Score", .width = 4125,
                                 .height = 4905, .resizable = true, .helpTopic = ScoreReportTopic};
const ControlSpec ScoreGrid = {.kind = ControlKind::Grid, .name = "grdScores", .left = 240,
                               .top = 240, .width = 3615, .height = 3735, .points = 9.75};
const ControlSpec OkButton = {.kind = ControlKind::Button, .name = "btnOK", .left = 240,
                              .top = 4200, .width = 975, .height = 495, .text = "OK",
                              .points = 9.75};
const ControlSpec TotalCaption = {
    .kind = ControlKind::Label, .name = "lblTotalPtsMag", .left = 2040, .top = 4080, .width = 735,
    .height = 375, .text = "Total:", .points = 9.75, .alignment = Qt::AlignRight | Qt::AlignVCenter,
    .buttonText = true};
const ControlSpec TotalBox = {
    .kind = ControlKind::Label, .name = "lblTotalPts", .left = 2880, .top = 4080, .width = 735,
    .height = 375, .points = 9.75, .alignment = Qt::AlignCenter, .background = DarkGreen,
    .buttonText = true, .border = true};
const ControlSpec MugginsCaption = {
    .kind = ControlKind::Label, .name = "lblMugginsMsg", .left = 1920, .top = 4440, .width = 855,
    .height = 375, .text = "Muggins:", .points = 9.75,
    .alignment = Qt::AlignRight | Qt::AlignVCenter, .buttonText = true};
const ControlSpec MugginsBox = {
    .kind = ControlKind::Label, .name = "lblMuggins", .left = 2880, .top = 4440, .width = 735,
    .height = 375, .points = 9.75, .alignment = Qt::AlignCenter, .foreground = Yellow,
    .background = DarkGreen, .border = true};

// "16 pts", " 8 pts": the value right-aligned in two characters.
QString pointsText(int value) { return QStringLiteral("%1 pts").arg(value, 2); }

QString fromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QTableWidgetItem* readOnlyItem() {
  auto* item = new QTableWidgetItem;
  item->setFlags(Qt::ItemIsEnabled);
  return item;
}

// 22 rows by 7 columns, no headers, a vertical scroll bar only.
QTableWidget* buildGrid(QWidget* parent) {
  auto* grid = new QTableWidget(GridRows, GridColumns, parent);
  grid->setObjectName(QString::fromLatin1(ScoreGrid.name));
  grid->setGeometry(DesignRect(ScoreGrid));
  grid->setFont(GameFont(ScoreGrid.points, ScoreGrid.bold));
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  grid->setShowGrid(true);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(QAbstractItemView::NoSelection);
  grid->setTabKeyNavigation(false);  // Tab goes on to OK, as in any window
  grid->setWordWrap(false);
  grid->setItemDelegate(new CardCornerDelegate(grid));

  // Every row and column keeps its designed size, however narrow (the header
  // would otherwise widen the 210-twip card columns to its own minimum).
  for (QHeaderView* header : {grid->horizontalHeader(), grid->verticalHeader()}) {
    header->setMinimumSectionSize(1);
    header->setSectionResizeMode(QHeaderView::Fixed);
  }
  grid->verticalHeader()->setDefaultSectionSize(Px(RowHeightTwips));
  for (int column = 0; column < GridColumns; ++column) {
    grid->setColumnWidth(column, Px(ColumnWidthsTwips[column]));
  }

  // Dark green with button-text letters, and the same when disabled: a short
  // report is still read in full, it just does not scroll.
  QPalette palette = grid->palette();
  const QColor text = palette.color(QPalette::Active, QPalette::ButtonText);
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::Base, QColor(Bgr(DarkGreen)));
    palette.setColor(group, QPalette::Text, text);
  }
  grid->setPalette(palette);
  return grid;
}

void renderRows(QTableWidget* grid, const ScoreRows& rows) {
  int r = 0;
  for (const ScoreRow& row : rows) {
    for (int column = 0; column < CardColumns; ++column) {
      const CardId card = row.Shown[static_cast<std::size_t>(column)];
      if (card == 0) continue;
      QTableWidgetItem* item = readOnlyItem();
      item->setData(PictureRole, static_cast<int>(CardPicture(card)));
      item->setData(Qt::AccessibleTextRole, QString::fromStdString(CardName(card)));
      grid->setItem(r, column, item);
    }
    QTableWidgetItem* description = readOnlyItem();
    description->setText(fromView(row.Description));
    description->setTextAlignment(Qt::AlignCenter);
    grid->setItem(r, DescriptionColumn, description);
    QTableWidgetItem* points = readOnlyItem();
    points->setText(fromView(row.PointsText));
    points->setTextAlignment(Qt::AlignCenter);
    grid->setItem(r, PointsColumn, points);
    ++r;
  }
}

}  // namespace

QString ReportSentences(const ScoreRows& rows) {
  QStringList sentences;
  for (const ScoreRow& row : rows) {
    QStringList cards;
    for (CardId card : row.Shown)
      if (card != 0) cards << QString::fromStdString(CardName(card));
    sentences << QStringLiteral("%1, %2: %3.").arg(fromView(row.Description), fromView(row.PointsText),
                                                   cards.join(QStringLiteral(", ")));
  }
  if (sentences.isEmpty()) return QStringLiteral("Nothing scores.");
  return sentences.join(QLatin1Char(' '));
}

namespace {

class ScoreReport : public GameDialog {
 public:
  explicit ScoreReport(QWidget* mainWindow)
      : GameDialog(mainWindow, ReportWindow) {
    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);
    setAutoFillBackground(true);

    grid_ = buildGrid(this);
    ok_ = BuildButton(this, OkButton);
    BuildLabel(this, TotalCaption);
    total_ = BuildLabel(this, TotalBox);
    BuildLabel(this, MugginsCaption);
    muggins_ = BuildLabel(this, MugginsBox);
    setTabOrder(grid_, ok_);
    QObject::connect(ok_, &QPushButton::clicked, this, [this] { closeWith(QDialog::Accepted); });
  }

  void render(const ScoreRows& rows, std::int16_t total, bool crib, std::int16_t claim) {
    renderRows(grid_, rows);
    const bool enabled = rows.size() >= RowsToEnableGrid;
    grid_->setEnabled(enabled);
    if (enabled) grid_->setCurrentCell(0, 0);
    setWindowTitle(crib ? QStringLiteral("Crib Score") : QStringLiteral("Hand Score"));
    // Named first, so a screen reader hears each value once, with its caption.
    const QString totalText = pointsText(total), mugginsText = pointsText(std::abs(claim - total));
    total_->setAccessibleName(QStringLiteral("Total: %1").arg(totalText.trimmed()));
    muggins_->setAccessibleName(QStringLiteral("Muggins: %1").arg(mugginsText.trimmed()));
    total_->setText(totalText);
    muggins_->setText(mugginsText);
    // The rows are read with the widget that has the focus, from the first,
    // after the window and its totals.
    QWidget* focus = enabled ? static_cast<QWidget*>(grid_) : ok_;
    focus->setAccessibleDescription(ReportSentences(rows));
    focus->setFocus();
  }

 private:
  QTableWidget* grid_ = nullptr;
  QPushButton* ok_ = nullptr;
  QLabel* total_ = nullptr;
  QLabel* muggins_ = nullptr;
};

}  // namespace

void ShowScoreReport(QWidget* mainWindow, const ScoreRows& rows, std::int16_t total, bool crib,
                     std::int16_t claim) {
  ScoreReport window(mainWindow);
  if (mainWindow) {
    const QPoint corner = OuterPosTwips(mainWindow);
    MoveOuterToTwips(&window, corner.x() + 125, corner.y() + 750);
  }
  window.render(rows, total, crib, claim);
  window.exec();
}

}  // namespace vantrell
