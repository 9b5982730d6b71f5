// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games played as a player plays them: clicks on the cards and buttons of
// the main window, and every modal window answered as it opens.
#include <gtest/gtest.h>

#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <deque>

#include "ui/mainwindow.h"
#include "ui/placement.h"
#include "ui/twips.h"
#include "ordered_game_window.h"
#include "ui_test_support.h"

namespace vantrell {
namespace {

using ui_test::clickThrough;

// Answers whatever modal window is in front, the way a player would, and
// writes down what each showed.
class Player : public QObject {
 public:
  explicit Player(MainWindow& window) : window_(window) {
    connect(&timer_, &QTimer::timeout, this, [this] { answer(); });
    timer_.start(5);
  }

  std::deque<int> claims;         // claims to make; when none are left, the true count
  QString name = QStringLiteral("Zoë");
  std::vector<std::string> seen;  // one line per window answered
  std::vector<QPoint> claimCorners;

 private:
  void answer() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    const QString id = modal->objectName();
    if (id == QLatin1String("frmYourPtCount")) {
      const GameSession& s = window_.flow().Session();
      const bool crib = s.PlayState == Counting && !window_.findChild<QWidget*>(QStringLiteral("btnComputeHand"))->isVisible() &&
                        s.HandNumber != FinalHandNumber;
      int claim;
      if (!claims.empty()) {
        claim = claims.front();
        claims.pop_front();
      } else {
        claim = ComputeHand(s.ScoreCards, crib, s.HandNumber == FinalHandNumber).Total;
      }
      claimCorners.push_back(modal->frameGeometry().topLeft() - window_.frameGeometry().topLeft());
      seen.push_back("claim " + std::to_string(claim));
      QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("btnScore(%1)").arg(claim)), Qt::LeftButton);
    } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      seen.push_back("message " + box->windowTitle().toStdString() + ": " + box->text().toStdString());
      QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    } else if (id == QLatin1String("frmScores")) {
      seen.push_back("report " + modal->windowTitle().toStdString() + " total [" +
                     modal->findChild<QLabel*>(QStringLiteral("lblTotalPts"))->text().toStdString() + "] muggins [" +
                     modal->findChild<QLabel*>(QStringLiteral("lblMuggins"))->text().toStdString() + "]");
      QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
    } else if (id == QLatin1String("frmHiScoreName")) {
      seen.push_back("name");
      auto* box = modal->findChild<QLineEdit*>(QStringLiteral("txtName"));
      // Typed key by key; keyClicks takes only ASCII, so each key carries its text.
      for (QChar c : name) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
      }
      QTest::keyClick(box, Qt::Key_Return);
    } else if (id == QLatin1String("frmHiScores")) {
      std::string table = "table";
      for (int i = 0; i < 5; ++i) {
        table += " " + modal->findChild<QLabel*>(QStringLiteral("lblName(%1)").arg(i))->text().toStdString() + " " +
                 modal->findChild<QLabel*>(QStringLiteral("lblScore(%1)").arg(i))->text().toStdString();
      }
      seen.push_back(table);
      QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
    }
  }

  MainWindow& window_;
  QTimer timer_;
};

class WholeGame : public ui_test::OrderedGameTest {
 protected:
  QPoint at(int x, int y) { return window->centralWidget()->mapTo(window.get(), TwipsPoint(x, y)); }
  void click(const char* button) {
    auto* b = window->findChild<QPushButton*>(QString::fromLatin1(button));
    ASSERT_TRUE(b->isVisible()) << button;
    clickThrough(window.get(), b->mapTo(window.get(), b->rect().center()));
  }
  // The visible strip of a resting hand card (the last one is seen whole).
  void clickCard(int slot) { clickThrough(window.get(), at(240 + 600 * slot + 300, 6000)); }
  QString text(const char* label) { return window->findChild<QLabel*>(QString::fromLatin1(label))->text(); }
};

TEST_F(WholeGame, SevenHandsFromNewGameToTheHighScoreTable) {
  Player player(*window);
  // Hand one of an ordered pack: keep AC 3C 6C 8C (9 with the starter 9C) and
  // send 2C and 7C; the crib 4C 5C 2C 7C counts 6. Claim too few, then too many.
  player.claims = {6, 12};
  QTest::keyClick(window->windowHandle(), Qt::Key_F2);
  for (int hand = 1; hand <= 6; ++hand) {
    EXPECT_EQ(text("lblHandNum"), QString::number(7 - hand));
    clickCard(hand == 1 ? 4 : 0);
    clickCard(1);
    click("btnSendToCrib");
    click("btnComputeHand");
    click("btnComputeCrib");
    EXPECT_EQ(window->findChild<QPushButton*>(QStringLiteral("btnSendToCrib"))->text(), QStringLiteral("Next Hand"));
    click("btnSendToCrib");
  }
  EXPECT_EQ(text("lblHandNum"), QStringLiteral("0"));
  EXPECT_FALSE(window->findChild<QPushButton*>(QStringLiteral("btnSendToCrib"))->isVisible());
  click("btnComputeHand");

  ASSERT_GE(player.seen.size(), 6u);
  EXPECT_EQ(std::vector<std::string>(player.seen.begin(), player.seen.begin() + 6),
            (std::vector<std::string>{
                "claim 6",
                "message Muggins: There are a total of  9 points. The computer claims Muggins for  3 points.",
                "report Hand Score total [ 9 pts] muggins [ 3 pts]", "claim 12",
                "message Recount: You have chosen too many points, you receive no points for this hand.  The "
                "actual hand score is  6. The computer claims Muggins for the  6 points.",
                "report Crib Score total [ 6 pts] muggins [ 6 pts]"}));
  // The claim window's outer corner: 1000 and 6500 twips right of the main
  // window's, to the nearest pixel.
  EXPECT_EQ(player.claimCorners[0], QPoint(Px(1000), Px(1000)));
  EXPECT_EQ(player.claimCorners[1], QPoint(Px(6500), Px(1000)));
  // The final hand, AH 10H 6S 5D, counts 2; the game ends in the table.
  // Every count after the first two claimed right: the score is 78 (6 + 0 for
  // hand one, the true counts of the rest), which enters the default table at
  // the second place from the bottom.
  const int finalScore = text("lblScore").toInt();
  EXPECT_EQ(finalScore, 78);
  EXPECT_EQ(std::vector<std::string>(player.seen.end() - 4, player.seen.end()),
            (std::vector<std::string>{"claim 2", "report Hand Score total [ 2 pts] muggins [ 0 pts]", "name",
                                      "table Quillane 70 Zoë 78 Quillane 80 Quillane 90 Quillane 100"}));
  EXPECT_EQ(text("lblMuggins"), QStringLiteral("9"));
  auto* action = window->findChild<QPushButton*>(QStringLiteral("btnSendToCrib"));
  EXPECT_TRUE(action->isVisible());
  EXPECT_EQ(action->text(), QStringLiteral("New Game"));

  // The new entry is in the file at once, and comes back at the next start.
  {
    HighScoreTable stored = DefaultHighScores();
    LoadHighScores(stored, dir.filePath(QStringLiteral("scores.dat")));
    EXPECT_EQ(stored[1].Name, QStringLiteral("Zoë"));
  }
  window->close();
  MainWindowOptions options;
  options.scoresPath = dir.filePath(QStringLiteral("scores.dat"));
  MainWindow again(options);
  again.startUp();
  EXPECT_EQ(again.highScores()[1].Name, QStringLiteral("Zoë"));
  EXPECT_EQ(again.highScores()[1].Score, 78);
}

}  // namespace
}  // namespace vantrell
