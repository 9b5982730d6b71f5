// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen-reader user is told, and through which widget: a screen
// reader speaks only the focused one. The ordered pack deals AC 2C 3C 6C 7C
// 8C, with 4C 5C to the crib and the starter 9C.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <deque>

#include "ordered_game_window.h"
#include "ui/announce.h"
#include "ui/narration.h"
#include "ui/tablenews.h"
#include "ui_test_support.h"

namespace vantrell {
namespace {

using ui_test::answerNextModal;
using ui_test::child;

class NarrationTest : public ui_test::OrderedGameTest {
 protected:
  void SetUp() override {
    SetAnnouncementListener([this](QWidget* object, const QString& text) {
      told.emplace_back(object->objectName(), text);
    });
    ui_test::OrderedGameTest::SetUp();
  }
  void TearDown() override { SetAnnouncementListener({}); }

  QPushButton* button(const char* name) { return child<QPushButton>(window.get(), QString::fromLatin1(name)); }
  QString focusName() { return window->focusWidget() ? window->focusWidget()->objectName() : QString(); }
  // News waits until the focus has settled on the widget that tells it.
  static void settle() { QTest::qWait(Narrator::SettleMs + 150); }
  // Headless, a window is not made active again by itself when its dialogs close.
  void backFromDialogs() {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    settle();
  }
  // What was told since the last call, each with the widget it was told through.
  std::vector<std::pair<QString, QString>> heard() {
    settle();
    return std::exchange(told, {});
  }
  // Answers the next claim window with `claim` and the score report with OK.
  void claimThenOk(int claim) {
    answerNextModal([this, claim](QWidget* w) {
      child<QPushButton>(w, QStringLiteral("btnScore(%1)").arg(claim))->click();
      answerNextModal([](QWidget* report) { child<QPushButton>(report, QStringLiteral("btnOK"))->click(); });
    });
  }

