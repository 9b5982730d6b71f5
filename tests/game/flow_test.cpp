// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "game/flow.h"
#include "recording_view.h"

namespace vantrell {
namespace {

using testing_support::RecordingView;
using Log = std::vector<std::string>;

// A shuffle that leaves the pack in order: slot n holds card n.
UniformSource orderedPack() {
  return [c = 0]() mutable { return (c++ % 52) / 52.0 + 1e-9; };
}

class Flow : public testing::Test {
 protected:
  RecordingView view;
  GameFlow flow{view, orderedPack()};

  const GameSession& session() const { return flow.Session(); }
};

const Log kNewGameDealsHandOne = {
    "count hand hidden", "count crib hidden", "reset peg", "caption Send to Crib >>",
    "hand 0 none", "hand 1 none", "hand 2 none", "hand 3 none", "hand 4 none", "hand 5 none",
    "crib 0 none", "crib 1 none", "crib 2 none", "crib 3 none", "action hidden", "deck 100",
    "hand 0 101", "hand 1 102", "hand 2 103", "crib 0 100", "crib 1 100",
    "hand 3 106", "hand 4 107", "hand 5 108", "hands left 6"};

// Hand one of an ordered pack: AC 2C 3C, crib 4C 5C, 6C 7C 8C, starter 9C.
// Sending 7C and 2C keeps AC 3C 6C 8C: fifteens 1+6+8 and 6+9 and a flush
// of five, 9 points. The crib 4C 5C 2C 7C with 9C: fifteen 4+2+9 and a crib
// flush of four, 6 points.
TEST_F(Flow, FirstHandRunsInTheOrderOfPlay) {
  flow.NewGame();
  EXPECT_EQ(view.take(), kNewGameDealsHandOne);
  EXPECT_EQ(session().PlayState, ChoosingNone);

  flow.HandCardClick(4);
  EXPECT_EQ(view.take(), (Log{"raise 4", "action hidden"}));
  flow.HandCardClick(1);
  EXPECT_EQ(view.take(), (Log{"raise 1", "action shown"}));
  EXPECT_EQ(session().Discards, (std::array<std::int16_t, 2>{1, 4}));

  flow.ActionButtonClick();
  EXPECT_EQ(view.take(), (Log{"deck 109", "crib 2 102", "hand 1 none", "lower 1", "crib 3 107",
                              "hand 4 none", "lower 4", "action hidden", "count hand shown"}));

  view.claims = {6, 12};
  flow.CountHand();
  EXPECT_EQ(session().ScoreCards, (std::array<CardId, 5>{1, 3, 6, 8, 9}));
  EXPECT_EQ(view.take(),
            (Log{"claim at 1000,1000 -> 6",
                 "message [Muggins] There are a total of  9 points. The computer claims Muggins "
                 "for  3 points.",
                 "report hand rows 3 total 9 claim 6", "count hand hidden", "peg 6 muggins 3",
                 "crib 0 104", "crib 1 105", "count crib shown"}));
  EXPECT_EQ(session().PlayState, Counting);

  flow.CountCrib();
  EXPECT_EQ(view.take(),
            (Log{"claim at 6500,1000 -> 12",
                 "message [Recount] You have chosen too many points, you receive no points for "
                 "this hand.  The actual hand score is  6. The computer claims Muggins for the  6 "
                 "points.",
                 "report crib rows 2 total 6 claim 12", "count crib hidden", "peg 0 muggins 6",
                 "caption Next Hand", "action shown"}));
  EXPECT_EQ(session().CurrentHole, 7);

  flow.ActionButtonClick();
  EXPECT_EQ(session().Deck.Slots[53], 9);  // the starter went to the bottom
  EXPECT_EQ(view.take(),
            (Log{"hand 0 none", "hand 1 none", "hand 2 none", "hand 3 none", "hand 4 none",
                 "hand 5 none", "crib 0 none", "crib 1 none", "crib 2 none", "crib 3 none",
                 "action hidden", "deck 100", "hand 0 110", "hand 1 111", "hand 2 112",
                 "crib 0 100", "crib 1 100", "hand 3 115", "hand 4 116", "hand 5 117",
                 "hands left 5", "caption Send to Crib >>"}));
  EXPECT_EQ(session().PlayState, ChoosingNone);
  EXPECT_EQ(session().HandNumber, 2);
}

// Claims every count right (the scorer is checked on its own), plays the six
// hands and the final one, and follows the peg to the high-score step.
TEST_F(Flow, WholeGameEndsWithTheFinalHandAndTheHighScore) {
  // The claim window is asked after the cards are gathered: count them then.
  std::vector<bool> cribCounts;
  view.claimWhenScriptEmpty = [this, &cribCounts] {
    const bool crib = !cribCounts.empty() && cribCounts.back();
    return ComputeHand(session().ScoreCards, crib, session().HandNumber == FinalHandNumber).Total;
  };
  flow.NewGame();
  int pegged = 0;
  for (int hand = 1; hand <= 6; ++hand) {
    flow.HandCardClick(0);
    flow.HandCardClick(1);
    flow.ActionButtonClick();
    cribCounts.push_back(false);
    flow.CountHand();
    cribCounts.push_back(true);
    flow.CountCrib();
    flow.ActionButtonClick();
  }
  cribCounts.push_back(false);
  for (const std::string& line : view.log) {
    EXPECT_FALSE(line.starts_with("message")) << line;
    if (line.starts_with("peg ")) pegged += std::stoi(line.substr(4));
  }
  const Log dealt = view.take();
  // The final hand: the starters of hands 3, 4 and 5 and, once more, of hand 2:
  // AH 10H 6S 5D, the pack and the crib empty, Show Hand Points already up.
  EXPECT_EQ(Log(dealt.end() - 14, dealt.end()),
            (Log{"crib 0 none", "crib 1 none", "crib 2 none", "crib 3 none", "action hidden",
                 "deck 100", "hand 0 127", "hand 1 136", "hand 2 145", "hand 3 118", "deck none",
                 "count hand shown", "hands left 0", "caption Send to Crib >>"}));
  EXPECT_EQ(session().Deck.Cursor, 58);

  // The final hand's cards stay where they are.
  flow.HandCardClick(0);
  flow.HandCardClick(1);
  EXPECT_EQ(view.take(), Log{});

  // AH 10H 6S 5D: one fifteen, 10 and 5.
  flow.CountHand();
  const int finalScore = std::min(pegged + 2, 121);
  EXPECT_EQ(view.take(),
            (Log{"claim at 1000,1000 -> 2", "report hand rows 1 total 2 claim 2",
                 "count hand hidden", "peg 2 muggins 0",
                 "high score " + std::to_string(finalScore), "caption New Game", "action shown"}));
  EXPECT_EQ(session().PlayState, NoGame);
  EXPECT_EQ(session().CurrentHole, finalScore + 1);

  flow.HandCardClick(2);
  flow.CountHand();
  flow.CountCrib();
  EXPECT_EQ(view.take(), Log{});

  // "New Game" starts the next game with the caption back to "Send to Crib >>".
  flow.ActionButtonClick();
  Log next = view.take();
  ASSERT_FALSE(next.empty());
  EXPECT_EQ(next.front(), "caption Send to Crib >>");
  EXPECT_EQ(Log(next.begin() + 1, next.end()), kNewGameDealsHandOne);
}

TEST(SettleClaim, PegsTheClaimAndGivesTheDifferenceToMuggins) {
  struct Case { std::int16_t claim, total, pegged, muggins; std::string message; };
  const Case cases[] = {
      {8, 8, 8, 0, ""},
      {0, 0, 0, 0, ""},
      {6, 8, 6, 2, "message [Muggins] There are a total of  8 points. The computer claims Muggins for  2 points."},
      {12, 9, 0, 3, "message [Recount] You have chosen too many points, you receive no points for this hand.  The actual hand score is  9. The computer claims Muggins for the  3 points."},
      {29, 0, 0, 29, "message [Recount] You have chosen too many points, you receive no points for this hand.  The actual hand score is  0. The computer claims Muggins for the  29 points."},
      {0, 29, 0, 29, "message [Muggins] There are a total of  29 points. The computer claims Muggins for  29 points."},
  };
  for (const Case& c : cases) {
    RecordingView view;
    const Settlement s = SettleClaim(view, c.claim, c.total);
    EXPECT_EQ(s.Pegged, c.pegged) << c.claim << " on " << c.total;
    EXPECT_EQ(s.MugginsPoints, c.muggins) << c.claim << " on " << c.total;
    EXPECT_EQ(view.log, c.message.empty() ? Log{} : Log{c.message});
  }
}

TEST_F(Flow, ChoosingDiscards) {
  flow.NewGame();
  view.take();
  flow.HandCardClick(2);
  flow.HandCardClick(5);
  view.take();
  flow.HandCardClick(0);  // a third card stays down
  EXPECT_EQ(view.take(), Log{"action shown"});
  EXPECT_EQ(session().PlayState, ChoosingTwo);
  flow.HandCardClick(5);  // lowering one hides the button again
  EXPECT_EQ(view.take(), (Log{"lower 5", "action hidden"}));
  flow.HandCardClick(0);
  EXPECT_EQ(session().Discards, (std::array<std::int16_t, 2>{0, 2}));
  flow.ActionButtonClick();
  view.take();

  // Counting: the cards and the action button stay as they are.
  flow.HandCardClick(1);
  flow.ActionButtonClick();
  EXPECT_EQ(view.take(), Log{});
  view.claims = {0, 0};
  flow.CountHand();
  flow.CountCrib();
  view.take();
  flow.HandCardClick(1);  // the hand is over
  EXPECT_EQ(view.take(), Log{});
  EXPECT_EQ(session().PlayState, HandOver);
}

TEST_F(Flow, ClicksBeforeTheFirstGameDoNothing) {
  for (int slot = 0; slot < 6; ++slot) flow.HandCardClick(slot);
  flow.CountHand();
  flow.CountCrib();
  EXPECT_EQ(view.log, Log{});
  EXPECT_EQ(session().PlayState, NoGame);
}

TEST_F(Flow, NewGameMidHandStartsFromACleanTable) {
  flow.NewGame();
  flow.HandCardClick(3);
  flow.HandCardClick(4);
  view.take();
  flow.NewGame();
  const Log log = view.take();
  EXPECT_EQ(Log(log.begin(), log.begin() + 4),
            (Log{"lower 3", "lower 4", "count hand hidden", "count crib hidden"}));
  EXPECT_EQ(session().PlayState, ChoosingNone);

  // And in the counting, with Show Crib Points up.
  flow.HandCardClick(0);
  flow.HandCardClick(1);
  flow.ActionButtonClick();
  view.claims = {0};
  flow.CountHand();
  view.take();
  flow.NewGame();
  EXPECT_EQ(view.take(), kNewGameDealsHandOne);
  flow.CountCrib();
  flow.CountHand();
  EXPECT_EQ(view.take(), Log{});
}

// Many games of random actions, right and wrong, with new games thrown in:
// the rules of the table must hold after every single action.
TEST(FlowRandomPlay, KeepsItsInvariantsThroughThousandsOfGames) {
  std::mt19937 rng(20261213);
  RecordingView view;
  GameFlow flow(view);  // a real clock-seeded shuffle
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  view.claimWhenScriptEmpty = [&] { return static_cast<std::int16_t>(pick(30)); };

  std::set<CardId> dealt;
  int lastHand = 0;
  int finishedGames = 0;
  PegHole lastHole = 0;
  for (int step = 0; finishedGames < 3000; ++step) {
    ASSERT_LT(step, 10'000'000);
    const int what = pick(100);
    if (what < 1) flow.NewGame();
    else if (what < 50) flow.HandCardClick(pick(7));  // 6 is no hand place
    else if (what < 70) flow.ActionButtonClick();
    else if (what < 85) flow.CountHand();
    else flow.CountCrib();

    const GameSession& s = flow.Session();
    const int raised = static_cast<int>(std::count(view.raised.begin(), view.raised.end(), true));
    ASSERT_LE(raised, 2);
    if (s.PlayState >= ChoosingNone && s.PlayState <= ChoosingTwo) {
      ASSERT_EQ(s.PlayState, raised + 1);
    } else {
      ASSERT_EQ(raised, 0);
    }
    ASSERT_LE(s.Deck.Cursor, 58);
    ASSERT_GE(s.Deck.Cursor, s.PlayState == NoGame && s.HandNumber == 0 ? 0 : 1);

    // Each count's claim settled by the table; the peg never moves back.
    bool newGame = false, gameOver = false;
    int claim = -1, total = -1;
    for (const std::string& line : view.log) {
      if (line == "reset peg") newGame = true;
      if (line.starts_with("high score")) gameOver = true;
      if (line.starts_with("report ")) {
        ASSERT_EQ(2, std::sscanf(line.c_str(), "report %*s rows %*d total %d claim %d", &total, &claim));
      }
      int points = 0, muggins = 0;
      if (std::sscanf(line.c_str(), "peg %d muggins %d", &points, &muggins) == 2) {
        ASSERT_EQ(points, claim == total ? total : claim < total ? claim : 0) << line;
        ASSERT_EQ(muggins, std::abs(claim - total)) << line;
      }
    }
    view.log.clear();
    if (newGame) {
      dealt.clear();
      lastHand = 0;
      lastHole = 1;
    }
    ASSERT_GE(s.CurrentHole, lastHole);
    ASSERT_LE(s.CurrentHole, LastHole);
    lastHole = s.CurrentHole;
    if (s.HandNumber != lastHand && s.PlayState != NoGame) {
      lastHand = s.HandNumber;
      const int handCards = s.HandNumber == FinalHandNumber ? 4 : 6;
      dealt.insert(s.HandCards.begin(), s.HandCards.begin() + handCards);
      if (s.HandNumber != FinalHandNumber) dealt.insert(s.CribCards.begin(), s.CribCards.begin() + 2);
    }
    if (gameOver) {
      ASSERT_EQ(dealt.size(), 52u);
      ++finishedGames;
    }
  }
}

}  // namespace
}  // namespace vantrell
