// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told: the accessibility events of a game, recorded
// as they leave the program, and the names and roles it can read.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>

#include "ordered_game_window.h"
#include "ui/announce.h"
#include "ui/claimwindow.h"
#include "ui/highscorewindows.h"
#include "ui/scorereport.h"

namespace vantrell {
namespace {

using ui_test::answerNextModal;
using ui_test::child;

// Headless, Qt hands accessibility events to no one, so these tests read what
// a screen reader reads; the events themselves are checked on a real desktop.
class AnnounceTest : public ui_test::OrderedGameTest {
 protected:
  void SetUp() override {
    InstallAnnouncer();  // its card places and claim window
    ui_test::OrderedGameTest::SetUp();
  }
  void TearDown() override { RemoveAnnouncer(); }
  QString name(const char* widget) { return accessible(widget)->text(QAccessible::Name); }
  QAccessibleInterface* accessible(const char* name) {
    return QAccessible::queryAccessibleInterface(child<QWidget>(window.get(), QString::fromLatin1(name)));
  }
};

TEST_F(AnnounceTest, EveryCardPlaceReadsItsCardAndARaisedCardIsSelected) {
  for (const char* place : {"imgHand(0)", "imgCrib(0)", "imgCrib(3)"}) {
    EXPECT_EQ(name(place), QStringLiteral("empty")) << place;
    EXPECT_EQ(accessible(place)->role(), QAccessible::Graphic) << place;
  }
  key(Qt::Key_F2);
  key(Qt::Key_2);
  EXPECT_EQ(name("imgHand(1)"), QStringLiteral("Two of Clubs, raised"));
  EXPECT_TRUE(accessible("imgHand(1)")->state().selected);
  EXPECT_TRUE(accessible("imgHand(1)")->state().selectable);
  EXPECT_FALSE(accessible("imgCrib(0)")->state().selectable);
}

// The move is for the eye: the holes, the score and the tally keep their
// names while the peg runs, and take the new ones when it has arrived.
TEST(AnnouncePeg, NamesChangeOnlyWhenThePegHasArrived) {
  QTemporaryDir dir;
  std::unique_ptr<MainWindow> window;
  std::vector<QString> heardDuringTheMove;
  window = ui_test::startOrderedGameWindow(dir, [&](int) {
    for (QWidget* w : window->findChildren<QWidget*>()) {
      const QString name = w->accessibleName();
      if (name.startsWith(QLatin1String("Peg at")) || name.startsWith(QLatin1String("Score")) ||
          name.startsWith(QLatin1String("Muggins")))
        heardDuringTheMove.push_back(name);
    }
  });
  window->ResetPegBoard();
  window->PegPoints(0, 0);
  window->PegPoints(2, 1);
  // At each of the two pauses, in the order the window made them.
  EXPECT_EQ(heardDuringTheMove, (std::vector<QString>{"Score: 0", "Muggins: 0", "Peg at 0",
                                                      "Score: 0", "Muggins: 0", "Peg at 0"}));
  const std::pair<const char*, const char*> after[] = {{"shpPeg(1)", "Hole 0"}, {"shpPeg(2)", "Hole 1"},
                                                       {"shpPeg(3)", "Peg at 2"}, {"lblScore", "Score: 2"},
                                                       {"lblMuggins", "Muggins: 1"}};
  for (const auto& [widget, heard] : after)
    EXPECT_EQ(window->findChild<QWidget*>(QString::fromLatin1(widget))->accessibleName(), QString::fromLatin1(heard))
        << widget;
}

TEST_F(AnnounceTest, TheClaimWindowIsAnAlertThatAsksItsQuestion) {
  answerNextModal([](QWidget* w) {
    QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(w);
    EXPECT_EQ(alert->role(), QAccessible::AlertMessage);
    EXPECT_EQ(alert->text(QAccessible::Name), QStringLiteral("Point Count"));
    // The question is read from its label, once: not again as a description.
    EXPECT_TRUE(alert->text(QAccessible::Description).isEmpty());
    bool asked = false;
    for (int i = 0; i < alert->childCount(); ++i)
      asked = asked || alert->child(i)->text(QAccessible::Name) == QStringLiteral("How many points do you count?");
    EXPECT_TRUE(asked);
    child<QPushButton>(w, QStringLiteral("btnScore(0)"))->click();
  });
  AskClaim(window.get(), 1000, 1000);
}

TEST_F(AnnounceTest, TheScoreReportReadsAsATableOfNamedCards) {
  // 5H 5D 5C JS with the starter 5S: four fives and nobs.
  const std::array<CardId, 5> cards{31, 18, 5, 50, 44};
  const HandCount count = ComputeHand(cards, false, false);
  answerNextModal([](QWidget* w) {
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(child<QTableWidget>(w, QStringLiteral("grdScores")));
    ASSERT_EQ(table->role(), QAccessible::Table);
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    // The first row is a fifteen of the first three fives.
    EXPECT_EQ(cells->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("Five of Hearts"));
    EXPECT_EQ(cells->cellAt(0, 2)->text(QAccessible::Name), QStringLiteral("Five of Clubs"));
    EXPECT_EQ(cells->cellAt(0, 3)->text(QAccessible::Name), QString());
    const auto name = [w](const char* label) {
      return QAccessible::queryAccessibleInterface(child<QLabel>(w, QString::fromLatin1(label)))->text(QAccessible::Name);
    };
    EXPECT_EQ(name("lblTotalPts"), QStringLiteral("Total: 29 pts"));
    EXPECT_EQ(name("lblMuggins"), QStringLiteral("Muggins: 1 pts"));
    child<QPushButton>(w, QStringLiteral("btnOK"))->click();
  });
  ShowScoreReport(window.get(), count.Rows, count.Total, false, 28);
}

TEST_F(AnnounceTest, TheNameBoxIsNamedByItsLabel) {
  answerNextModal([](QWidget* w) {
    auto* box = child<QLineEdit>(w, QStringLiteral("txtName"));
    QAccessibleInterface* edit = QAccessible::queryAccessibleInterface(box);
    EXPECT_EQ(edit->text(QAccessible::Name), QStringLiteral("Please enter your name:"));
    const auto labels = edit->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.front().first->object()->objectName(), QStringLiteral("lblName"));
    QTest::keyClick(box, Qt::Key_Return);
  });
  AskHighScoreName(window.get());
}

// Short labels and grid cells are passed over when a screen reader reads a
// window: the focused widget of each window tells them, in order.
TEST_F(AnnounceTest, EachWindowsFocusTellsWhatItsLabelsAndRowsShow) {
  const auto focusDescription = [this](const std::function<void()>& open) {
    QString told;
    answerNextModal([&told](QWidget* w) {
      told = w->focusWidget()->accessibleDescription();
      if (auto* ok = w->findChild<QPushButton*>(QStringLiteral("btnOK"))) ok->click();
    });
    open();
    return told;
  };
  // 5H 5D 5C JS with the starter 5S: fifteen rows, the grid has the focus.
  const HandCount best = ComputeHand({31, 18, 5, 50, 44}, false, false);
  const QString rows = focusDescription([&] { ShowScoreReport(window.get(), best.Rows, best.Total, false, 29); });
  EXPECT_TRUE(rows.startsWith(QStringLiteral("Fifteen, 2 pts: Five of Hearts, Five of Diamonds, Five of Clubs. "
                                             "Fifteen, 2 pts: Five of Hearts, Jack of Spades. ")))
      << rows.toStdString();
  EXPECT_TRUE(rows.endsWith(QStringLiteral(" Pair, 2 pts: Five of Clubs, Five of Spades. Nobs, 1 pt: Jack of Spades.")))
      << rows.toStdString();
  EXPECT_EQ(rows.count(QLatin1String("pt")), 15);
  // QC KD AS 2H with the starter 9C: nothing, and OK has the focus.
  const HandCount none = ComputeHand({12, 26, 40, 28, 9}, false, false);
  EXPECT_EQ(focusDescription([&] { ShowScoreReport(window.get(), none.Rows, none.Total, false, 0); }),
            QStringLiteral("Nothing scores."));
  EXPECT_EQ(focusDescription([&] { ShowHighScores(window.get(), DefaultHighScores()); }),
            QStringLiteral("Place 1: Quillane, 100. Place 2: Quillane, 90. Place 3: Quillane, 80. "
                           "Place 4: Quillane, 70. Place 5: Quillane, 60."));
  EXPECT_EQ(focusDescription([&] { AskHighScoreName(window.get(), QStringLiteral("Game over.")); }),
            QStringLiteral("Game over."));
}

// The arrival, the score and the tally are painted before the move returns,
// like each flash, and not left to whatever event comes next.
TEST_F(AnnounceTest, TheArrivalIsPaintedAtOnce) {
  // Each paint as the painted widget stood: its text, or whether it had the peg.
  struct PaintSpy : QObject {
    std::vector<std::pair<QString, QString>> painted;
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() != QEvent::Paint) return false;
      if (auto* label = qobject_cast<QLabel*>(watched)) {
        painted.emplace_back(watched->objectName(), label->text());
      } else {
        painted.emplace_back(watched->objectName(), static_cast<PegHoleWidget*>(watched)->hasPeg() ? "peg" : "");
      }
      return false;
    }
  } spy;
  window->ResetPegBoard();
  QCoreApplication::processEvents();
  for (const char* name : {"shpPeg(3)", "lblScore", "lblMuggins"})
    child<QWidget>(window.get(), QString::fromLatin1(name))->installEventFilter(&spy);
  window->PegPoints(2, 1);
  // The last paint of each shows it as it stands now: the arrival hole after
  // its flash, the new score and tally.
  for (const auto& [name, shown] : {std::pair<QString, QString>{"shpPeg(3)", "peg"}, {"lblScore", "2"}, {"lblMuggins", "1"}}) {
    const auto last = std::find_if(spy.painted.rbegin(), spy.painted.rend(), [&](const auto& p) { return p.first == name; });
    ASSERT_NE(last, spy.painted.rend()) << name.toStdString();
    EXPECT_EQ(last->second, shown) << name.toStdString();
  }
}