  std::vector<std::pair<QString, QString>> told;
};

using Told = std::vector<std::pair<QString, QString>>;

TEST_F(NarrationTest, EachKeyTellsWhatItDidThroughTheFocus) {
  key(Qt::Key_F2);
  // No button is shown: the focus goes to the silent place, which tells the deal.
  EXPECT_EQ(heard(), (Told{{"silentPlace", "Your hand: Ace of Clubs, Two of Clubs, Three of Clubs, Six of Clubs, "
                                           "Seven of Clubs, Eight of Clubs. Hands left: 6."}}));
  EXPECT_EQ(focusName(), QStringLiteral("silentPlace"));

  key(Qt::Key_2);
  EXPECT_EQ(heard(), (Told{{"silentPlace", "Two of Clubs, raised."}}));
  // The second card brings Send to Crib, which takes the focus with no
  // description, then tells the card once the focus has settled.
  key(Qt::Key_5);
  EXPECT_EQ(focusName(), QStringLiteral("btnSendToCrib"));
  EXPECT_TRUE(button("btnSendToCrib")->accessibleDescription().isEmpty());
  EXPECT_TRUE(told.empty());
  EXPECT_EQ(heard(), (Told{{"btnSendToCrib", "Seven of Clubs, raised."}}));
  EXPECT_EQ(focusName(), QStringLiteral("btnSendToCrib"));
  key(Qt::Key_3);
  EXPECT_EQ(heard(), (Told{{"btnSendToCrib", "Three of Clubs stays down: two cards are raised already."}}));
  // Lowered, the button goes, and the focus goes back to the silent place.
  key(Qt::Key_5);
  EXPECT_EQ(heard(), (Told{{"silentPlace", "Seven of Clubs, lowered."}}));
  EXPECT_EQ(focusName(), QStringLiteral("silentPlace"));
  key(Qt::Key_5);
  heard();

  // The starter's news goes with the button that takes the focus.
  key(Qt::Key_Space);
  const QString starter =
      QStringLiteral("Starter: Nine of Clubs. Your hand: Ace of Clubs, Three of Clubs, Six of Clubs, Eight of Clubs.");
  EXPECT_EQ(heard(), (Told{{"btnComputeHand", starter}}));
  EXPECT_EQ(focusName(), QStringLiteral("btnComputeHand"));
  EXPECT_EQ(button("btnComputeHand")->accessibleDescription(), starter);

  // A place that shows a card says it when its card cannot move; the news
  // before it is replaced, not told again.
  key(Qt::Key_1);
  EXPECT_EQ(heard(), (Told{{"btnComputeHand", "Ace of Clubs."}}));
  EXPECT_EQ(button("btnComputeHand")->accessibleDescription(), QStringLiteral("Ace of Clubs."));
  // The same words again are still a change a screen reader tells.
  key(Qt::Key_1);
  EXPECT_EQ(heard(), (Told{{"btnComputeHand", "Ace of Clubs."}}));
  EXPECT_NE(button("btnComputeHand")->accessibleDescription(), QStringLiteral("Ace of Clubs."));
}

TEST_F(NarrationTest, ACountTellsTheCountersAndTheCribOnceThePegHasArrived) {
  key(Qt::Key_F2);
  key(Qt::Key_2);
  key(Qt::Key_5);
  key(Qt::Key_Space);
  heard();
  claimThenOk(9);
  key(Qt::Key_Space);
  backFromDialogs();
  EXPECT_EQ(focusName(), QStringLiteral("btnComputeCrib"));
  EXPECT_EQ(button("btnComputeCrib")->accessibleDescription(),
            QStringLiteral("Score: 9, Muggins: 0, Hands left: 6. "
                           "The crib: Four of Clubs, Five of Clubs, Two of Clubs, Seven of Clubs."));

  // R reads the table through the focus.
  heard();
  key(Qt::Key_R);
  const QString table = QStringLiteral(
      "Your hand: Ace of Clubs, Three of Clubs, Six of Clubs, Eight of Clubs. Starter: Nine of Clubs. "
      "The crib: Four of Clubs, Five of Clubs, Two of Clubs, Seven of Clubs. Score: 9, Muggins: 0, Hands left: 6.");
  EXPECT_EQ(heard(), (Told{{"btnComputeCrib", table}}));
  EXPECT_EQ(button("btnComputeCrib")->accessibleDescription(), table);

  // The crib counts 6; claimed 4, the Muggins box comes too.
  answerNextModal([this](QWidget* w) {
    child<QPushButton>(w, QStringLiteral("btnScore(4)"))->click();
    answerNextModal([this](QWidget* box) {
      QTest::keyClick(box->focusWidget(), Qt::Key_Space);
      answerNextModal([](QWidget* report) { child<QPushButton>(report, QStringLiteral("btnOK"))->click(); });
    });
  });
  key(Qt::Key_Space);
  backFromDialogs();
  EXPECT_EQ(focusName(), QStringLiteral("btnSendToCrib"));
  EXPECT_EQ(button("btnSendToCrib")->text(), QStringLiteral("Next Hand"));
  EXPECT_EQ(button("btnSendToCrib")->accessibleDescription(), QStringLiteral("Score: 13, Muggins: 2, Hands left: 6."));
  // The description is news of the moment: gone once the focus has left.
  window->centralWidget()->setFocus();
  EXPECT_TRUE(button("btnSendToCrib")->accessibleDescription().isEmpty());
}

TEST(NarrationPeg, AKeyDuringThePegMoveSaysWhyNothingHappens) {
  QTemporaryDir dir;
  std::unique_ptr<MainWindow> window;
  int pauses = 0;
  window = ui_test::startOrderedGameWindow(dir, [&](int) {
    if (pauses++ < 2) QTest::keyClick(window->windowHandle(), Qt::Key_1);
  });
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  std::vector<QString> told;
  SetAnnouncementListener([&](QWidget*, const QString& text) { told.push_back(text); });
  window->ResetPegBoard();
  window->PegPoints(3, 0);
  QTest::qWait(Narrator::SettleMs + 150);
  SetAnnouncementListener({});
  EXPECT_EQ(told, (std::vector<QString>{"The peg is moving."}));  // once, for two keys
  EXPECT_FALSE(window->IsHandCardRaised(0));
}

TEST(TableNews, WhatEachStepOfAHandChanges) {
  const auto card = [](CardId c) { return Picture(CardPicture(c)); };
  // AC 2C 3C 6C 7C 8C are the cards 1, 2, 3, 6, 7, 8.
  TableView empty;
  empty.handsLeft = QStringLiteral("6");
  TableView dealt = empty;
  for (int i = 0; i < 6; ++i) dealt.hand[i] = card(static_cast<CardId>(std::array{1, 2, 3, 6, 7, 8}[i]));
  dealt.deck = CardBack;
  dealt.crib = {CardBack, CardBack, std::nullopt, std::nullopt};
  TableView raised = dealt;
  raised.raised[1] = raised.raised[4] = true;
  TableView sent = dealt;
  sent.hand[1] = sent.hand[4] = std::nullopt;
  sent.deck = card(9);
  sent.crib = {CardBack, CardBack, card(2), card(7)};
  TableView turned = sent;
  turned.crib = {card(4), card(5), card(2), card(7)};
  TableView finalHand = empty;
  finalHand.handsLeft = QStringLiteral("0");
  for (int i = 0; i < 4; ++i) finalHand.hand[i] = card(static_cast<CardId>(40 + i));

  const struct {
    const char* what;
    const TableView& before;
    const TableView& after;
    QStringList news;
  } cases[] = {
      {"deal", empty, dealt,
       {"Your hand: Ace of Clubs, Two of Clubs, Three of Clubs, Six of Clubs, Seven of Clubs, Eight of Clubs.",
        "Hands left: 6."}},
      {"raise", dealt, raised, {}},
      {"send", raised, sent,
       {"Starter: Nine of Clubs.", "Your hand: Ace of Clubs, Three of Clubs, Six of Clubs, Eight of Clubs."}},
      {"crib turned", sent, turned, {"The crib: Four of Clubs, Five of Clubs, Two of Clubs, Seven of Clubs."}},
      {"final hand", turned, finalHand,
       {"Your hand: Ace of Spades, Two of Spades, Three of Spades, Four of Spades.", "Hands left: 0."}},
  };
  for (const auto& c : cases) EXPECT_EQ(TableNews(c.before, c.after), c.news) << c.what;

  EXPECT_EQ(ReadTable(TableView{}), QStringLiteral("No cards are dealt. Score: 0, Muggins: 0, Hands left: 0."));
  raised.score = QStringLiteral("12");
  raised.muggins = QStringLiteral("3");
  EXPECT_EQ(ReadTable(raised),
            QStringLiteral("Your hand: Ace of Clubs, Two of Clubs raised, Three of Clubs, Six of Clubs, "
                           "Seven of Clubs raised, Eight of Clubs. The crib: 2 face down. "
                           "Score: 12, Muggins: 3, Hands left: 6."));
}

}  // namespace
}  // namespace vantrell
