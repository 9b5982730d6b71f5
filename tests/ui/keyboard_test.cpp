// SPDX-License-Identifier: GPL-3.0-or-later
// A whole hand played with keys alone: number keys for the cards, Tab and
// Space for the buttons, typed numbers and arrows in the claim window.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <deque>

#include "ui/claimwindow.h"
#include "ui/focusframe.h"
#include "ui/mainwindow.h"
#include "ordered_game_window.h"
#include "ui_test_support.h"

namespace vantrell {
namespace {

using ui_test::answerNextModal;
using ui_test::child;

QPushButton* scoreButton(QWidget* claim, int i) {
  return child<QPushButton>(claim, QStringLiteral("btnScore(%1)").arg(i));
}

void type(QWidget* window, const QString& keys) {
  for (QChar c : keys) QTest::keyClick(window->focusWidget(), c.toLatin1());
}

// Answers each modal window in front with keys: the claim window with the
// next typed number, any other with Space on its focused OK.
class KeyPlayer : public QObject {
 public:
  KeyPlayer() {
    connect(&timer_, &QTimer::timeout, this, [this] {
      QWidget* w = QApplication::activeModalWidget();
      if (!w || !w->isVisible() || !w->focusWidget()) return;
      if (w->objectName() == QLatin1String("frmYourPtCount") && !claims.empty()) {
        type(w, claims.front());
        claims.pop_front();
        seen.push_back(w->focusWidget()->objectName().toStdString());
      } else {
        seen.push_back(w->objectName().toStdString());
      }
      QTest::keyClick(w->focusWidget(), Qt::Key_Space);
    });
    timer_.start(5);
  }
  std::deque<QString> claims;
  std::vector<std::string> seen;

 private:
  QTimer timer_;
};

class KeyboardTest : public ui_test::OrderedGameTest {
 protected:
  QPushButton* button(const char* name) { return child<QPushButton>(window.get(), QString::fromLatin1(name)); }
  QWidget* focus() { return window->focusWidget(); }
};

TEST_F(KeyboardTest, NumberKeysRaiseAndLowerTheHandCardsAsClicksDo) {
  key(Qt::Key_1);  // no game yet: nothing moves, as for a click
  EXPECT_FALSE(window->IsHandCardRaised(0));
  key(Qt::Key_F2);
  key(Qt::Key_5);
  key(Qt::Key_2, Qt::KeypadModifier);
  EXPECT_TRUE(window->IsHandCardRaised(4));
  EXPECT_TRUE(window->IsHandCardRaised(1));
  EXPECT_TRUE(button("btnSendToCrib")->isVisible());
  key(Qt::Key_3);  // a third card stays down
  EXPECT_FALSE(window->IsHandCardRaised(2));
  key(Qt::Key_5);
  EXPECT_FALSE(window->IsHandCardRaised(4));
  EXPECT_FALSE(button("btnSendToCrib")->isVisible());
  key(Qt::Key_6);
  key(Qt::Key_7);  // not a hand place
  EXPECT_EQ(window->flow().Session().Discards, (std::array<std::int16_t, 2>{1, 5}));
  EXPECT_EQ(window->flow().Session().PlayState, ChoosingTwo);
}

// Each button that hides after Space hands the focus to the one that comes
// next, so the whole hand is Tab once, then Space and the claim.
TEST_F(KeyboardTest, AWholeHandWithTabSpaceAndTypedClaims) {
  key(Qt::Key_F2);
  key(Qt::Key_5);
  key(Qt::Key_2);
  key(Qt::Key_Tab);
  ASSERT_EQ(focus(), button("btnSendToCrib"));
  key(Qt::Key_Space);
  EXPECT_EQ(window->flow().Session().PlayState, Counting);
  ASSERT_EQ(focus(), button("btnComputeHand"));

  // Hand AC 3C 6C 8C with the starter 9C counts 9; crib 4C 5C 2C 7C counts 6.
  KeyPlayer player;
  player.claims = {QStringLiteral("9"), QStringLiteral("6")};
  key(Qt::Key_Space);
  EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("lblScore"))->text(), QStringLiteral("9"));
  ASSERT_EQ(focus(), button("btnComputeCrib"));
  key(Qt::Key_Space);
  EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("lblScore"))->text(), QStringLiteral("15"));
  EXPECT_EQ(player.seen, (std::vector<std::string>{"btnScore(9)", "frmScores", "btnScore(6)", "frmScores"}));
  ASSERT_EQ(focus(), button("btnSendToCrib"));
  EXPECT_EQ(button("btnSendToCrib")->text(), QStringLiteral("Next Hand"));
  key(Qt::Key_Space);
  // The deal hides Next Hand; the focus waits for Send to Crib.
  key(Qt::Key_1);
  key(Qt::Key_2);
  EXPECT_EQ(focus(), button("btnSendToCrib"));
  EXPECT_EQ(button("btnSendToCrib")->text(), QStringLiteral("Send to Crib >>"));
}

