#include <gtest/gtest.h>

#include <QMainWindow>

#include "ui/placement.h"
#include "ui/twips.h"
#include "ui_test_support.h"

namespace vantrell {
namespace {

TEST(Placement, HalfOfADifferenceRoundsToEvenThenDropsTheRemainder) {
  const std::pair<double, int> cases[] = {{2311, 1155}, {-691, -345}, {5325, 2662}, {0, 0},
                                          {0.5, 0},     {1.5, 1},     {2.5, 1},     {-2311, -1155}};
  for (auto [difference, half] : cases) EXPECT_EQ(HalfOfDifference(difference), half) << difference;
}

TEST(Placement, TwipsToPixelsRoundsEdges) {
  EXPECT_EQ(Px(1065), 71);
  EXPECT_EQ(Px(5520), 368);
  EXPECT_EQ(Px(7), 0);
  EXPECT_EQ(Px(8), 1);
  EXPECT_EQ(Px(-8), -1);
  // Neighbours that touch in twips touch in pixels.
  EXPECT_EQ(TwipsRect(240, 0, 1065, 10).right() + 1, TwipsRect(1305, 0, 100, 10).left());
}

TEST(Placement, CentresOverTheMainWindowByOuterSize) {
  QMainWindow main;
  main.setObjectName(QStringLiteral("frmVantrellMain"));
  main.setGeometry(100, 60, 640, 498);
  main.show();
  QWidget dialog(&main, Qt::Dialog);
  dialog.resize(271, 147);
  CentreOverMainWindow(&dialog, &main);
  // Differences 5535 and 5265 twips, each halved: 2767 and 2632 (toward zero).
  const QSize mainOuter = OuterSizeTwips(&main);
  const QPoint mainPos = OuterPosTwips(&main);
  const QSize outer = OuterSizeTwips(&dialog);
  EXPECT_EQ(dialog.pos(), QPoint(Px(HalfOfDifference(mainOuter.width() - outer.width()) + mainPos.x()),
                                 Px(HalfOfDifference(mainOuter.height() - outer.height()) + mainPos.y())));
  // By hand: the frame adds m pixels on each side of both windows (the
  // dialog, not yet framed, borrows the main window's), so the outer widths
  // are 9600 + 30m and 4065 + 30m twips: the difference stays 5535, halved 2767;
  // the heights give 5265, halved 2632.
  const int m = main.geometry().left() - main.frameGeometry().left();
  EXPECT_EQ(dialog.pos(), QPoint(Px(Twips(100 - m) + 2767), Px(Twips(60 - m) + 2632)));
}

}  // namespace
}  // namespace vantrell
