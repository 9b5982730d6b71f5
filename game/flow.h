// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game flow: the state machine that leads the player through seven hands.
// It owns the game record and speaks to the screen only through GameView.

#include <array>
#include <cstdint>
#include <string>

#include "game/cards.h"
#include "game/scorer.h"

namespace vantrell {

// A hole of the peg board, 1..122; the score it stands for is the hole less one.
using PegHole = std::int16_t;
inline constexpr PegHole FirstHole = 1;
inline constexpr PegHole LastHole = 122;

// Where the peg stands after moving on by `points` from `hole`: it stops at the end.
constexpr PegHole AdvancePeg(PegHole hole, std::int16_t points) {
  return static_cast<PegHole>(hole + points > LastHole ? LastHole : hole + points);
}

// What the flow needs from the windows. The peg board reports where the peg
// stands after each reset and move, and the flow keeps that as CurrentHole.
class GameView {
 public:
  virtual ~GameView() = default;
  virtual void ShowHandCard(int slot, Picture picture) = 0;  // slot 0..5
  virtual void ShowCribCard(int slot, Picture picture) = 0;  // slot 0..3
  virtual void ShowDeckCard(Picture picture) = 0;
  virtual bool IsHandCardRaised(int slot) = 0;
  virtual void RaiseHandCard(int slot) = 0;
  virtual void LowerHandCard(int slot) = 0;
  virtual void SetActionCaption(const std::string& text) = 0;
  virtual void SetActionVisible(bool visible) = 0;
  virtual void SetCountHandVisible(bool visible) = 0;
  virtual void SetCountCribVisible(bool visible) = 0;
  virtual void ShowHandsLeft(std::int16_t count) = 0;
  virtual void ShowMessage(const std::string& text, const std::string& title) = 0;
  // Opens the claim window at the main window's corner plus the offsets (twips)
  // and returns the button clicked, 0..29.
  virtual std::int16_t AskClaim(std::int16_t leftOffset, std::int16_t topOffset) = 0;
  virtual void ShowScoreReport(const ScoreRows& rows, std::int16_t total, bool crib,
                               std::int16_t claim) = 0;
  virtual PegHole ResetPegBoard() = 0;
  virtual PegHole PegPoints(std::int16_t points, std::int16_t muggins) = 0;
  virtual void RecordHighScore(std::int16_t score) = 0;
};

enum PlayStates : std::int16_t {
  NoGame = 0,          // before the first game and after the final count
  ChoosingNone = 1,    // choosing discards: none raised
  ChoosingOne = 2,     // one raised
  ChoosingTwo = 3,     // two raised: "Send to Crib >>" shows
  Counting = 4,        // discards in the crib, starter turned
  HandOver = 5,        // "Next Hand" shows
};

inline constexpr std::int16_t FinalHandNumber = 7;

// The one game record, all zero when the program starts.
struct GameSession {
  vantrell::Deck Deck;
  std::int16_t PlayState = NoGame;
  std::int16_t HandNumber = 0;
  PegHole CurrentHole = 0;
  std::int16_t Claim = 0;
  std::array<CardId, 6> HandCards{};
  std::array<CardId, 4> CribCards{};
  CardId Starter = 0;
  std::array<std::int16_t, 2> Discards{};
  std::array<CardId, 5> ScoreCards{};
};

struct Settlement {
  std::int16_t Pegged = 0;
  std::int16_t MugginsPoints = 0;
};

// Settles a claim against the true count, showing the "Muggins" or "Recount"
// message when they differ.
Settlement SettleClaim(GameView& view, std::int16_t claim, std::int16_t total);

class GameFlow {
 public:
  explicit GameFlow(GameView& view, UniformSource shuffleSource = {});

  // The player's five actions.
  void NewGame();
  void HandCardClick(int slot);
  void ActionButtonClick();
  void CountHand();
  void CountCrib();

  const GameSession& Session() const { return session_; }

 private:
  void DealHand();
  void SendToCrib();
  void NextHand();
  void clearTable();
  bool finalHand() const { return session_.HandNumber == FinalHandNumber; }

  GameView& view_;
  UniformSource shuffleSource_;
  GameSession session_;
};

}  // namespace vantrell
