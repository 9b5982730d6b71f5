#include "ui/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include "assets/pictures.h"
#include "ui/aboutbox.h"
#include "ui/buttonfocus.h"
#include "ui/claimwindow.h"
#include "ui/controls.h"
#include "ui/handkeys.h"
#include "ui/highscorewindows.h"
#include "ui/placement.h"
#include "ui/scorereport.h"
#include "ui/twips.h"

namespace vantrell {

// A place for one card picture, or for nothing, with the table showing
// through. A click anywhere in its box counts, whether it shows a card or not.
class CardPlace : public QLabel {
 public:
  CardPlace(QWidget* parent, const QString& name, std::function<void()> onClick = {})
      : QLabel(parent), onClick_(std::move(onClick)) {
    setObjectName(name);
    setAttribute(Qt::WA_TranslucentBackground);
    if (!onClick_) setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  void show(Picture picture) {
    picture_ = picture;
    if (picture) {
      setPixmap(PicturePixmap(picture));
    } else {
      clear();
    }
    describe();
  }
  void setRaised(bool raised) {
    raised_ = raised;
    describe();
  }
  Picture picture() const { return picture_; }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && onClick_) onClick_();
  }

 private:
  // What a screen reader says of the place: the card it shows, and whether
  // it stands raised for the crib.
  void describe() {
    QString text = !picture_ ? QStringLiteral("empty")
                   : *picture_ == CardBack
                       ? QStringLiteral("face-down card")
                       : QString::fromStdString(CardName(static_cast<CardId>(*picture_ - CardPicture(0))));
    if (raised_) text += QStringLiteral(", raised");
    setAccessibleName(text);
  }

  std::function<void()> onClick_;
  Picture picture_;
  bool raised_ = false;
};

namespace {

// The crib's frame: a black line round the crib with its caption set into the
// top edge, on the table's green.
class CribFrame : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int lineY = metrics.height() / 2;
    painter.setPen(QPen(Qt::black, 0));
    painter.drawRect(QRect(0, lineY, width() - 1, height() - 1 - lineY));
    const QRect caption(6, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
    painter.fillRect(caption, QColor(Bgr(TableGreen)));
    painter.drawText(caption, Qt::AlignCenter, title());
  }
};

constexpr int kCardWidth = 1065, kCardHeight = 1440;
constexpr int kHandRestTop = 5520, kHandRaise = 300;

// Swallows the player's input while the peg moves: the move is one straight
// sequence, and nothing may reach the game or its windows until it is over.
// The window system still gets its answers, because events keep flowing.
class InputBlocker : public QObject {
 public:
  InputBlocker() { qApp->installEventFilter(this); }
  ~InputBlocker() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::Shortcut:
      case QEvent::Wheel:
      case QEvent::ContextMenu:
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd:
      case QEvent::TabletPress:
      case QEvent::TabletRelease:
        return true;
      default:
        return false;
    }
  }
};

