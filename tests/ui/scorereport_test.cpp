// SPDX-License-Identifier: GPL-3.0-or-later
// The score report, shown through the real window with the rows of the worked
// counts: what the grid shows is read back from its pixels, so the card cells
// are checked as a player sees them.
#include "ui/scorereport.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QWheelEvent>
#include <memory>

#include "assets/pictures.h"
#include "game/scorer.h"
#include "ui/controls.h"
#include "ui_test_support.h"

namespace vantrell {
namespace {

using ui_test::answerNextModal;
using ui_test::child;
using ui_test::clickThrough;

// The worked counts (slots 0..3, then the starter).
constexpr std::array<CardId, 5> DoubleRunHand = {4, 18, 44, 32, 13};  // 4C 5D 5S 6H, KC: 16
constexpr std::array<CardId, 5> Hand29 = {5, 18, 31, 50, 44};         // 5C 5D 5H JS, 5S: 29
constexpr std::array<CardId, 5> Hearts = {28, 30, 32, 34, 38};        // 2H 4H 6H 8H, QH
constexpr std::array<CardId, 5> FinalHand = {7, 21, 47, 35, 0};       // 7C 8D 8S 9H: 12
constexpr std::array<CardId, 5> NobsHand = {24, 5, 36, 52, 18};       // JD 5C 10H KS, 5D: 15
constexpr std::array<CardId, 5> NothingHand = {12, 26, 40, 28, 9};    // QC KD AS 2H, 9C: 0

const QColor GridGreen(Bgr(DarkGreen));

ScoreRows firstRows(const ScoreRows& rows, std::size_t n) {
  ScoreRows kept;
  for (std::size_t i = 0; i < n; ++i) kept.push_back(rows[i]);
  return kept;
}

QTableWidget* gridOf(QWidget* w) { return child<QTableWidget>(w, QStringLiteral("grdScores")); }
QString labelText(QWidget* w, const char* name) {
  return child<QLabel>(w, QString::fromLatin1(name))->text();
}

// What the cell shows inside its grid lines, scrolled into view first.
QImage cellImage(QTableWidget* grid, int row, int column) {
  const QModelIndex index = grid->model()->index(row, column);
  grid->scrollTo(index);
  const QRect cell = grid->visualRect(index);
  return grid->viewport()->grab(cell).toImage().convertToFormat(QImage::Format_RGB32);
}

// The card's upper-left corner, as it lies on the green grid.
QImage cardCorner(CardId card, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(GridGreen);
  QPainter painter(&image);
  painter.drawPixmap(0, 0, PicturePixmap(CardPicture(card)));
  return image;
}

bool isPlainGreen(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) != GridGreen) return false;
  return true;
}

void wheelDown(QWidget* window, QWidget* over) {
  const QPoint pos = over->mapTo(window, over->rect().center());
  QWheelEvent wheel(pos, window->mapToGlobal(pos), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(window->windowHandle(), &wheel);
}

class ScoreReportTest : public testing::Test {
 protected:
  void SetUp() override {
    // At 900, 600 twips: whole pixels, so the expected corners below are exact.
    main_ = ui_test::showStandInMainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main_.get()));
  }

  // Shows a report, lets `look` inspect it, then closes it with a click on OK.
  // ShowScoreReport coming back proves that OK closed it.
  void show(const ScoreRows& rows, std::int16_t total, bool crib, std::int16_t claim,
            std::function<void(QWidget*)> look) {
    bool looked = false;
    answerNextModal([&](QWidget* w) {
      look(w);
      looked = true;
      auto* ok = child<QPushButton>(w, QStringLiteral("btnOK"));
      clickThrough(w, ok->mapTo(w, ok->rect().center()));
    });
    ShowScoreReport(main_.get(), rows, total, crib, claim);
    EXPECT_TRUE(looked);
  }

  void show(const HandCount& count, bool crib, std::int16_t claim,
            std::function<void(QWidget*)> look) {
    show(count.Rows, count.Total, crib, claim, std::move(look));
  }

  std::unique_ptr<QMainWindow> main_;
};

