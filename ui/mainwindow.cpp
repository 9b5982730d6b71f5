// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <utility>

#include "ui/aboutbox.h"
#include "ui/cardplace.h"
#include "ui/claimwindow.h"
#include "ui/controls.h"
#include "ui/cribframe.h"
#include "ui/helpkeys.h"
#include "ui/helpwindow.h"
#include "ui/highscorewindows.h"
#include "ui/narration.h"
#include "ui/pegpause.h"
#include "ui/placement.h"
#include "ui/scorereport.h"
#include "ui/twips.h"

namespace vantrell {

namespace {

// frmVantrellMain, below the peg board. The controls are made in this order;
// the board comes after them, and the buttons are raised above every picture.
const ControlSpec HandsLeftCaption = {
    .kind = ControlKind::Label, .name = "lblHandNoMsg", .left = 240, .top = 4200, .width = 975,
    .height = 375, .text = "Hands Left:", .points = 8.25,
    .alignment = Qt::AlignRight | Qt::AlignVCenter, .foreground = Black};
const ControlSpec HandsLeftBox = {
    .kind = ControlKind::Label, .name = "lblHandNum", .left = 1320, .top = 4200, .width = 375,
    .height = 375, .points = 8.25, .alignment = Qt::AlignCenter, .foreground = Black,
    .border = true};
const ControlSpec ScoreCaption = {
    .kind = ControlKind::Label, .name = "lblScoreMsg", .left = 1800, .top = 4200, .width = 615,
    .height = 375, .text = "Score:", .points = 8.25,
    .alignment = Qt::AlignRight | Qt::AlignVCenter, .foreground = Black};
const ControlSpec ScoreBox = {
    .kind = ControlKind::Label, .name = "lblScore", .left = 2520, .top = 4200, .width = 495,
    .height = 375, .points = 8.25, .alignment = Qt::AlignCenter, .foreground = Black,
    .border = true};
const ControlSpec MugginsCaption = {
    .kind = ControlKind::Label, .name = "lblMugginsMsg", .left = 3120, .top = 4200, .width = 735,
    .height = 375, .text = "Muggins:", .points = 8.25,
    .alignment = Qt::AlignRight | Qt::AlignVCenter, .foreground = Black};
const ControlSpec MugginsBox = {
    .kind = ControlKind::Label, .name = "lblMuggins", .left = 3960, .top = 4200, .width = 495,
    .height = 375, .points = 8.25, .alignment = Qt::AlignCenter, .foreground = Yellow,
    .border = true};

constexpr int kCardWidth = 1065, kCardHeight = 1440;
constexpr int kHandRestTop = 5520, kHandRaise = 300;
const ControlSpec DeckPlace = {.kind = ControlKind::Picture, .name = "imgDeck", .left = 4800,
                               .top = 4200, .width = kCardWidth, .height = kCardHeight};
// Hand place i stands at left 240 + 600 i, top kHandRestTop or raised above
// it; crib place i at 120 + 600 i, 240 within the frame. Each overlaps the one
// to its left.
const ControlSpec CribFrameDesign = {.kind = ControlKind::Frame, .name = "fraCrib", .left = 6360,
                                     .top = 5280, .width = 3135, .height = 1815,
                                     .text = "The Crib", .points = 8.25};

const ControlSpec ComputeHandButton = {
    .kind = ControlKind::Button, .name = "btnComputeHand", .left = 1080, .top = 4800,
    .width = 2295, .height = 495, .text = "Show Hand Points"};
const ControlSpec ComputeCribButton = {
    .kind = ControlKind::Button, .name = "btnComputeCrib", .left = 6840, .top = 4680,
    .width = 2295, .height = 495, .text = "Show Crib Points"};
const ControlSpec SendToCribButton = {
    .kind = ControlKind::Button, .name = "btnSendToCrib", .left = 4440, .top = 6120,
    .width = 1815, .height = 495, .text = "Send to Crib >>"};

}  // namespace

MainWindow::MainWindow(MainWindowOptions options)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      options_(std::move(options)),
      flow_(*this, options_.shuffle),
      highScores_(DefaultHighScores()) {
  setObjectName(QStringLiteral("frmVantrellMain"));
  SetHelpTopic(this, ContentsTopic);
  setFont(GameFont(8.25, false));

  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  client->setFixedSize(Px(9600), Px(7200));
  SetBackground(client, TableGreen);
  setCentralWidget(client);

  // The counters first: the peg board writes the score and Muggins labels.
  buildLowerPart(client);
  pegBoard_ = std::make_unique<PegBoard>(client, score_, muggins_,
                                         options_.pause ? options_.pause : PegPause(PauseInEventLoop));
  // The board lies beneath the lower part's widgets that overlap nothing of it,
  // and the buttons lie above every picture.
  for (QPushButton* b : {computeHand_, computeCrib_, sendToCrib_}) b->raise();
  buildMenus();
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

MainWindow::~MainWindow() = default;

void MainWindow::buildLowerPart(QWidget* client) {
  BuildLabel(client, HandsLeftCaption);
  handsLeft_ = BuildLabel(client, HandsLeftBox);
  BuildLabel(client, ScoreCaption);
  score_ = BuildLabel(client, ScoreBox);
  BuildLabel(client, MugginsCaption);
  muggins_ = BuildLabel(client, MugginsBox);
  handsLeft_->setAccessibleName(QStringLiteral("Hands left"));
  score_->setAccessibleName(QStringLiteral("Score"));
  muggins_->setAccessibleName(QStringLiteral("Muggins"));

  deck_ = new CardPlace(client, QString::fromLatin1(DeckPlace.name));
  deck_->setGeometry(DesignRect(DeckPlace));

  // Hand places overlap, each above the one to its left: made left to right.
  for (int i = 0; i < 6; ++i) {
    hand_[i] = new CardPlace(client, QStringLiteral("imgHand(%1)").arg(i), [this, i] { chooseCard(i); });
    handTopTwips_[i] = kHandRestTop;
    placeHandCard(i);
  }

  auto* cribFrame = new CribFrame(QString::fromUtf8(CribFrameDesign.text), client);
  cribFrame->setObjectName(QString::fromLatin1(CribFrameDesign.name));
  cribFrame->setGeometry(DesignRect(CribFrameDesign));
  cribFrame->setFont(GameFont(CribFrameDesign.points, CribFrameDesign.bold));
  for (int i = 0; i < 4; ++i) {
    crib_[i] = new CardPlace(cribFrame, QStringLiteral("imgCrib(%1)").arg(i));
    crib_[i]->setGeometry(TwipsRect(120 + 600 * i, 240, kCardWidth, kCardHeight));
  }

  computeHand_ = BuildButton(client, ComputeHandButton);
  computeCrib_ = BuildButton(client, ComputeCribButton);
  sendToCrib_ = BuildButton(client, SendToCribButton);
  for (QPushButton* b : {computeHand_, computeCrib_, sendToCrib_}) b->hide();
  setTabOrder(sendToCrib_, computeHand_);
  setTabOrder(computeHand_, computeCrib_);
  narrator_ = new Narrator(client, {sendToCrib_, computeHand_, computeCrib_});
  connect(sendToCrib_, &QPushButton::clicked, this, [this] { act([this] { flow_.ActionButtonClick(); }); });
  connect(computeHand_, &QPushButton::clicked, this, [this] { act([this] { flow_.CountHand(); }, true); });
  connect(computeCrib_, &QPushButton::clicked, this, [this] { act([this] { flow_.CountCrib(); }, true); });
}

void MainWindow::buildMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("mnuFile"));
  SetHelpTopic(file, FileMenuTopic);
  fileNew_ = file->addAction(QStringLiteral("&New"));
  fileNew_->setObjectName(QStringLiteral("fileNew"));
  fileNew_->setShortcut(Qt::Key_F2);
  fileNew_->setShortcutContext(Qt::WindowShortcut);
  connect(fileNew_, &QAction::triggered, this, [this] { act([this] { flow_.NewGame(); }); });
  QAction* fileHiScores = file->addAction(QStringLiteral("&High Scores..."));
  fileHiScores->setObjectName(QStringLiteral("fileHiScores"));
  connect(fileHiScores, &QAction::triggered, this, [this] { ShowHighScores(); });
  file->addSeparator()->setObjectName(QStringLiteral("fileSep"));
  QAction* fileExit = file->addAction(QStringLiteral("E&xit"));
  fileExit->setObjectName(QStringLiteral("fileExit"));
  connect(fileExit, &QAction::triggered, this, &QWidget::close);

  QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
  help->setObjectName(QStringLiteral("mnuHelp"));
  SetHelpTopic(help, HelpMenuTopic);
  QAction* howTo = help->addAction(QStringLiteral("&How to Play  F1"));
  howTo->setObjectName(QStringLiteral("helpHowTo"));
  connect(howTo, &QAction::triggered, this, [this] { howToPlay(); });
  help->addSeparator()->setObjectName(QStringLiteral("helpSep"));
  QAction* about = help->addAction(QStringLiteral("&About"));
  about->setObjectName(QStringLiteral("helpAbout"));
  connect(about, &QAction::triggered, this, [this] { showAbout(); });
  menuBar()->setFont(GameFont(8.25, false));
}

void MainWindow::startUp() {
  setWindowTitle(QStringLiteral("Vantrell"));
  CentreOnScreen(this);
  show();
  SetActionVisible(false);
  ShowDeckCard(CardBack);
  LoadHighScores();
  // The flow starts with no game in play.
}

void MainWindow::placeHandCard(int slot) {
  hand_[slot]->setGeometry(TwipsRect(240 + 600 * slot, handTopTwips_[slot], kCardWidth, kCardHeight));
  hand_[slot]->setRaised(handTopTwips_[slot] < kHandRestTop);
}

void MainWindow::ShowHandCard(int slot, Picture picture) { hand_.at(slot)->show(picture); }
void MainWindow::ShowCribCard(int slot, Picture picture) { crib_.at(slot)->show(picture); }
void MainWindow::ShowDeckCard(Picture picture) { deck_->show(picture); }

