// SPDX-License-Identifier: GPL-3.0-or-later
// The program ends while the final count waits in one of its windows: the
// game in progress is dropped, and the table that stood when the close came
// is the one written.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>

#include "ordered_game_window.h"

namespace vantrell {
namespace {

// Plays the ordered game's first six hands through the flow, claiming 0
// every time; in the final hand it claims `finalClaim` and, when the window
// named `closeIn` opens, closes the main window as a termination signal does.
class Closer : public QObject {
 public:
  Closer(MainWindow& window, QString closeIn, int finalClaim)
      : window_(window), closeIn_(std::move(closeIn)), finalClaim_(finalClaim) {
    connect(&timer_, &QTimer::timeout, this, [this] { answer(); });
    timer_.start(5);
  }
  QStringList openedAfterClose;

 private:
  void answer() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    const QString id = qobject_cast<QMessageBox*>(modal) ? QStringLiteral("message") : modal->objectName();
    if (closed_) {
      if (modal != openAtClose_) openedAfterClose << id;
      return;
    }
    const bool finalHand = window_.flow().Session().HandNumber == FinalHandNumber;
    if (finalHand && id == closeIn_) {
      closed_ = true;
      openAtClose_ = modal;
      window_.close();
      return;
    }
    if (id == QLatin1String("frmYourPtCount")) {
      modal->findChild<QPushButton*>(QStringLiteral("btnScore(%1)").arg(finalHand ? finalClaim_ : 0))->click();
    } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      box->button(QMessageBox::Ok)->click();
    } else {
      modal->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    }
  }

  MainWindow& window_;
  QString closeIn_;
  int finalClaim_;
  bool closed_ = false;
  QWidget* openAtClose_ = nullptr;
  QTimer timer_;
};

// Each case starts a window of its own.
class ShutdownTest : public testing::Test {
 protected:
  QTemporaryDir dir;
  std::unique_ptr<MainWindow> window;
};

TEST_F(ShutdownTest, ClosingDuringTheFinalCountDropsTheGameAndKeepsTheTable) {
  // Any final score beats this table, so the name window would open too.
  const QString before = QStringLiteral("A\r\n-5 \r\nB\r\n-4 \r\nC\r\n-3 \r\nD\r\n-2 \r\nE\r\n-1 \r\n");
  const QString path = dir.filePath(QStringLiteral("scores.dat"));
  const struct {
    const char* closeIn;
    int finalClaim;  // the final hand, AH 10H 6S 5D, counts 2
  } cases[] = {{"frmYourPtCount", 2}, {"message", 29}, {"frmScores", 2}, {"frmHiScoreName", 2}};
  for (const auto& c : cases) {
    {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write(before.toLatin1());
    }
    window = ui_test::startOrderedGameWindow(dir);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    GameFlow& flow = window->flow();
    Closer closer(*window, QString::fromLatin1(c.closeIn), c.finalClaim);
    flow.NewGame();
    for (int hand = 1; hand <= 6; ++hand) {
      flow.HandCardClick(0);
      flow.HandCardClick(1);
      flow.ActionButtonClick();
      flow.CountHand();
      flow.CountCrib();
      flow.ActionButtonClick();
    }
    ASSERT_EQ(flow.Session().HandNumber, FinalHandNumber);

    // As in the program: the final count runs from the event loop, and the
    // close ends it.
    QElapsedTimer clock;
    clock.start();
    QTimer::singleShot(0, window.get(), [&flow] { flow.CountHand(); });
    QApplication::exec();
    EXPECT_LT(clock.elapsed(), 1000) << c.closeIn;

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(file.readAll()), before) << c.closeIn;
    EXPECT_TRUE(closer.openedAfterClose.isEmpty()) << c.closeIn << ": " << closer.openedAfterClose.join(' ').toStdString();
  }
}

}  // namespace
}  // namespace vantrell