TEST_F(ScoreReportTest, IsBuiltAndPlacedAsDesigned) {
  show(ComputeHand(Hand29, false, false), false, 29, [](QWidget* w) {
    EXPECT_EQ(w->objectName(), QStringLiteral("frmScores"));
    EXPECT_EQ(w->size(), QSize(275, 327));  // 4125 x 4905 twips
    // 900 + 125 and 600 + 750 twips: 1025 / 15 = 68.3 and 1350 / 15 = 90.
    EXPECT_EQ(w->frameGeometry().topLeft(), QPoint(68, 90));
    EXPECT_TRUE(w->isModal());

    QTableWidget* grid = gridOf(w);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->geometry(), QRect(16, 16, 241, 249));  // 240, 240, 3615 x 3735
    EXPECT_EQ(grid->rowCount(), 22);
    EXPECT_EQ(grid->columnCount(), 7);
    EXPECT_FALSE(grid->horizontalHeader()->isVisible());
    EXPECT_FALSE(grid->verticalHeader()->isVisible());
    EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(grid->verticalScrollBar()->isVisible());
    const int widths[] = {14, 14, 14, 14, 14, 100, 47};  // 210 x 5, 1500, 700 twips
    for (int c = 0; c < 7; ++c) EXPECT_EQ(grid->columnWidth(c), widths[c]) << c;
    for (int r = 0; r < 22; ++r) EXPECT_EQ(grid->rowHeight(r), 27) << r;  // 400 twips

    EXPECT_EQ(labelText(w, "lblTotalPtsMag"), QStringLiteral("Total:"));
    EXPECT_EQ(labelText(w, "lblMugginsMsg"), QStringLiteral("Muggins:"));
    // The value boxes are dark green inside their line, as the window shows them.
    const QImage shot = w->grab().toImage();
    for (const char* name : {"lblTotalPts", "lblMuggins"}) {
      const QRect box = child<QLabel>(w, QString::fromLatin1(name))->geometry();
      EXPECT_EQ(shot.pixelColor(box.topLeft() + QPoint(3, 3)), GridGreen) << name;
    }
  });
}

TEST_F(ScoreReportTest, OnlyOkClosesIt) {
  show(ComputeHand(DoubleRunHand, false, false), false, 16, [](QWidget* w) {
    QTest::keyClick(w->focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(w->close());  // the window manager's close and Alt+F4 arrive as this
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), w);
  });
}

