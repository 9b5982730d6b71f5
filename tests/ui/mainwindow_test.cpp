// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>

#include "ui/claimwindow.h"
#include "ui/helpkeys.h"
#include "ui/mainwindow.h"
#include "ui/scorereport.h"
#include "ui/twips.h"
#include "ordered_game_window.h"
#include "ui_test_support.h"

namespace vantrell {
namespace {

using ui_test::answerNextModal;
using ui_test::clickThrough;

// Tests the main window against a game started in a temporary directory with a fixed deal,
// checking where controls stand in twips, how the board scale and holes are painted, the starting
// state, card choice by clicks, accessible names, modal windows, peg moves, help topics and saving
// on close. Each test gets a fresh window from SetUp, and the window's pause callback records
// which holes hold a peg at every pause. Tests drive the window with keys sent to its window
// handle and with clicks at twip points mapped into window coordinates. Members are destroyed in
// reverse order, so the window goes before the directory it was given.
class MainWindowTest : public testing::Test {
 protected:
  QTemporaryDir dir;
  // The pause callback fills this with every pegged hole at each pause, so with one peg on the
  // board there is one entry per pause, in order.
  std::vector<PegHole> flashes;  // the red hole at each pause
  std::unique_ptr<MainWindow> window;

  void SetUp() override {
    // Every pause the window asks for must be 100 ms; a different length fails the test that
    // caused it.
    window = ui_test::startOrderedGameWindow(dir, [this](int ms) {
      EXPECT_EQ(ms, 100);
      for (PegHole h = FirstHole; h <= LastHole; ++h)
        if (window->pegBoard().hole(h)->hasPeg()) flashes.push_back(h);
    });
    // Grabs and mouse clicks need the window actually shown, so each test starts only after it is
    // exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }

  template <typename T = QWidget>
  T* find(const QString& name) {
    // A missing name is reported with that name, but null is still returned, so callers that may
    // meet a missing widget check for null.
    T* w = window->findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
  }
  QWidget* client() { return window->centralWidget(); }
  // A point of the client area, in twips, as a point of the window.
  QPoint at(int x, int y) { return client()->mapTo(window.get(), TwipsPoint(x, y)); }
  // Sent to the window handle rather than a widget, so the key reaches whichever widget holds the
  // focus, as a key from the platform would.
  void key(Qt::Key k) { QTest::keyClick(window->windowHandle(), k); }
};

TEST_F(MainWindowTest, ControlsStandWhereTheDesignPutsThem) {
  EXPECT_EQ(client()->size(), QSize(640, 480));
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Vantrell"));
  struct Place { const char* name; int left, top, width, height; };
  const Place places[] = {
      {"lblHandNoMsg", 240, 4200, 975, 375}, {"lblHandNum", 1320, 4200, 375, 375},
      {"lblScoreMsg", 1800, 4200, 615, 375}, {"lblScore", 2520, 4200, 495, 375},
      {"lblMugginsMsg", 3120, 4200, 735, 375}, {"lblMuggins", 3960, 4200, 495, 375},
      {"imgDeck", 4800, 4200, 1065, 1440},    {"imgHand(0)", 240, 5520, 1065, 1440},
      {"imgHand(5)", 3240, 5520, 1065, 1440}, {"fraCrib", 6360, 5280, 3135, 1815},
      {"imgCrib(0)", 120, 240, 1065, 1440},   {"imgCrib(3)", 1920, 240, 1065, 1440},
      {"btnComputeHand", 1080, 4800, 2295, 495}, {"btnComputeCrib", 6840, 4680, 2295, 495},
      {"btnSendToCrib", 4440, 6120, 1815, 495}, {"imgBoard", 240, 120, 9060, 3855},
      {"shpPeg(1)", 600, 480, 180, 180},      {"shpPeg(2)", 1080, 480, 180, 180},
      {"shpPeg(27)", 7680, 480, 180, 180},    {"shpPeg(28)", 8040, 600, 180, 180},
      {"shpPeg(36)", 7680, 3360, 180, 180},   {"shpPeg(61)", 1080, 3360, 180, 180},
      {"shpPeg(62)", 720, 3360, 180, 180},    {"shpPeg(64)", 360, 2880, 180, 180},
      {"shpPeg(66)", 720, 2400, 180, 180},    {"shpPeg(67)", 1080, 2400, 180, 180},
      {"shpPeg(92)", 7680, 2400, 180, 180},   {"shpPeg(94)", 8160, 1920, 180, 180},
      {"shpPeg(96)", 7680, 1440, 180, 180},   {"shpPeg(121)", 1080, 1440, 180, 180},
      {"shpPeg(122)", 600, 1440, 180, 180},
  };
  // Null from find is skipped so one missing control does not stop the checks on the rest.
  for (const Place& p : places) {
    QWidget* w = find(QString::fromLatin1(p.name));
    if (w) {
      EXPECT_EQ(w->geometry(), TwipsRect(p.left, p.top, p.width, p.height)) << p.name;
    }
  }
  // The anchored pattern counts only names that are exactly shpPeg(n), so the board must have 122
  // holes, one per widget from shpPeg(1) to shpPeg(122).
  EXPECT_EQ(client()->findChildren<QWidget*>(QRegularExpression(QStringLiteral("^shpPeg\\(\\d+\\)$"))).size(), 122);

  EXPECT_EQ(find<QLabel>(QStringLiteral("lblHandNoMsg"))->text(), QStringLiteral("Hands Left:"));
  EXPECT_EQ(find<QGroupBox>(QStringLiteral("fraCrib"))->title(), QStringLiteral("The Crib"));
  QFont f = find<QPushButton>(QStringLiteral("btnSendToCrib"))->font();
  EXPECT_DOUBLE_EQ(f.pointSizeF(), 9.75);
  EXPECT_TRUE(f.bold());
  EXPECT_EQ(f.family(), QStringLiteral("Comic Sans MS"));
  EXPECT_DOUBLE_EQ(find<QLabel>(QStringLiteral("lblScore"))->font().pointSizeF(), 8.25);
}

// The scale is painted on the wood: a one-pixel black tick at every fifth
// point, the 30 mark lying across the first turn, and a value in black above
// and below each tick.
TEST_F(MainWindowTest, ScaleMarksStandWhereTheDesignPutsThem) {
  const QImage shown = client()->grab().toImage();
  // Exact black marks the one-pixel ticks and the line at the turn; the smoothed text is judged
  // with ink below.
  auto black = [&](int x, int y) { return shown.pixel(x, y) == qRgb(0, 0, 0); };
  // Text is smoothed, so its ink is near black rather than black; no wood is that dark.
  auto ink = [&](int x, int y) {
    const QRgb p = shown.pixel(x, y);
    // A pixel is ink when its brightest channel is below 64, for example 40,40,40 counts and
    // 80,30,30 does not.
    return qMax(qMax(qRed(p), qGreen(p)), qBlue(p)) < 64;
  };
  // Where a value's ink lies in its box: every value is digits of one font, so
  // each sits at the same height in its box and in the middle across it.
  struct Ink { QRect box; QRect drawn; };
  std::vector<Ink> values;
  // The board's own frame line is left out: the top values touch it.
  const QRect wood = find(QStringLiteral("imgBoard"))->geometry().adjusted(1, 1, -1, -1);
  // Scans the value's box grown by three pixels each side, clipped to the wood, and grows a
  // bounding rectangle from every ink pixel not on the tick. The tick must be left out: for the
  // row at 480 the upper box covers 120 to 375 twips while the tick runs from 360 to 720, so the
  // two overlap.
  auto addValue = [&](int left, int top, int width, QRect tick) {
    const QRect box = TwipsRect(left, top, width, 255);
    const QRect around = box.adjusted(-3, -3, 3, 3) & wood;
    QRect drawn;
    for (int y = around.top(); y <= around.bottom(); ++y)
      for (int x = around.left(); x <= around.right(); ++x)
        if (!tick.contains(x, y) && ink(x, y)) drawn |= QRect(x, y, 1, 1);
    values.push_back({box, drawn});
  };
  struct Row { int top; int first; int step; };
  // Each row holds six ticks at x 960, 2280 up to 7560 twips; the rows count 0 to 25 rightward, 60
  // down to 35, 65 to 90, and 120 down to 95.
  for (const Row& row : {Row{480, 0, 5}, Row{3360, 60, -5}, Row{2400, 65, 5}, Row{1440, 120, -5}}) {
    for (int k = 0; k <= 5; ++k) {
      const int x = 960 + 1320 * k;
      const int value = row.first + row.step * k;
      // The tick runs from 120 twips above the row top to 240 below it, and no pixel of it may
      // have black on both sides.
      for (int y = Px(row.top - 120); y < Px(row.top + 240); ++y) {
        ASSERT_TRUE(black(Px(x), y)) << value << " at " << y;
        ASSERT_FALSE(black(Px(x) - 1, y) && black(Px(x) + 1, y)) << value << " is wider than a pixel";
      }
      // Both box widths centre on x plus 7.5 twips: three-digit values take x minus 240 to x plus
      // 255, the others x minus 120 to x plus 135.
      const int left = value >= 100 ? x - 240 : x - 120, width = value >= 100 ? 495 : 255;
      const QRect tick(QPoint(Px(x), Px(row.top - 120)), QPoint(Px(x), Px(row.top + 240) - 1));
      addValue(left, row.top - 360, width, tick);
      addValue(left, row.top + 240, width, tick);
    }
  }
  // The mark across the first turn is a horizontal black line at 2010 twips from 8640 to 9000,
  // with one value box at each end.
  for (int x = Px(8640); x < Px(9000); ++x) EXPECT_TRUE(black(x, Px(2010))) << x;
  const QRect line1(QPoint(Px(8640), Px(2010)), QPoint(Px(9000) - 1, Px(2010)));
  addValue(8400, 1890, 255, line1);
  addValue(9000, 1890, 255, line1);

  // Four rows of six ticks with a value above and below each make 48, plus the two beside the turn
  // line.
  ASSERT_EQ(values.size(), 50u);
  // The first value's gap from its box top sets the height every other value must match.
  const int drop = values.front().drawn.top() - values.front().box.top();
  for (const Ink& v : values) {
    ASSERT_FALSE(v.drawn.isEmpty()) << "no value in the box at " << v.box.x() << "," << v.box.y();
    EXPECT_TRUE(v.box.contains(v.drawn)) << v.box.x() << "," << v.box.y();
    EXPECT_EQ(v.drawn.top() - v.box.top(), drop) << v.box.x() << "," << v.box.y();
    // Comparing left plus right sums compares doubled centres, so the allowed 2 is one pixel of
    // offset.
    EXPECT_LE(std::abs((v.drawn.left() + v.drawn.right()) - (v.box.left() + v.box.right())), 2)
        << v.box.x() << "," << v.box.y();
  }
}

// A hole is a circle with a light grey edge, black or red with the peg, drawn
// smoothly over the wood: what shows must be the very pixels of such a circle
// drawn straight onto the board, whatever shortcut the painting takes.
TEST_F(MainWindowTest, HolesAreSmoothCirclesOverTheWood) {
  // Hole 3 gets the peg so the red fill is checked; holes 2 and 30 stay empty and must be black.
  window->pegBoard().hole(3)->setPeg(true);
  for (PegHole h : {2, 3, 30}) {
    PegHoleWidget* hole = window->pegBoard().hole(h);
    const QRect box = hole->geometry();
    const QImage shown = client()->grab(box).toImage();
    hole->hide();
    // With the hole hidden the grab shows only the wood beneath it, which becomes the background
    // the circle is painted on.
    QImage expected = client()->grab(box).toImage();
    hole->show();
    QPainter painter(&expected);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 1));
    painter.setBrush(hole->hasPeg() ? QColor(0xFF, 0, 0) : QColor(0, 0, 0));
    // Inset by half a pixel so the one-pixel edge falls wholly inside the hole's box.
    painter.drawEllipse(QRectF(0, 0, box.width(), box.height()).adjusted(0.5, 0.5, -0.5, -0.5));
    painter.end();
    // Pixel-for-pixel equality, so any difference in smoothing or colour fails.
    EXPECT_EQ(shown, expected) << h;
  }
}

TEST_F(MainWindowTest, StartsWithNoGameInPlay) {
  for (const char* name : {"btnComputeHand", "btnComputeCrib", "btnSendToCrib"})
    EXPECT_FALSE(find(QString::fromLatin1(name))->isVisible()) << name;
  for (const char* name : {"lblHandNum", "lblScore", "lblMuggins"})
    EXPECT_TRUE(find<QLabel>(QString::fromLatin1(name))->text().isEmpty()) << name;
  EXPECT_FALSE(find<QLabel>(QStringLiteral("imgDeck"))->pixmap().isNull());
  EXPECT_TRUE(find<QLabel>(QStringLiteral("imgHand(0)"))->pixmap().isNull());
  for (PegHole h = FirstHole; h <= LastHole; ++h) EXPECT_FALSE(window->pegBoard().hole(h)->hasPeg());
  EXPECT_EQ(window->flow().Session().PlayState, NoGame);
  // A click on a hand place reaches the flow, which lets nothing move.
  clickThrough(window.get(), at(500, 6000));
  EXPECT_FALSE(window->IsHandCardRaised(0));
}

TEST_F(MainWindowTest, CardsAreChosenByClicksOnWhatShowsOfThem) {
  // F2 starts a game: six hands left, score 0 and the peg in hole 1, the hole for no points.
  key(Qt::Key_F2);
  ASSERT_EQ(window->flow().Session().PlayState, ChoosingNone);
  EXPECT_EQ(find<QLabel>(QStringLiteral("lblHandNum"))->text(), QStringLiteral("6"));
  EXPECT_EQ(find<QLabel>(QStringLiteral("lblScore"))->text(), QStringLiteral("0"));
  EXPECT_TRUE(window->pegBoard().hole(1)->hasPeg());

  // x = 1000 lies in the boxes of places 0 and 1: the upper one, 1, takes it.
  clickThrough(window.get(), at(1000, 6000));
  EXPECT_TRUE(window->IsHandCardRaised(1));
  EXPECT_FALSE(window->IsHandCardRaised(0));
  // A raised card moves up 300 twips, from 5520 to 5220.
  EXPECT_EQ(find(QStringLiteral("imgHand(1)"))->y(), Px(5220));
  clickThrough(window.get(), at(3500, 6000));
  EXPECT_TRUE(window->IsHandCardRaised(5));
  // The raised card's box has moved up: a click above the resting top lowers it.
  clickThrough(window.get(), at(3500, 5300));
  EXPECT_FALSE(window->IsHandCardRaised(5));
  EXPECT_FALSE(find(QStringLiteral("btnSendToCrib"))->isVisible());
  // Raising the second card is what makes Send to Crib show.
  clickThrough(window.get(), at(3500, 6000));
  auto* send = find<QPushButton>(QStringLiteral("btnSendToCrib"));
  ASSERT_TRUE(send->isVisible());
  EXPECT_EQ(send->text(), QStringLiteral("Send to Crib >>"));

  clickThrough(window.get(), send->mapTo(window.get(), send->rect().center()));
  EXPECT_FALSE(send->isVisible());
  EXPECT_FALSE(window->IsHandCardRaised(1));
  EXPECT_FALSE(window->IsHandCardRaised(5));
  EXPECT_TRUE(find<QLabel>(QStringLiteral("imgHand(1)"))->pixmap().isNull());
  EXPECT_FALSE(find<QLabel>(QStringLiteral("imgCrib(2)"))->pixmap().isNull());
  EXPECT_TRUE(find(QStringLiteral("btnComputeHand"))->isVisible());
  EXPECT_EQ(window->flow().Session().Starter, 9);
}

TEST_F(MainWindowTest, ScreenReadersHearCardsPegAndCounters) {
  auto name = [this](const char* widget) {
    // A widget with no accessible interface reads as "(none)" instead of failing on null.
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(find(QString::fromLatin1(widget)));
    return a ? a->text(QAccessible::Name) : QStringLiteral("(none)");
  };
  EXPECT_EQ(name("imgHand(0)"), QStringLiteral("empty"));
  key(Qt::Key_F2);
  clickThrough(window.get(), at(500, 6000));
  EXPECT_EQ(name("imgHand(0)"), QStringLiteral("Ace of Clubs, raised"));
  EXPECT_EQ(name("imgHand(5)"), QStringLiteral("Eight of Clubs"));
  EXPECT_EQ(name("imgCrib(0)"), QStringLiteral("face-down card"));
  // Hole widgets are named one higher than the point they stand for: shpPeg(1) is 0, and
  // shpPeg(122) is read as hole 121.
  EXPECT_EQ(name("shpPeg(1)"), QStringLiteral("Peg at 0"));
  EXPECT_EQ(name("shpPeg(122)"), QStringLiteral("Hole 121"));
  EXPECT_EQ(name("lblHandNum"), QStringLiteral("Hands left: 6"));
  EXPECT_EQ(name("lblScore"), QStringLiteral("Score: 0"));
}

TEST_F(MainWindowTest, MenusAndF2WaitWhileAModalWindowIsOpen) {
  bool answered = false;
  answerNextModal([&](QWidget* about) {
    EXPECT_EQ(about->objectName(), QStringLiteral("frmAbout"));
    // F2 pressed while About is open must not start a game, and the main window is not active
    // then.
    key(Qt::Key_F2);
    EXPECT_EQ(window->flow().Session().PlayState, NoGame);
    EXPECT_FALSE(window->isActiveWindow());
    answered = true;
    QTest::keyClick(about->windowHandle(), Qt::Key_Escape);  // does not close it
    EXPECT_TRUE(about->isVisible());
    QTest::keyClick(about->windowHandle(), Qt::Key_Space);  // OK has the focus
  });
  window->showAbout();
  EXPECT_TRUE(answered);
  // The main window is made active again and waited for, so the F2 that follows reaches it.
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  key(Qt::Key_F2);
  EXPECT_EQ(window->flow().Session().PlayState, ChoosingNone);
}

TEST_F(MainWindowTest, TheMessageBoxIsAWindowModalDialogOffX11) {
  // A sheet gets no title bar from Qt's Wayland decorations; these tests run
  // on another platform than X11, as a Wayland session would.
  ASSERT_NE(QGuiApplication::platformName(), QStringLiteral("xcb"));
  bool answered = false;
  answerNextModal([&](QWidget* box) {
    EXPECT_EQ(box->objectName(), QStringLiteral("msgBox"));
    EXPECT_EQ(box->windowType(), Qt::Dialog);
    EXPECT_EQ(box->windowModality(), Qt::WindowModal);
    EXPECT_EQ(box->parentWidget(), window.get());
    answered = true;
    QTest::keyClick(box->windowHandle(), Qt::Key_Return);
  });
  window->ShowMessage("There are a total of  6 points.", "Muggins");
  EXPECT_TRUE(answered);
}

TEST_F(MainWindowTest, PegMovesHoleByHoleAndStopsAtTheEnd) {
  auto* score = find<QLabel>(QStringLiteral("lblScore"));
  auto* muggins = find<QLabel>(QStringLiteral("lblMuggins"));
  window->ResetPegBoard();

  // No points and no muggins leave the peg in hole 1 and ask for no pause.
  EXPECT_EQ(window->PegPoints(0, 0), 1);
  EXPECT_TRUE(flashes.empty());
  EXPECT_EQ(score->text(), QStringLiteral("0"));
  EXPECT_EQ(muggins->text(), QStringLiteral("0"));

  // Three points move hole by hole to 4 with a pause at each of 2, 3 and 4; the second argument is
  // added to the muggins tally.
  EXPECT_EQ(window->PegPoints(3, 4), 4);
  EXPECT_EQ(flashes, (std::vector<PegHole>{2, 3, 4}));
  EXPECT_EQ(muggins->text(), QStringLiteral("4"));
  flashes.clear();

  // From hole 4, 116 points reach hole 120, leaving the tally at 4.
  window->PegPoints(116, 0);  // to hole 120
  flashes.clear();
  // Five points from 120 would reach 125 but stop at the last hole, 122, pausing at 121 and 122;
  // the score shows 121, one less than the hole, and the tally 4 plus 3 gives 7.
  EXPECT_EQ(window->PegPoints(5, 3), 122);
  EXPECT_EQ(flashes, (std::vector<PegHole>{121, 122}));
  EXPECT_EQ(score->text(), QStringLiteral("121"));
  EXPECT_EQ(muggins->text(), QStringLiteral("7"));
  for (PegHole h = FirstHole; h < LastHole; ++h) EXPECT_FALSE(window->pegBoard().hole(h)->hasPeg()) << h;
  flashes.clear();
  // At the last hole more points neither move the peg nor pause.
  EXPECT_EQ(window->PegPoints(9, 0), 122);
  EXPECT_TRUE(flashes.empty());
  EXPECT_TRUE(window->pegBoard().hole(122)->hasPeg());

  // A new game keeps the tally and starts the score again.
  key(Qt::Key_F2);
  EXPECT_EQ(muggins->text(), QStringLiteral("7"));
  EXPECT_EQ(score->text(), QStringLiteral("0"));
  EXPECT_TRUE(window->pegBoard().hole(1)->hasPeg());
  EXPECT_FALSE(window->pegBoard().hole(122)->hasPeg());
}

TEST_F(MainWindowTest, MugginsTallyNeverWrapsIntoAWrongNumber) {
  auto* muggins = find<QLabel>(QStringLiteral("lblMuggins"));
  window->ResetPegBoard();
  // The tally is read back from the label, so setting its text seeds it; 32760 plus 29 passes
  // 32767 and must still add exactly.
  muggins->setText(QStringLiteral("32760"));
  window->PegPoints(0, 29);
  EXPECT_EQ(muggins->text(), QStringLiteral("32789"));
  // 9223372036854775800 plus 29 would pass the largest signed 64-bit value, and the shown result
  // stops at that value.
  muggins->setText(QStringLiteral("9223372036854775800"));
  window->PegPoints(0, 29);
  EXPECT_EQ(muggins->text(), QStringLiteral("9223372036854775807"));
}

TEST_F(MainWindowTest, F1OpensTheTopicOfTheWindowOrMenuInFront) {
  std::vector<int> topics;
  HelpKeyFilter filter([&](int topic) { topics.push_back(topic); });
  // Installed on the whole application, the filter hears F1 in menus and modal windows too, and
  // must be removed before the test ends.
  qApp->installEventFilter(&filter);

  key(Qt::Key_F1);
  EXPECT_EQ(topics, std::vector<int>{10});

  find<QAction>(QStringLiteral("helpHowTo"))->trigger();
  // Events are processed before the check so anything the action posts has been handled.
  QCoreApplication::processEvents();
  EXPECT_EQ(topics, (std::vector<int>{10, 10}));

  for (auto [menuName, topic] : {std::pair{"mnuFile", 210}, std::pair{"mnuHelp", 220}}) {
    auto* menu = find<QMenu>(QString::fromLatin1(menuName));
    menu->popup(window->mapToGlobal(QPoint(10, 10)));
    // The menu must be shown before F1 is sent, or the key would not reach it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    QTest::keyClick(menu, Qt::Key_F1);
    EXPECT_EQ(topics.back(), topic) << menuName;
    menu->close();
  }

  answerNextModal([&](QWidget* about) {
    QTest::keyClick(about, Qt::Key_F1);
    QTest::keyClick(about->windowHandle(), Qt::Key_Return);
  });
  window->showAbout();
  EXPECT_EQ(topics.back(), 240);

  // The windows say their topics themselves: the real ones are asked.
  answerNextModal([&](QWidget* claim) {
    // The claim window gives topic 0 and the score report 230, each read from the real window.
    EXPECT_EQ(HelpTopicFor(claim), 0);
    QTest::mouseClick(claim->findChild<QPushButton*>(QStringLiteral("btnScore(0)")), Qt::LeftButton);
  });
  AskClaim(window.get(), 0, 0);
  answerNextModal([&](QWidget* report) {
    EXPECT_EQ(HelpTopicFor(report), 230);
    QTest::mouseClick(report->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
  });
  ShowScoreReport(window.get(), {}, 0, false, 0);
  qApp->removeEventFilter(&filter);
}

TEST_F(MainWindowTest, ClosingInTheMiddleOfAGameSavesTheTable) {
  key(Qt::Key_F2);
  clickThrough(window.get(), at(500, 6000));
  // True means the window accepted the close mid-game, and the table is written to scores.dat in
  // the test directory.
  EXPECT_TRUE(window->close());
  QFile file(dir.filePath(QStringLiteral("scores.dat")));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The saved table is 81 bytes.
  EXPECT_EQ(file.size(), 81);
}

}  // namespace
}  // namespace vantrell
