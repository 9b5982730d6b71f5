// SPDX-License-Identifier: GPL-3.0-or-later
// The claim window, driven through the real window: clicks hit-tested like a
// player's, keys sent to the focused button.
#include "ui/claimwindow.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "ui_test_support.h"

namespace vantrell {
namespace {

using ui_test::answerNextModal;
using ui_test::child;
using ui_test::clickThrough;

QString buttonName(int i) { return QStringLiteral("btnScore(%1)").arg(i); }

class ClaimWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    // At 900, 600 twips: whole pixels, so the expected corners below are exact.
    main_ = ui_test::showStandInMainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main_.get()));
  }

  // Opens the claim window, lets `answer` act on it, and returns the claim.
  std::int16_t ask(std::function<void(QWidget*)> answer, std::int16_t left = 1000,
                   std::int16_t top = 1000) {
    answerNextModal(std::move(answer));
    return AskClaim(main_.get(), left, top);
  }

  std::unique_ptr<QMainWindow> main_;
};

TEST_F(ClaimWindowTest, IsBuiltAsDesigned) {
  // The checks run in a lambda of their own, so a failed ASSERT still leaves
  // the window to be closed below.
  const auto check = [](QWidget* w) {
    EXPECT_EQ(w->objectName(), QStringLiteral("frmYourPtCount"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Point Count"));
    EXPECT_EQ(w->size(), QSize(177, 194));  // 2655 x 2910 twips
    EXPECT_TRUE(w->isModal());
    auto* question = child<QLabel>(w, QStringLiteral("lblPtCount"));
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->text(), QStringLiteral("How many points do you count?"));
    EXPECT_EQ(question->geometry(), QRect(16, 8, 145, 33));
    EXPECT_TRUE(question->wordWrap());
    EXPECT_EQ(w->findChildren<QPushButton*>().size(), 30);
    // Corners by hand: left 240 + 360 * column, top 960 + 360 * row, 375 square.
    const struct {
      int index;
      QRect rect;
    } corners[] = {{0, QRect(16, 64, 25, 25)},
                   {5, QRect(136, 64, 25, 25)},
                   {6, QRect(16, 88, 25, 25)},
                   {29, QRect(136, 160, 25, 25)}};
    for (const auto& c : corners) {
      auto* b = child<QPushButton>(w, buttonName(c.index));
      ASSERT_NE(b, nullptr) << c.index;
      EXPECT_EQ(b->geometry(), c.rect) << c.index;
      EXPECT_EQ(b->text(), QString::number(c.index));
      EXPECT_FALSE(b->isDefault());
      EXPECT_FALSE(b->autoDefault());
    }
  };
  ask([&check](QWidget* w) {
    check(w);
    child<QPushButton>(w, buttonName(0))->click();
  });
}

TEST_F(ClaimWindowTest, MouseClickClaimsThatButtonsNumber) {
  for (int claim : {0, 1, 14, 29}) {
    const std::int16_t got = ask([claim](QWidget* w) {
      auto* b = child<QPushButton>(w, buttonName(claim));
      clickThrough(w, b->geometry().center());
    });
    EXPECT_EQ(got, claim);
  }
}

// Neighbours share a one-pixel strip; the later button lies above it.
TEST_F(ClaimWindowTest, ClickOnAnOverlapGoesToTheHigherNumber) {
  const struct {
    QPoint pos;  // in the window, by hand from the design
    int expected;
  } cases[] = {
      {QPoint(40, 70), 1},    // the column shared by 0 and 1 (x = 600 twips)
      {QPoint(20, 88), 6},    // the row shared by 0 and 6 (y = 1320 twips)
      {QPoint(136, 160), 29}, // the corner 22, 23, 28 and 29 share
      {QPoint(39, 70), 0},    // one pixel left of the strip
  };
  for (const auto& c : cases) {
    const std::int16_t got = ask([&c](QWidget* w) { clickThrough(w, c.pos); });
    EXPECT_EQ(got, c.expected) << c.pos.x() << "," << c.pos.y();
  }
}

TEST_F(ClaimWindowTest, SpaceOnTheFocusedZeroClaimsZero) {
  const std::int16_t got = ask([](QWidget* w) {
    EXPECT_EQ(w->focusWidget(), child<QPushButton>(w, buttonName(0)));
    QTest::keyClick(w->focusWidget(), Qt::Key_Space);
  });
  EXPECT_EQ(got, 0);
}

TEST_F(ClaimWindowTest, OnlyAButtonClosesIt) {
  const std::int16_t got = ask([](QWidget* w) {
    QTest::keyClick(w->focusWidget(), Qt::Key_Escape);
    QTest::keyClick(w->focusWidget(), Qt::Key_Return);
    QTest::keyClick(w->focusWidget(), Qt::Key_Enter);
    EXPECT_FALSE(w->close());  // the window manager's close and Alt+F4 arrive as this
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), w);
    child<QPushButton>(w, buttonName(7))->click();
  });
  EXPECT_EQ(got, 7);
}

TEST_F(ClaimWindowTest, OpensAtTheMainWindowsCornerPlusTheOffsets) {
  // The main window's corner is at 900, 600 twips (no frame off screen).
  const struct {
    const char* count;
    std::int16_t left, top;
    QPoint expected;  // pixels: 1900 / 15 and 7400 / 15 rounded; 1600 / 15 rounded
  } cases[] = {{"hand", 1000, 1000, QPoint(127, 107)}, {"crib", 6500, 1000, QPoint(493, 107)}};
  for (const auto& c : cases) {
    QPoint at;
    ask(
        [&at](QWidget* w) {
          at = w->frameGeometry().topLeft();
          child<QPushButton>(w, buttonName(0))->click();
        },
        c.left, c.top);
    EXPECT_EQ(at, c.expected) << c.count;
  }
}

TEST_F(ClaimWindowTest, TabFollowsTheIndexAndASecondOpeningStartsOnZero) {
  const std::int16_t first = ask([](QWidget* w) {
    for (int i = 1; i <= 12; ++i) {
      QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
      EXPECT_EQ(w->focusWidget(), child<QPushButton>(w, buttonName(i)));
    }
    QTest::keyClick(w->focusWidget(), Qt::Key_Space);
  });
  EXPECT_EQ(first, 12);

  const std::int16_t second = ask([](QWidget* w) {
    EXPECT_EQ(w->focusWidget(), child<QPushButton>(w, buttonName(0)));
    QTest::keyClick(w->focusWidget(), Qt::Key_Space);
  });
  EXPECT_EQ(second, 0);
}

}  // namespace
}  // namespace vantrell