// An announcement still queued when the stage is removed runs after it; the
// stage installed again afterwards must hand events on, not to itself.
// (Headless, Qt sends no events, so the handlers are called as Qt would.)
TEST(AnnounceLifetime, ALateAnnouncementLeavesRemovalAndInstallBalanced) {
  static int delivered = 0;
  const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler([](QAccessibleEvent*) { ++delivered; });
  const auto handler = [] {
    const QAccessible::UpdateHandler current = QAccessible::installUpdateHandler(nullptr);
    QAccessible::installUpdateHandler(current);
    return current;
  };
  QLabel label;
  label.show();
  InstallAnnouncer();
  QAccessibleEvent renamed(&label, QAccessible::NameChanged);
  handler()(&renamed);  // told once the action has run
  RemoveAnnouncer();
  QCoreApplication::processEvents();  // which is after the removal
  InstallAnnouncer();
  delivered = 0;
  QAccessibleEvent focus(&label, QAccessible::Focus);
  handler()(&focus);
  EXPECT_EQ(delivered, 1);
  RemoveAnnouncer();
  QAccessible::installUpdateHandler(before);
}

// A window's descriptions are read with it when it opens; a change made
// before it shows is not sent, or a screen reader could read it twice.
TEST(AnnounceDescriptions, OnlyThoseOfShownWindowsAreSent) {
  static std::vector<QAccessible::Event> sent;
  sent.clear();
  const QAccessible::UpdateHandler before =
      QAccessible::installUpdateHandler([](QAccessibleEvent* e) { sent.push_back(e->type()); });
  InstallAnnouncer();
  const QAccessible::UpdateHandler stage = QAccessible::installUpdateHandler(nullptr);
  QAccessible::installUpdateHandler(stage);
  QDialog window;
  auto* ok = new QPushButton(QStringLiteral("OK"), &window);
  ok->setAccessibleDescription(QStringLiteral("Place 1: Kit, 108."));
  // Only description changes count here: Qt sends others of its own.
  const auto described = [] { return std::count(sent.begin(), sent.end(), QAccessible::DescriptionChanged); };
  QAccessibleEvent early(ok, QAccessible::DescriptionChanged);
  stage(&early);
  EXPECT_EQ(described(), 0);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  sent.clear();
  QAccessibleEvent later(ok, QAccessible::DescriptionChanged);
  stage(&later);
  EXPECT_EQ(described(), 1);
  RemoveAnnouncer();
  QAccessible::installUpdateHandler(before);
}

}  // namespace
}  // namespace vantrell
