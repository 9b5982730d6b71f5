// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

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
  // The main window is the one passed in, whatever its name.
  QMainWindow main;
  main.setGeometry(100, 60, 640, 498);
  main.show();
  QWidget dialog(&main, Qt::Dialog);
  dialog.resize(271, 147);
  CentreOverMainWindow(&dialog, &main);
  // By hand: the frame adds m pixels on each side of both windows (the
  // dialog, not yet framed, borrows the main window's), so the outer widths
  // are 9600 + 30m and 4065 + 30m twips: the difference 5535, halved 2767;
  // the heights 7470 and 2205 give 5265, halved 2632. The dialog's client
  // area lies inside the borrowed frame, m in from that outer corner.
  const int m = main.geometry().left() - main.frameGeometry().left();
  ASSERT_GT(m, 0);
  ASSERT_EQ(main.geometry().top() - main.frameGeometry().top(), m);
  const QPoint outer(Px(Twips(100 - m) + 2767), Px(Twips(60 - m) + 2632));
  EXPECT_EQ(dialog.geometry().topLeft(), outer + QPoint(m, m));
}

TEST(Placement, CentresOnTheScreenByTheSizeTheWindowOpensWith) {
  // A main window not yet shown has not laid out its menu bar: centred by the
  // size it has then, it would open too low by half the menu bar.
  QMainWindow window;
  auto* client = new QWidget(&window);
  client->setFixedSize(640, 480);
  window.setCentralWidget(client);
  window.menuBar()->addMenu(QStringLiteral("&File"));
  window.layout()->setSizeConstraint(QLayout::SetFixedSize);
  CentreOnScreen(&window);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ASSERT_GT(window.height(), 480);
  const QRect screen = window.screen()->geometry();
  const QRect outer = window.frameGeometry();
  EXPECT_NEAR(outer.left() - screen.left(), (screen.width() - outer.width()) / 2.0, 1.0);
  EXPECT_NEAR(outer.top() - screen.top(), (screen.height() - outer.height()) / 2.0, 1.0);
}

TEST(Placement, OffX11NothingIsLeftWatchingTheWindows) {
  // Only an X window manager reports frames late; elsewhere a placed window
  // is not watched through every Show and Move of its life. Each window is
  // held against a twin shown the same way without being placed.
  ASSERT_NE(QGuiApplication::platformName(), QStringLiteral("xcb"));
  QMainWindow main, mainTwin;
  for (QMainWindow* w : {&main, &mainTwin}) w->setGeometry(100, 60, 640, 498);
  CentreOnScreen(&main);
  QWidget dialog(&main, Qt::Dialog), dialogTwin(&mainTwin, Qt::Dialog);
  for (QWidget* w : {&dialog, &dialogTwin}) w->resize(271, 147);
  CentreOverMainWindow(&dialog, &main);
  for (QWidget* w : {static_cast<QWidget*>(&main), static_cast<QWidget*>(&mainTwin), &dialog, &dialogTwin}) w->show();
  EXPECT_EQ(main.children().size(), mainTwin.children().size());
  EXPECT_EQ(dialog.children().size(), dialogTwin.children().size());
}

}  // namespace
}  // namespace vantrell
