// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/flow.h"

namespace vantrell {
namespace {

// Offsets in twips from the main window's corner for the claim window: the hand's claim opens at
// the left, the crib's further right, both at the same height.
constexpr std::int16_t kHandClaimLeft = 1000;
constexpr std::int16_t kCribClaimLeft = 6500;
constexpr std::int16_t kClaimTop = 1000;

// A number in a message: a blank for the sign place, then the digits.
std::string signed_(std::int16_t n) {
  // For example, -5 gives "-5" and 12 gives " 12", so positive and negative numbers line up in the
  // messages.
  std::string text(1, n < 0 ? '-' : ' ');
  text += std::to_string(n < 0 ? -n : n);
  return text;
}

Picture face(CardId c) { return CardPicture(c); }

}  // namespace

// Equal claims peg the total. An under-claim pegs what was claimed, and the computer takes the
// rest: claim 8 of 12 gives {8, 4}. An over-claim pegs nothing, and the computer takes the excess:
// claim 14 of 12 gives {0, 2}.
Settlement SettleClaim(GameView& view, std::int16_t claim, std::int16_t total) {
  if (claim == total) return {total, 0};
  if (claim < total) {
    const auto missed = static_cast<std::int16_t>(total - claim);
    view.ShowMessage("There are a total of " + signed_(total) +
                         " points. The computer claims Muggins for " + signed_(missed) + " points.",
                     "Muggins");
    return {claim, missed};
  }
  const auto over = static_cast<std::int16_t>(claim - total);
  view.ShowMessage(
      "You have chosen too many points, you receive no points for this hand.  The actual hand "
      "score is " + signed_(total) + ". The computer claims Muggins for the " + signed_(over) +
          " points.",
      "Recount");
  return {0, over};
}

GameFlow::GameFlow(GameView& view, UniformSource shuffleSource)
    : view_(view), shuffleSource_(std::move(shuffleSource)) {}

void GameFlow::NewGame() {
  clearTable();
  // The peg board reports where the peg stands after the reset, and the flow keeps that hole
  // rather than assuming FirstHole.
  session_.CurrentHole = view_.ResetPegBoard();
  view_.SetActionCaption("Send to Crib >>");
  session_.PlayState = ChoosingNone;
  session_.HandNumber = 1;
  // With no source given at construction, each new game is shuffled from the clock.
  ShuffleDeck(session_.Deck, shuffleSource_ ? shuffleSource_ : ClockSeededUniform());
  // HandNumber must be set first: the deal and finalHand() both read it.
  DealHand();
}

// A new game may come in the middle of a hand: lower whatever stands raised
// and hide both count buttons, so that the new hand starts with nothing raised
// and no count of the old hand's discards and starter can be asked for.
void GameFlow::clearTable() {
  for (int slot = 0; slot < 6; ++slot) {
    if (view_.IsHandCardRaised(slot)) view_.LowerHandCard(slot);
  }
  view_.SetCountHandVisible(false);
  view_.SetCountCribVisible(false);
}

void GameFlow::DealHand() {
  // Every slot is blanked first, so cards left from the last hand, including the ones sent to the
  // crib, do not linger.
  for (int slot = 0; slot < 6; ++slot) view_.ShowHandCard(slot, std::nullopt);
  for (int slot = 0; slot < 4; ++slot) view_.ShowCribCard(slot, std::nullopt);
  view_.SetActionVisible(false);
  view_.ShowDeckCard(CardBack);

  // The deal fills crib slots 0 and 1 with the two face-down cards; slots 2 and 3 are filled later
  // from the player's discards in SendToCrib.
  std::array<CardId, 2> dealtToCrib{session_.CribCards[0], session_.CribCards[1]};
  DealCards(session_.Deck, session_.HandNumber, session_.HandCards, dealtToCrib);
  session_.CribCards[0] = dealtToCrib[0];
  session_.CribCards[1] = dealtToCrib[1];

  for (int slot = 0; slot < 3; ++slot) view_.ShowHandCard(slot, face(session_.HandCards[slot]));
  // The final hand is four cards with no crib and no starter, so it goes straight to counting.
  if (finalHand()) {
    view_.ShowHandCard(3, face(session_.HandCards[3]));
    view_.ShowDeckCard(std::nullopt);
    view_.SetCountHandVisible(true);
  } else {
    view_.ShowCribCard(0, CardBack);
    view_.ShowCribCard(1, CardBack);
    for (int slot = 3; slot < 6; ++slot) view_.ShowHandCard(slot, face(session_.HandCards[slot]));
  }
  // For example, hand 1 shows 6 hands left and the final hand shows 0.
  view_.ShowHandsLeft(static_cast<std::int16_t>(FinalHandNumber - session_.HandNumber));
}

void GameFlow::HandCardClick(int slot) {
  if (slot < 0 || slot > 5) return;
  // The final hand is only counted: its cards are not chosen for a crib.
  const bool choosing = session_.PlayState >= ChoosingNone && session_.PlayState <= ChoosingTwo;
  // PlayState counts the raised cards on top of ChoosingNone. A card is raised only while fewer
  // than two stand raised, but a raised card may always be lowered.
  if (choosing && !finalHand()) {
    const bool raised = view_.IsHandCardRaised(slot);
    if (!raised && session_.PlayState < ChoosingTwo) {
      view_.RaiseHandCard(slot);
      ++session_.PlayState;
    } else if (raised) {
      view_.LowerHandCard(slot);
      --session_.PlayState;
    }
    view_.SetActionVisible(session_.PlayState == ChoosingTwo);
  }
  // The raised slots, lowest first, whatever order they were raised in.
  std::size_t k = 0;
  // Only as many entries as there are raised cards are rewritten; the rest keep their earlier
  // values. SendToCrib runs only at ChoosingTwo, when both are fresh.
  for (int s = 0; s < 6 && k < session_.Discards.size(); ++s) {
    if (view_.IsHandCardRaised(s)) session_.Discards[k++] = static_cast<std::int16_t>(s);
  }
}

void GameFlow::ActionButtonClick() {
  switch (session_.PlayState) {
    case NoGame:
      // Any other state (choosing fewer than two, or counting) leaves the button without effect.
      view_.SetActionCaption("Send to Crib >>");
      NewGame();
      break;
    case ChoosingTwo:
      SendToCrib();
      break;
    case HandOver:
      NextHand();
      break;
    default:
      break;
  }
}

void GameFlow::SendToCrib() {
  session_.Starter = TopCard(session_.Deck);
  view_.ShowDeckCard(face(session_.Starter));
  for (int i = 0; i < 2; ++i) {
    const int slot = session_.Discards[i];
    const CardId c = session_.HandCards[slot];
    view_.ShowCribCard(2 + i, face(c));
    session_.CribCards[2 + i] = c;
    view_.ShowHandCard(slot, std::nullopt);
    // The slot is lowered so that the raised state does not carry into the next hand, where
    // HandCardClick and clearTable read it.
    view_.LowerHandCard(slot);
  }
  view_.SetActionVisible(false);
  view_.SetCountHandVisible(true);
  // Counting is what opens CountHand for hands 1..6.
  session_.PlayState = Counting;
}

void GameFlow::NextHand() {
  // The starter goes back under the hand number it was turned in, so it is returned before the
  // number moves on.
  ReturnStarter(session_.Deck, session_.HandNumber, session_.Starter);
  ++session_.HandNumber;
  DealHand();
  session_.PlayState = ChoosingNone;
  view_.SetActionCaption("Send to Crib >>");
}

void GameFlow::CountHand() {
  // Hands 1..6 are counted once their discards are in the crib; the final
  // hand as soon as it is dealt.
  const bool ready = finalHand() ? session_.PlayState >= ChoosingNone && session_.PlayState <= Counting
                                 : session_.PlayState == Counting;
  if (!ready) return;

  if (finalHand()) {
    for (int slot = 0; slot < 4; ++slot) session_.ScoreCards[slot] = session_.HandCards[slot];
  } else {
    // The four kept cards go in slot order, skipping the two discard slots; the starter goes in
    // slot 4.
    int next = 0;
    for (int slot = 0; slot < 6; ++slot) {
      if (slot != session_.Discards[0] && slot != session_.Discards[1]) {
        session_.ScoreCards[next++] = session_.HandCards[slot];
      }
    }
    session_.ScoreCards[4] = session_.Starter;
  }
  // The player's claim is taken before the true count is made or shown.
  session_.Claim = view_.AskClaim(kHandClaimLeft, kClaimTop);
  const HandCount count = ComputeHand(session_.ScoreCards, false, finalHand());
  const Settlement settled = SettleClaim(view_, session_.Claim, count.Total);
  view_.ShowScoreReport(count.Rows, count.Total, false, session_.Claim);
  view_.SetCountHandVisible(false);
  session_.CurrentHole = view_.PegPoints(settled.Pegged, settled.MugginsPoints);

  if (finalHand()) {
    // The score is the hole less one.
    view_.RecordHighScore(static_cast<std::int16_t>(session_.CurrentHole - 1));
    view_.SetActionCaption("New Game");
    view_.SetActionVisible(true);
    session_.PlayState = NoGame;
  } else {
    view_.ShowCribCard(0, face(session_.CribCards[0]));
    view_.ShowCribCard(1, face(session_.CribCards[1]));
    // The state stays Counting, which CountCrib requires.
    view_.SetCountCribVisible(true);
  }
}

void GameFlow::CountCrib() {
  if (session_.PlayState != Counting || finalHand()) return;
  for (int slot = 0; slot < 4; ++slot) session_.ScoreCards[slot] = session_.CribCards[slot];
  session_.ScoreCards[4] = session_.Starter;
  session_.Claim = view_.AskClaim(kCribClaimLeft, kClaimTop);
  const HandCount count = ComputeHand(session_.ScoreCards, true, false);
  const Settlement settled = SettleClaim(view_, session_.Claim, count.Total);
  view_.ShowScoreReport(count.Rows, count.Total, true, session_.Claim);
  view_.SetCountCribVisible(false);
  session_.CurrentHole = view_.PegPoints(settled.Pegged, settled.MugginsPoints);
  // HandOver makes the action button deal the next hand.
  view_.SetActionCaption("Next Hand");
  view_.SetActionVisible(true);
  session_.PlayState = HandOver;
}

}  // namespace vantrell
