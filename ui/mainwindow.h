// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window, frmVantrellMain: the peg board above, the hand, the pack,
// the crib, three buttons and three counters below, and the File and Help
// menus. It holds no game logic: clicks go to the game flow, and the flow
// drives the window through the GameView operations.

#include <QMainWindow>
#include <array>
#include <memory>
#include <optional>

#include "game/flow.h"
#include "scores/highscores.h"
#include "ui/pegboard.h"
#include "ui/tablenews.h"

class QLabel;
class QPushButton;
class QAction;
class QMenu;

namespace vantrell {

class CardPlace;
class Narrator;

struct MainWindowOptions {
  PegPause pause;              // none: 100 ms pauses that take no input meanwhile
  UniformSource shuffle;       // none: a generator seeded from the clock at each shuffle
  QString scoresPath = QString::fromLatin1(ScoresFileName);
};

class MainWindow : public QMainWindow, public GameView {
 public:
  explicit MainWindow(MainWindowOptions options = {});
  ~MainWindow() override;

  // The start-up sequence: caption, centred on the screen, shown, then the
  // pack's card back and the high scores.
  void startUp();

  GameFlow& flow() { return flow_; }
  const HighScoreTable& highScores() const { return highScores_; }
  PegBoard& pegBoard() { return *pegBoard_; }

  // GameView
  void ShowHandCard(int slot, Picture picture) override;
  void ShowCribCard(int slot, Picture picture) override;
  void ShowDeckCard(Picture picture) override;
  bool IsHandCardRaised(int slot) override;
  void RaiseHandCard(int slot) override;
  void LowerHandCard(int slot) override;
  void SetActionCaption(const std::string& text) override;
  void SetActionVisible(bool visible) override;
  void SetCountHandVisible(bool visible) override;
  void SetCountCribVisible(bool visible) override;
  void ShowHandsLeft(std::int16_t count) override;
  void ShowMessage(const std::string& text, const std::string& title) override;
  std::int16_t AskClaim(std::int16_t leftOffset, std::int16_t topOffset) override;
  void ShowScoreReport(const ScoreRows& rows, std::int16_t total, bool crib, std::int16_t claim) override;
  PegHole ResetPegBoard() override;
  PegHole PegPoints(std::int16_t points, std::int16_t muggins) override;
  void RecordHighScore(std::int16_t score) override;

  // The high-score hooks.
  void LoadHighScores();
  void SaveHighScores();
  void ShowHighScores();

  void showAbout();
  void howToPlay();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void buildLowerPart(QWidget* client);
  void buildMenus();
  void placeHandCard(int slot);
  // Runs one of the player's actions, then tells a screen-reader user what
  // it changed; a count also tells the counters once the peg has arrived.
  template <typename Action>
  void act(Action action, bool count = false);
  void chooseCard(int slot);
  TableView tableView() const;
  // The news since the action began, or since the news was last taken.
  QString takeNews();
  // Once the window is closing, the game in play is dropped: the flow may run
  // on to the end of its step, but opens no window and touches no score.
  bool closing() const { return saved_ || closeAfterPegging_; }

  MainWindowOptions options_;
  GameFlow flow_;
  HighScoreTable highScores_;
  std::unique_ptr<PegBoard> pegBoard_;
  std::array<CardPlace*, 6> hand_{};
  std::array<int, 6> handTopTwips_{};
  std::array<CardPlace*, 4> crib_{};
  CardPlace* deck_ = nullptr;
  QPushButton* sendToCrib_ = nullptr;
  QPushButton* computeHand_ = nullptr;
  QPushButton* computeCrib_ = nullptr;
  QLabel* handsLeft_ = nullptr;
  QLabel* score_ = nullptr;
  QLabel* muggins_ = nullptr;
  QAction* fileNew_ = nullptr;
  Narrator* narrator_ = nullptr;
  TableView seen_;
  QString lead_;
  bool counted_ = false;
  std::optional<std::int16_t> finalScore_;
  bool pegging_ = false;
  bool closeAfterPegging_ = false;
  bool saved_ = false;
};

}  // namespace vantrell