bool MainWindow::IsHandCardRaised(int slot) {
  return handTopTwips_.at(slot) == kHandRestTop - kHandRaise;
}

void MainWindow::RaiseHandCard(int slot) {
  handTopTwips_.at(slot) -= kHandRaise;
  placeHandCard(slot);
}

void MainWindow::LowerHandCard(int slot) {
  handTopTwips_.at(slot) += kHandRaise;
  placeHandCard(slot);
}

void MainWindow::SetActionCaption(const std::string& text) { sendToCrib_->setText(QString::fromStdString(text)); }
void MainWindow::SetActionVisible(bool visible) { sendToCrib_->setVisible(visible); }
void MainWindow::SetCountHandVisible(bool visible) { computeHand_->setVisible(visible); }
void MainWindow::SetCountCribVisible(bool visible) { computeCrib_->setVisible(visible); }
void MainWindow::ShowHandsLeft(std::int16_t count) {
  SetCounter(handsLeft_, QStringLiteral("Hands left"), QString::number(count));
}

void MainWindow::ShowMessage(const std::string& text, const std::string& title) {
  if (closing()) return;
  QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), QString::fromStdString(text),
                  QMessageBox::Ok, this);
  box.setObjectName(QStringLiteral("msgBox"));
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::WindowModal);
  // Window-modal makes the box a sheet, which Qt's own Wayland title bars
  // leave bare; off X11 it is a dialog again, still window-modal.
  if (QGuiApplication::platformName() != QLatin1String("xcb"))
    box.setWindowFlags((box.windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
  box.exec();
}

std::int16_t MainWindow::AskClaim(std::int16_t leftOffset, std::int16_t topOffset) {
  if (closing()) return 0;
  return vantrell::AskClaim(this, leftOffset, topOffset);
}

void MainWindow::ShowScoreReport(const ScoreRows& rows, std::int16_t total, bool crib, std::int16_t claim) {
  if (closing()) return;
  vantrell::ShowScoreReport(this, rows, total, crib, claim);
}

PegHole MainWindow::ResetPegBoard() { return pegBoard_->Reset(); }

PegHole MainWindow::PegPoints(std::int16_t points, std::int16_t muggins) {
  if (closing()) return flow_.Session().CurrentHole;
  PegHole arrived;
  {
    InputDiscarder discarder([this] { narrator_->say(QStringLiteral("The peg is moving.")); });
    pegging_ = true;
    arrived = pegBoard_->Peg(points, muggins);
    pegging_ = false;
  }
  // A close asked for during the move comes now that the peg has arrived.
  if (closeAfterPegging_) QTimer::singleShot(0, this, &QWidget::close);
  return arrived;
}

void MainWindow::RecordHighScore(std::int16_t score) {
  // Entered into a copy: a close while the name window is open drops it.
  HighScoreTable entered = highScores_;
  if (closing()) return;
  finalScore_ = score;
  // The name window opens before the action ends: it tells the game's end.
  const auto askName = [this] { return AskHighScoreName(this, takeNews()); };
  if (vantrell::RecordHighScore(entered, score, askName) && !closing()) {
    highScores_ = entered;
    // Kept at once as well as at shutdown, so a crash or a power cut cannot
    // take a new high score with it.
    SaveHighScores();
    ShowHighScores();
  }
}

void MainWindow::LoadHighScores() { vantrell::LoadHighScores(highScores_, options_.scoresPath); }
void MainWindow::SaveHighScores() { vantrell::SaveHighScores(highScores_, options_.scoresPath); }
void MainWindow::ShowHighScores() { vantrell::ShowHighScores(this, highScores_); }

void MainWindow::showAbout() { ShowAboutBox(this); }

void MainWindow::howToPlay() {
  // Queued, so it arrives once the menu has closed, as if pressed in the window.
  QCoreApplication::postEvent(this, new QKeyEvent(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier));
}

template <typename Action>
void MainWindow::act(Action action, bool count) {
  narrator_->begin(count);
  seen_ = tableView();
  counted_ = count;
  finalScore_.reset();
  action();
  if (closing()) return;
  narrator_->finish(takeNews());
}

QString MainWindow::takeNews() {
  const TableView now = tableView();
  QStringList news;
  if (!lead_.isEmpty()) news << std::exchange(lead_, QString());
  if (counted_) news << CountersSentence(now);
  news << TableNews(seen_, now);
  if (finalScore_) news << QStringLiteral("Game over. Your final score is %1.").arg(*finalScore_);
  counted_ = false;
  finalScore_.reset();
  seen_ = now;
  return news.join(QLatin1Char(' '));
}

TableView MainWindow::tableView() const {
  TableView table;
  for (std::size_t i = 0; i < hand_.size(); ++i) {
    table.hand[i] = hand_[i]->picture();
    table.raised[i] = hand_[i]->raised();
  }
  table.deck = deck_->picture();
  for (std::size_t i = 0; i < crib_.size(); ++i) table.crib[i] = crib_[i]->picture();
  table.score = score_->text();
  table.muggins = muggins_->text();
  table.handsLeft = handsLeft_->text();
  return table;
}

// A hand card chosen by its key or a click. What happened is told with the
// card's name: raised, lowered, or why it stayed where it was.
void MainWindow::chooseCard(int slot) {
  const bool wasRaised = IsHandCardRaised(slot);
  const bool twoRaised = flow_.Session().PlayState == ChoosingTwo;
  act([this, slot, wasRaised, twoRaised] {
    flow_.HandCardClick(slot);
    lead_ = PictureName(hand_[slot]->picture());
    if (IsHandCardRaised(slot) != wasRaised) {
      lead_ += wasRaised ? QStringLiteral(", lowered.") : QStringLiteral(", raised.");
    } else if (twoRaised && !wasRaised && hand_[slot]->picture()) {
      lead_ += QStringLiteral(" stays down: two cards are raised already.");
    } else {
      lead_ += QLatin1Char('.');
    }
  });
}

bool MainWindow::event(QEvent* event) {
  // F2 reaches the window as a key press rather than as a shortcut, so that
  // a screen reader hears the key like any other; the menu still shows it.
  if (event->type() == QEvent::ShortcutOverride) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_F2 && key->modifiers() == Qt::NoModifier) {
      event->accept();
      return true;
    }
  }
  return QMainWindow::event(event);
}

// The game's keys: 1 to 6 (the number pad's too) choose the hand cards, F2
// deals, and R reads the whole table aloud.
void MainWindow::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if (modifiers == Qt::NoModifier && !event->isAutoRepeat()) {
    if (key >= Qt::Key_1 && key <= Qt::Key_6) {
      chooseCard(key - Qt::Key_1);
      return;
    }
    if (key == Qt::Key_F2 && event->modifiers() == Qt::NoModifier) {
      fileNew_->trigger();
      return;
    }
    if (key == Qt::Key_R) {
      narrator_->say(ReadTable(tableView()));
      return;
    }
  }
  QMainWindow::keyPressEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (pegging_) {
    closeAfterPegging_ = true;
    event->ignore();
    return;
  }
  if (!saved_) {
    SaveHighScores();
    saved_ = true;
  }
  event->accept();
  // The help window has no parent; the program ends with this window.
  QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

}  // namespace vantrell