class ClaimKeysTest : public testing::Test {
 protected:
  void SetUp() override {
    main_ = ui_test::showStandInMainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main_.get()));
  }
  // Sends keys to the claim window, notes where the focus lands, then claims
  // with Space; returns the claim.
  std::int16_t ask(std::function<void(QWidget*)> keys) {
    answerNextModal([keys](QWidget* w) {
      keys(w);
      QTest::keyClick(w->focusWidget(), Qt::Key_Space);
    });
    return AskClaim(main_.get(), 1000, 1000);
  }
  std::unique_ptr<QMainWindow> main_;
};

TEST_F(ClaimKeysTest, TypedNumbersAndArrowsMoveTheFocusButNeverClaim) {
  const struct {
    const char* keys;  // digits, or L R U D for the arrows
    int focused;
  } cases[] = {
      {"12", 12}, {"29", 29}, {"7", 7},   {"30", 0},  {"05", 5},  {"123", 3},
      {"R", 1},   {"D", 6},   {"RDL", 6}, {"U", 0},   {"L", 0},   {"5R", 5},
      {"29D", 29}, {"24D", 24}, {"23RD", 29}, {"6U", 0},
  };
  for (const auto& c : cases) {
    int focused = -1;
    bool stillOpen = false;
    const std::int16_t claim = ask([&](QWidget* w) {
      for (const char* k = c.keys; *k; ++k) {
        const Qt::Key key = *k == 'L' ? Qt::Key_Left : *k == 'R' ? Qt::Key_Right : *k == 'U' ? Qt::Key_Up
                            : *k == 'D' ? Qt::Key_Down : static_cast<Qt::Key>(*k);
        QTest::keyClick(w->focusWidget(), key);
      }
      QTest::keyClick(w->focusWidget(), Qt::Key_Return);
      stillOpen = w->isVisible();
      focused = w->focusWidget()->objectName().mid(9).chopped(1).toInt();
    });
    EXPECT_TRUE(stillOpen) << c.keys;
    EXPECT_EQ(focused, c.focused) << c.keys;
    EXPECT_EQ(claim, c.focused) << c.keys;
  }
}

TEST_F(ClaimKeysTest, ADigitAfterAPauseStartsANewNumber) {
  const std::int16_t claim = ask([](QWidget* w) {
    QTest::keyClick(w->focusWidget(), '1');
    QTest::qWait(1100);
    QTest::keyClick(w->focusWidget(), '2');
  });
  EXPECT_EQ(claim, 2);
}

TEST_F(ClaimKeysTest, TheFocusedButtonIsMarkedOnceKeysAreInUse) {
  FocusFrame frame;
  QImage plain, marked;
  bool shownAfterClick = true;
  ask([&](QWidget* w) {
    QWidget* zero = scoreButton(w, 0);
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));  // on the window, not a button
    plain = zero->grab().toImage();
    shownAfterClick = frame.showing();
    QTest::keyClick(zero, Qt::Key_Right);
    QTest::keyClick(w->focusWidget(), Qt::Key_Left);
    EXPECT_EQ(frame.marked(), zero);
    EXPECT_TRUE(frame.showing());
    marked = zero->grab().toImage();
  });
  EXPECT_FALSE(shownAfterClick);
  EXPECT_NE(plain, marked);
}

}  // namespace
}  // namespace vantrell
