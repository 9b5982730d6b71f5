// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A GameView that answers claims from a script and writes every call into a
// log, one line a call, so that a test can compare what the flow did, in order.

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/flow.h"

namespace vantrell::testing_support {

// Renders a Picture as the number it holds, or "none" when it holds nothing, so an emptied card
// slot shows up in the log as plainly as a filled one.
inline std::string pictureText(Picture p) { return p ? std::to_string(*p) : "none"; }

class RecordingView : public GameView {
 public:
  std::vector<std::string> log;
  std::deque<std::int16_t> claims;                   // answers to AskClaim, first first
  // Answers AskClaim once the scripted claims are used up; it claims 0 unless a test swaps in its
  // own function for endless or computed claims.
  std::function<std::int16_t()> claimWhenScriptEmpty = [] { return std::int16_t{0}; };
  // Raised state of each hand slot, kept so IsHandCardRaised reports what RaiseHandCard and
  // LowerHandCard last set; at() throws std::out_of_range for a slot outside 0 to 5.
  std::array<bool, 6> raised{};
  // Peg position that ResetPegBoard sets to 1 and PegPoints moves on through AdvancePeg.
  PegHole hole = 0;

  void ShowHandCard(int slot, Picture p) override { add("hand " + std::to_string(slot) + " " + pictureText(p)); }
  void ShowCribCard(int slot, Picture p) override { add("crib " + std::to_string(slot) + " " + pictureText(p)); }
  void ShowDeckCard(Picture p) override { add("deck " + pictureText(p)); }
  bool IsHandCardRaised(int slot) override { return raised.at(slot); }
  void RaiseHandCard(int slot) override { raised.at(slot) = true; add("raise " + std::to_string(slot)); }
  void LowerHandCard(int slot) override { raised.at(slot) = false; add("lower " + std::to_string(slot)); }
  void SetActionCaption(const std::string& t) override { add("caption " + t); }
  void SetActionVisible(bool v) override { add(std::string("action ") + (v ? "shown" : "hidden")); }
  void SetCountHandVisible(bool v) override { add(std::string("count hand ") + (v ? "shown" : "hidden")); }
  void SetCountCribVisible(bool v) override { add(std::string("count crib ") + (v ? "shown" : "hidden")); }
  void ShowHandsLeft(std::int16_t n) override { add("hands left " + std::to_string(n)); }
  void ShowMessage(const std::string& text, const std::string& title) override {
    add("message [" + title + "] " + text);
  }
  // Takes the front scripted claim, or asks claimWhenScriptEmpty when none are left, then logs the
  // position asked at and the answer given, so the log shows each claim in the order the flow made
  // it.
  std::int16_t AskClaim(std::int16_t left, std::int16_t top) override {
    std::int16_t claim;
    if (claims.empty()) {
      claim = claimWhenScriptEmpty();
    } else {
      claim = claims.front();
      claims.pop_front();
    }
    add("claim at " + std::to_string(left) + "," + std::to_string(top) + " -> " + std::to_string(claim));
    return claim;
  }
  void ShowScoreReport(const ScoreRows& rows, std::int16_t total, bool crib, std::int16_t claim) override {
    add("report " + std::string(crib ? "crib" : "hand") + " rows " + std::to_string(rows.size()) +
        " total " + std::to_string(total) + " claim " + std::to_string(claim));
  }
  // Puts the peg back at hole 1 and returns it, as the flow's next PegPoints starts from there.
  PegHole ResetPegBoard() override {
    hole = 1;
    add("reset peg");
    return hole;
  }
  // Moves the stored hole forward by the points alone; muggins only goes into the log and never
  // moves the peg.
  PegHole PegPoints(std::int16_t points, std::int16_t muggins) override {
    hole = AdvancePeg(hole, points);
    add("peg " + std::to_string(points) + " muggins " + std::to_string(muggins));
    return hole;
  }
  void RecordHighScore(std::int16_t score) override { add("high score " + std::to_string(score)); }

  // The log since the last call, and a fresh start for the next.
  std::vector<std::string> take() { return std::exchange(log, {}); }

 private:
  void add(std::string line) { log.push_back(std::move(line)); }
};

}  // namespace vantrell::testing_support