TEST_F(ScoreReportTest, The29HandFillsFifteenRowsAndScrollsToTheRest) {
  show(ComputeHand(Hand29, false, false), false, 29, [](QWidget* w) {
    QTableWidget* grid = gridOf(w);
    ASSERT_NE(grid, nullptr);
    const struct {
      int row;
      const char* description;
      const char* points;
    } texts[] = {{0, "Fifteen", "2 pts"}, {7, "Fifteen", "2 pts"}, {8, "Pair", "2 pts"},
                 {13, "Pair", "2 pts"},   {14, "Nobs", "1 pt"}};
    for (const auto& t : texts) {
      EXPECT_EQ(grid->item(t.row, 5)->text(), QString::fromLatin1(t.description)) << t.row;
      EXPECT_EQ(grid->item(t.row, 6)->text(), QString::fromLatin1(t.points)) << t.row;
    }
    EXPECT_EQ(labelText(w, "lblTotalPts"), QStringLiteral("29 pts"));

    // Nine rows show at first; the Nobs row is reached by scrolling.
    const QRect view = grid->viewport()->rect();
    int whole = 0;
    for (int r = 0; r < 22; ++r) whole += view.contains(grid->visualRect(grid->model()->index(r, 5)));
    EXPECT_EQ(whole, 9);
    EXPECT_FALSE(view.intersects(grid->visualRect(grid->model()->index(14, 5))));
    for (int i = 0; i < 3; ++i) wheelDown(w, grid->viewport());
    EXPECT_GT(grid->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(view.contains(grid->visualRect(grid->model()->index(14, 5))));

    // Row 14 shows the Jack of spades in its own column, 3, and nothing else.
    for (int c = 0; c < 5; ++c) {
      const QImage cell = cellImage(grid, 14, c);
      if (c == 3) {
        EXPECT_EQ(cell, cardCorner(50, cell.size()));
      } else {
        EXPECT_TRUE(isPlainGreen(cell)) << c;
      }
    }
    for (int r = 15; r < 22; ++r)
      for (int c = 0; c < 7; ++c) EXPECT_TRUE(isPlainGreen(cellImage(grid, r, c))) << r << "," << c;
  });
}

// From nine rows on the grid takes the focus, scrolls and lets a cell be
// chosen; below that it does none of these, and OK has the focus.
TEST_F(ScoreReportTest, GridIsEnabledFromNineRows) {
  const ScoreRows all = ComputeHand(Hand29, false, false).Rows;
  for (std::size_t n : {0u, 8u, 9u, 15u}) {
    SCOPED_TRACE(n);
    const bool enabled = n >= 9;
    show(firstRows(all, n), 29, false, 29, [enabled](QWidget* w) {
      QTableWidget* grid = gridOf(w);
      ASSERT_NE(grid, nullptr);
      EXPECT_EQ(grid->isEnabled(), enabled);
      QWidget* expectedFocus =
          enabled ? static_cast<QWidget*>(grid) : child<QPushButton>(w, QStringLiteral("btnOK"));
      EXPECT_EQ(w->focusWidget(), expectedFocus);

      const QRect cell = grid->visualRect(grid->model()->index(2, 5));
      clickThrough(w, grid->viewport()->mapTo(w, cell.center()));
      EXPECT_EQ(grid->currentRow(), enabled ? 2 : -1);

      wheelDown(w, grid->viewport());
      EXPECT_EQ(grid->verticalScrollBar()->value() > 0, enabled);
    });
  }
}

TEST_F(ScoreReportTest, AnEmptyCountShowsAnEmptyGreenGridAndZeroPoints) {
  show(ComputeHand(NothingHand, false, false), false, 0, [](QWidget* w) {
    QTableWidget* grid = gridOf(w);
    ASSERT_NE(grid, nullptr);
    EXPECT_FALSE(grid->isEnabled());
    for (int r = 0; r < 22; ++r)
      for (int c = 0; c < 7; ++c) EXPECT_TRUE(isPlainGreen(cellImage(grid, r, c))) << r << "," << c;
    EXPECT_EQ(labelText(w, "lblTotalPts"), QStringLiteral(" 0 pts"));
    EXPECT_EQ(labelText(w, "lblMuggins"), QStringLiteral(" 0 pts"));
  });
}

TEST_F(ScoreReportTest, TotalAndMugginsShowTheCountAndTheClaimsDistance) {
  const struct {
    const char* what;
    std::array<CardId, 5> cards;
    bool finalHand;
    std::int16_t claim;
    const char* total;
    const char* muggins;
  } cases[] = {
      {"correct claim", DoubleRunHand, false, 16, "16 pts", " 0 pts"},
      {"low claim", DoubleRunHand, false, 12, "16 pts", " 4 pts"},
      {"high claim", DoubleRunHand, false, 29, "16 pts", "13 pts"},
      {"29 claimed on nothing", NothingHand, false, 29, " 0 pts", "29 pts"},
      {"nothing claimed on 12", FinalHand, true, 0, "12 pts", "12 pts"},
      {"one-digit total, high by 1", Hearts, false, 6, " 5 pts", " 1 pts"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    show(ComputeHand(c.cards, false, c.finalHand), false, c.claim, [&c](QWidget* w) {
      EXPECT_EQ(labelText(w, "lblTotalPts"), QString::fromLatin1(c.total));
      EXPECT_EQ(labelText(w, "lblMuggins"), QString::fromLatin1(c.muggins));
    });
  }
}

// A card stands in its own slot's column and shows its upper-left index
// corner; a slot that takes no part leaves its column empty.
TEST_F(ScoreReportTest, CardCornersStandInTheirSlotColumns) {
  const struct {
    const char* what;
    std::array<CardId, 5> cards;
    bool crib;
    int row;
    std::array<CardId, 5> shown;
    const char* description;
    const char* points;
    const char* caption;
  } cases[] = {
      {"nobs: the Jack alone, not the starter", NobsHand, false, 7, {24, 0, 0, 0, 0}, "Nobs", "1 pt",
       "Hand Score"},
      {"crib flush: four corners, no starter", Hearts, true, 0, {28, 30, 32, 34, 0}, "Flush",
       "4 pts", "Crib Score"},
      {"hand flush: the starter too", Hearts, false, 0, {28, 30, 32, 34, 38}, "Flush", "5 pts",
       "Hand Score"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    show(ComputeHand(c.cards, c.crib, false), c.crib, 0, [&c](QWidget* w) {
      EXPECT_EQ(w->windowTitle(), QString::fromLatin1(c.caption));
      QTableWidget* grid = gridOf(w);
      ASSERT_NE(grid, nullptr);
      for (int col = 0; col < 5; ++col) {
        const QImage cell = cellImage(grid, c.row, col);
        EXPECT_EQ(cell.size(), QSize(13, 26));  // inside the grid lines
        if (c.shown[col] != 0) {
          EXPECT_EQ(cell, cardCorner(c.shown[col], cell.size())) << col;
        } else {
          EXPECT_TRUE(isPlainGreen(cell)) << col;
        }
      }
      EXPECT_EQ(grid->item(c.row, 5)->text(), QString::fromLatin1(c.description));
      EXPECT_EQ(grid->item(c.row, 6)->text(), QString::fromLatin1(c.points));
    });
  }
}

TEST_F(ScoreReportTest, AReportAfterTheLongestShowsOnlyItsOwnRows) {
  show(ComputeHand(Hand29, false, false), false, 29, [](QWidget*) {});
  show(ComputeHand(DoubleRunHand, false, false), false, 16, [](QWidget* w) {
    QTableWidget* grid = gridOf(w);
    ASSERT_NE(grid, nullptr);
    EXPECT_FALSE(grid->isEnabled());
    EXPECT_EQ(grid->item(6, 5)->text(), QStringLiteral("Pair"));
    EXPECT_EQ(cellImage(grid, 6, 1), cardCorner(18, QSize(13, 26)));
    for (int r = 7; r < 22; ++r)
      for (int c = 0; c < 7; ++c) EXPECT_TRUE(isPlainGreen(cellImage(grid, r, c))) << r << "," << c;
    EXPECT_EQ(labelText(w, "lblTotalPts"), QStringLiteral("16 pts"));
  });
}

}  // namespace
}  // namespace vantrell