void pauseWithoutInput(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace

MainWindow::MainWindow(MainWindowOptions options)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      options_(std::move(options)),
      flow_(*this, options_.shuffle),
      highScores_(DefaultHighScores()) {
  setObjectName(QStringLiteral("frmVantrellMain"));
  setWindowIcon(ProgramIcon());
  setFont(GameFont(8.25, false));

  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  client->setFixedSize(Px(9600), Px(7200));
  SetBackground(client, TableGreen);
  setCentralWidget(client);

  // The counters first: the peg board writes the score and Muggins labels.
  buildLowerPart(client);
  pegBoard_ = std::make_unique<PegBoard>(client, score_, muggins_,
                                         options_.pause ? options_.pause : PegPause(pauseWithoutInput));
  // The board lies beneath the lower part's widgets that overlap nothing of it,
  // and the buttons lie above every picture.
  for (QPushButton* b : {computeHand_, computeCrib_, sendToCrib_}) b->raise();
  buildMenus();
  InstallHandKeys(this, [this](int slot) { flow_.HandCardClick(slot); });
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

MainWindow::~MainWindow() = default;

void MainWindow::buildLowerPart(QWidget* client) {
  const ControlSpec counters[] = {
      {ControlKind::Label, "lblHandNoMsg", 240, 4200, 975, 375, "Hands Left:", 8.25, true, Qt::AlignRight | Qt::AlignVCenter, Black, std::nullopt, false, false},
      {ControlKind::Label, "lblHandNum", 1320, 4200, 375, 375, "", 8.25, true, Qt::AlignCenter, Black, std::nullopt, true, false},
      {ControlKind::Label, "lblScoreMsg", 1800, 4200, 615, 375, "Score:", 8.25, true, Qt::AlignRight | Qt::AlignVCenter, Black, std::nullopt, false, false},
      {ControlKind::Label, "lblScore", 2520, 4200, 495, 375, "", 8.25, true, Qt::AlignCenter, Black, std::nullopt, true, false},
      {ControlKind::Label, "lblMugginsMsg", 3120, 4200, 735, 375, "Muggins:", 8.25, true, Qt::AlignRight | Qt::AlignVCenter, Black, std::nullopt, false, false},
      {ControlKind::Label, "lblMuggins", 3960, 4200, 495, 375, "", 8.25, true, Qt::AlignCenter, Yellow, std::nullopt, true, false},
  };
  for (const ControlSpec& design : counters) BuildControl(client, design);
  handsLeft_ = client->findChild<QLabel*>(QStringLiteral("lblHandNum"));
  score_ = client->findChild<QLabel*>(QStringLiteral("lblScore"));
  muggins_ = client->findChild<QLabel*>(QStringLiteral("lblMuggins"));
  handsLeft_->setAccessibleName(QStringLiteral("Hands left"));
  score_->setAccessibleName(QStringLiteral("Score"));
  muggins_->setAccessibleName(QStringLiteral("Muggins"));

  deck_ = new CardPlace(client, QStringLiteral("imgDeck"));
  deck_->setGeometry(TwipsRect(4800, 4200, kCardWidth, kCardHeight));

  // Hand places overlap, each above the one to its left: made left to right.
  for (int i = 0; i < 6; ++i) {
    hand_[i] = new CardPlace(client, QStringLiteral("imgHand(%1)").arg(i), [this, i] { flow_.HandCardClick(i); });
    handTopTwips_[i] = kHandRestTop;
    placeHandCard(i);
  }

  cribFrame_ = new CribFrame(QStringLiteral("The Crib"), client);
  cribFrame_->setObjectName(QStringLiteral("fraCrib"));
  cribFrame_->setGeometry(TwipsRect(6360, 5280, 3135, 1815));
  cribFrame_->setFont(GameFont(8.25, true));
  for (int i = 0; i < 4; ++i) {
    crib_[i] = new CardPlace(cribFrame_, QStringLiteral("imgCrib(%1)").arg(i));
    crib_[i]->setGeometry(TwipsRect(120 + 600 * i, 240, kCardWidth, kCardHeight));
  }

  const ControlSpec buttons[] = {
      {ControlKind::Button, "btnComputeHand", 1080, 4800, 2295, 495, "Show Hand Points"},
      {ControlKind::Button, "btnComputeCrib", 6840, 4680, 2295, 495, "Show Crib Points"},
      {ControlKind::Button, "btnSendToCrib", 4440, 6120, 1815, 495, "Send to Crib >>"},
  };
  computeHand_ = BuildButton(client, buttons[0]);
  computeCrib_ = BuildButton(client, buttons[1]);
  sendToCrib_ = BuildButton(client, buttons[2]);
  for (QPushButton* b : {computeHand_, computeCrib_, sendToCrib_}) b->hide();
  setTabOrder(sendToCrib_, computeHand_);
  setTabOrder(computeHand_, computeCrib_);
  KeepFocusOnVisibleButtons({sendToCrib_, computeHand_, computeCrib_});
  connect(sendToCrib_, &QPushButton::clicked, this, [this] { flow_.ActionButtonClick(); });
  connect(computeHand_, &QPushButton::clicked, this, [this] { flow_.CountHand(); });
  connect(computeCrib_, &QPushButton::clicked, this, [this] { flow_.CountCrib(); });
}

void MainWindow::buildMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("mnuFile"));
  QAction* fileNew = file->addAction(QStringLiteral("&New"));
  fileNew->setObjectName(QStringLiteral("fileNew"));
  fileNew->setShortcut(Qt::Key_F2);
  fileNew->setShortcutContext(Qt::WindowShortcut);
  connect(fileNew, &QAction::triggered, this, [this] { flow_.NewGame(); });
  QAction* fileHiScores = file->addAction(QStringLiteral("&High Scores..."));
  fileHiScores->setObjectName(QStringLiteral("fileHiScores"));
  connect(fileHiScores, &QAction::triggered, this, [this] { ShowHighScores(); });
  file->addSeparator()->setObjectName(QStringLiteral("fileSep"));
  QAction* fileExit = file->addAction(QStringLiteral("E&xit"));
  fileExit->setObjectName(QStringLiteral("fileExit"));
  connect(fileExit, &QAction::triggered, this, &QWidget::close);

  QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
  help->setObjectName(QStringLiteral("mnuHelp"));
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
  handsLeft_->setText(QString::number(count));
  handsLeft_->setAccessibleName(QStringLiteral("Hands left: %1").arg(count));
}

void MainWindow::ShowMessage(const std::string& text, const std::string& title) {
  if (closing()) return;
  QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), QString::fromStdString(text),
                  QMessageBox::Ok, this);
  box.setObjectName(QStringLiteral("msgBox"));
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::WindowModal);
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
  if (closing()) return pegBoard_->currentHole();
  PegHole arrived;
  {
    InputBlocker blocker;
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
  if (vantrell::RecordHighScore(entered, score, [this] { return AskHighScoreName(this); }) && !closing()) {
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
