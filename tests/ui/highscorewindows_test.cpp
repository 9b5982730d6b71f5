// SPDX-License-Identifier: GPL-3.0-or-later
// The name window and the table window, driven as a player would drive them.
#include "ui/highscorewindows.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <functional>

#include "ui_test_support.h"

namespace vantrell {
namespace {

using ui_test::answerNextModal;
using ui_test::child;
using ui_test::clickThrough;

// The yellow expected both as the name window's background and as the pixel beside each ruled line
// of the table window.
const QColor LightYellowRgb(255, 255, 128);

// Sends one typed character, whatever key would produce it.
void typeChar(QWidget* widget, QChar c) {
  // The event carries the character only as its text, with no key code, so characters that no key
  // on the test keyboard produces can still be sent; sendEvent delivers it straight to the widget,
  // without going through focus, and returns only after the widget has handled it, so the box can
  // be checked at once.
  QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
  QApplication::sendEvent(widget, &press);
  QApplication::sendEvent(widget, &release);
}

// One press and release per UTF-16 unit; an empty string sends nothing, which is how the paste
// cases start from an empty box.
void typeText(QWidget* widget, const QString& text) {
  for (QChar c : text) typeChar(widget, c);
}

// A real main window on the stack, named like the game's, that the windows under test take as
// their parent and centre themselves on.
class HighScoreWindowsTest : public testing::Test {
 protected:
  void SetUp() override {
    main_.setObjectName(QStringLiteral("frmVantrellMain"));
    main_.setCentralWidget(new QWidget);
    // Sets the client area, not the outer frame; the placement test moves it again case by case.
    placeMain(QRect(100, 100, 640, 480));
    main_.show();
    // The windows open over a shown main window, so it must be exposed before any of them is asked
    // for.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main_));
  }

  void placeMain(const QRect& rect) {
    main_.setGeometry(rect);
    // Lets the move and resize take effect before anything reads the main window's frame geometry.
    QApplication::processEvents();
  }

  // Opens the name window and runs `steps` in it; if they leave it open, OK
  // confirms it, so a failed check never leaves a modal window behind.
  QString askName(const std::function<void(QDialog*, QLineEdit*)>& steps) {
    // The answer is queued before the call below, which stays in the window's modal loop until the
    // window closes; `steps` runs while it is open.
    answerNextModal([steps](QWidget* window) {
      auto* dialog = qobject_cast<QDialog*>(window);
      auto* box = child<QLineEdit>(window, QStringLiteral("txtName"));
      // A missing window or box is recorded as a failure, but the window is still closed below.
      if (dialog && box) {
        steps(dialog, box);
      } else {
        ADD_FAILURE() << "the name window did not open";
      }
      // Runs after every `steps`, including ones that already closed the window, so the modal loop
      // always ends.
      closeIfOpen(window);
    });
    // The name as the window hands it back after it is confirmed.
    return AskHighScoreName(&main_);
  }

  void showTable(const HighScoreTable& table, const std::function<void(QDialog*)>& steps) {
    answerNextModal([steps](QWidget* window) {
      if (auto* dialog = qobject_cast<QDialog*>(window)) {
        steps(dialog);
      } else {
        ADD_FAILURE() << "the table window did not open";
      }
      closeIfOpen(window);
    });
    ShowHighScores(&main_, table);
  }

  // OK is clicked first, so the window closes its usual way; done(0) is only the fallback when
  // there is no OK or it left the window showing, and a window already hidden is left alone.
  static void closeIfOpen(QWidget* window) {
    if (!window->isVisible()) return;
    if (auto* ok = child<QPushButton>(window, QStringLiteral("btnOK"))) ok->click();
    if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible()) dialog->done(0);
  }

  // Nothing of a closed window is left over.
  void expectNoDialogLeft() {
    // findChildren searches the whole tree, so a closed window must be gone from the main window's
    // children by the time the call returns, not just hidden.
    EXPECT_TRUE(main_.findChildren<QDialog*>().isEmpty());
  }

  QMainWindow main_;
};

// ---- frmHiScoreName ----

struct ControlExpectation {
  // The object name the label is looked up by.
  const char* name;
  QRect rect;  // pixels, converted by hand from the twips of the design
  const char* text;
  // Point size, compared exactly with EXPECT_DOUBLE_EQ.
  double points;
  QColor colour;  // invalid: the system's
  Qt::Alignment horizontal;
};

// The label named in `e`, checked for its place, text, size, weight and
// alignment; null (and a failure) when the window has no such label.
QLabel* expectLabelAsDesigned(QWidget* window, const ControlExpectation& e) {
  // Colour and font family are not checked here: the table headings skip them and the name window
  // checks them itself.
  auto* label = window->findChild<QLabel*>(QString::fromLatin1(e.name));
  if (!label) {
    ADD_FAILURE() << "missing";
    return nullptr;
  }
  EXPECT_EQ(label->geometry(), e.rect);
  EXPECT_EQ(label->text(), QString::fromLatin1(e.text));
  EXPECT_DOUBLE_EQ(label->font().pointSizeF(), e.points);
  EXPECT_TRUE(label->font().bold());
  // The vertical bits are masked off so only the horizontal alignment is compared.
  EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, e.horizontal);
  return label;
}

TEST_F(HighScoreWindowsTest, NameWindowIsBuiltAsDesigned) {
  const ControlExpectation expected[] = {
      {"lblCongrats", QRect(8, 8, 257, 25), "CONGRATULATIONS!", 14.25, QColor(255, 0, 0), Qt::AlignHCenter},
      {"lblMsg", QRect(8, 40, 257, 25), "You have achieved a high score!", 9.75, QColor(0, 0, 255),
       Qt::AlignHCenter},
      {"lblName", QRect(8, 80, 153, 25), "Please enter your name:", 9.75, QColor(0, 0, 255), Qt::AlignLeft},
  };
  askName([&](QDialog* window, QLineEdit* box) {
    EXPECT_EQ(window->objectName(), QStringLiteral("frmHiScoreName"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("High Score"));
    EXPECT_EQ(window->size(), QSize(271, 147));
    // Window-modal blocks only its parent, the main window, rather than the whole application.
    EXPECT_EQ(window->windowModality(), Qt::WindowModal);
    EXPECT_EQ(window->parentWidget(), &main_);
    // Neither a close button nor a system menu is asked for, so the title bar offers no way to
    // close it.
    EXPECT_FALSE(window->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_EQ(window->palette().color(QPalette::Window), LightYellowRgb);

    for (const ControlExpectation& e : expected) {
      SCOPED_TRACE(e.name);
      QLabel* label = expectLabelAsDesigned(window, e);
      // A missing label has already failed; the rest are still checked.
      if (!label) continue;
      EXPECT_EQ(label->font().family(), QStringLiteral("Comic Sans MS"));
      EXPECT_EQ(label->palette().color(QPalette::WindowText), e.colour);
    }

    EXPECT_EQ(box->geometry(), QRect(8, 104, 153, 31));
    EXPECT_DOUBLE_EQ(box->font().pointSizeF(), 12.0);
    EXPECT_TRUE(box->font().bold());
    // The box keeps the system's base colour rather than the window's yellow.
    EXPECT_EQ(box->palette().color(QPalette::Base), QApplication::palette(box).color(QPalette::Base));
    auto* ok = child<QPushButton>(window, QStringLiteral("btnOK"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->geometry(), QRect(192, 104, 65, 33));
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    EXPECT_DOUBLE_EQ(ok->font().pointSizeF(), 9.75);
    EXPECT_TRUE(ok->font().bold());

    // The box has the focus; Tab leads to OK.
    EXPECT_EQ(window->focusWidget(), box);
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(window->focusWidget(), ok);
  });
}

TEST_F(HighScoreWindowsTest, TheBoxHoldsTenCharactersAtMost) {
  const QString name = askName([](QDialog*, QLineEdit* box) {
    // Eleven letters are typed; only the first ten are kept.
    QTest::keyClicks(box, QStringLiteral("ABCDEFGHIJK"));
    EXPECT_EQ(box->text(), QStringLiteral("ABCDEFGHIJ"));
    // Nor does typing in the middle of a full box push a character out.
    box->setCursorPosition(3);
    QTest::keyClicks(box, QStringLiteral("x"));
    EXPECT_EQ(box->text(), QStringLiteral("ABCDEFGHIJ"));
  });
  EXPECT_EQ(name, QStringLiteral("ABCDEFGHIJ"));
}

TEST_F(HighScoreWindowsTest, TheBoxRefusesWhatTheScoresFileCannotHold) {
  const char16_t refused[] = {
      u'"',     // would end a quoted name in the file
      0x0001,   // control characters, low and high
      0x001B,
      0x007F,
      0x0085,
      0x03A9,   // beyond one byte a character: omega, the euro sign
      0x20AC,
  };
  askName([&](QDialog*, QLineEdit* box) {
    // After each refused character both the text and the cursor must stand unchanged, which shows
    // nothing was inserted and then removed.
    typeText(box, QStringLiteral("ab"));
    for (char16_t c : refused) {
      // The trace shows the code point that failed as a number.
      SCOPED_TRACE(static_cast<int>(c));
      typeChar(box, QChar(c));
      EXPECT_EQ(box->text(), QStringLiteral("ab"));
      EXPECT_EQ(box->cursorPosition(), 2);
    }
  });

  // Letters of the Latin-1 range, blanks and other punctuation all go in.
  const QString accepted = QStringLiteral(u"Zo\u00EB O'N,\u00E9!");
  // The accepted name is exactly ten characters long, so it also sits at the length limit and must
  // come back whole.
  EXPECT_EQ(askName([&](QDialog*, QLineEdit* box) { typeText(box, accepted); }), accepted);
}

TEST_F(HighScoreWindowsTest, PastedTextIsCleanedAndCut) {
  struct Case {
    QString before;
    QString pasted;
    QString after;
  };
  // Worked cases: the quote, tab, CR and LF are dropped, giving "JoeB"; 13 characters are cut to
  // the first 10; with "Ann" already in the box only 7 pasted characters fit, so 3 + 7 = 10 gives
  // "AnnBarthol".
  const Case cases[] = {
      {"", "Jo\"e\tB\r\n", "JoeB"},
      {"", "Bartholomew Q", "Bartholome"},
      {"Ann", "Bartholomew", "AnnBarthol"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pasted.toStdString());
    // Both ways in: the clipboard, and the box's own insert.
    askName([&](QDialog*, QLineEdit* box) {
      typeText(box, c.before);
      QGuiApplication::clipboard()->setText(c.pasted);
      // Ctrl+V goes through the system clipboard; box->insert below is the programmatic way in,
      // and both must filter and cut alike.
      QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
      EXPECT_EQ(box->text(), c.after) << "by the clipboard";
      // Cleared between the two ways so each starts from the same `before`.
      box->clear();
      typeText(box, c.before);
      box->insert(c.pasted);
      EXPECT_EQ(box->text(), c.after) << "by insert";
    });
  }
}

TEST_F(HighScoreWindowsTest, EnterAndOkConfirmTheName) {
  struct Way {
    const char* what;
    std::function<void(QDialog*, QLineEdit*)> confirm;
  };
  // Five ways to confirm, each tried with a typed name and with an empty one.
  const Way ways[] = {
      {"Enter in the box", [](QDialog*, QLineEdit* box) { QTest::keyClick(box, Qt::Key_Return); }},
      {"keypad Enter in the box",
       [](QDialog*, QLineEdit* box) { QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier); }},
      {"a click on OK",
       [](QDialog* window, QLineEdit*) {
         auto* ok = child<QPushButton>(window, QStringLiteral("btnOK"));
         clickThrough(window, ok->geometry().center());
       }},
      {"Enter on OK",
       [](QDialog* window, QLineEdit* box) {
         QTest::keyClick(box, Qt::Key_Tab);
         QTest::keyClick(window->focusWidget(), Qt::Key_Return);
       }},
      {"space on OK",
       [](QDialog* window, QLineEdit* box) {
         QTest::keyClick(box, Qt::Key_Tab);
         QTest::keyClick(window->focusWidget(), Qt::Key_Space);
       }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.what);
    // An empty name is confirmed as it stands; the window does not refuse it.
    for (const QString& typed : {QStringLiteral("Ann Lee"), QString()}) {
      bool closed = false;
      const QString name = askName([&](QDialog* window, QLineEdit* box) {
        QTest::keyClicks(box, typed);
        way.confirm(window, box);
        // Visibility is read inside the answer, straight after confirming, while the call under
        // test has not yet returned.
        closed = !window->isVisible();
      });
      EXPECT_TRUE(closed);
      EXPECT_EQ(name, typed);
      expectNoDialogLeft();
    }
  }
}

TEST_F(HighScoreWindowsTest, EscapeAndTheWindowManagersCloseDoNothing) {
  const QString name = askName([](QDialog* window, QLineEdit* box) {
    QTest::keyClicks(box, QStringLiteral("Bo"));
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
    // Escape goes to the box and then to the window itself; close() returning false shows that the
    // close request is refused.
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(box->text(), QStringLiteral("Bo"));
  });
  EXPECT_EQ(name, QStringLiteral("Bo"));
}

TEST_F(HighScoreWindowsTest, EveryOpeningStartsEmptyAndFocused) {
  // Two openings in a row: the second must start empty although the first typed "Abc", so nothing
  // carries over from one opening to the next.
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    askName([](QDialog* window, QLineEdit* box) {
      EXPECT_TRUE(box->text().isEmpty());
      // The box is the window's focus, whenever the window system activates it.
      EXPECT_EQ(window->focusWidget(), box);
      QTest::keyClicks(box, QStringLiteral("Abc"));
    });
    expectNoDialogLeft();
  }
}

// ---- frmHiScores ----

TEST_F(HighScoreWindowsTest, TableWindowIsBuiltAsDesigned) {
  struct LineExpectation {
    const char* name;
    QRect rect;  // both ends of the line drawn
  };
  // Each line is one pixel wide or one pixel high: four for the outer border, Line5 between the
  // name and score columns, and Line6 to Line9 between the rows.
  const LineExpectation lines[] = {
      {"Line1", QRect(16, 40, 1, 209)},   {"Line2", QRect(16, 40, 193, 1)},
      {"Line3", QRect(16, 248, 193, 1)},  {"Line4", QRect(208, 40, 1, 209)},
      {"Line5", QRect(144, 40, 1, 209)},  {"Line6", QRect(16, 88, 193, 1)},
      {"Line7", QRect(16, 128, 193, 1)},  {"Line8", QRect(16, 168, 193, 1)},
      {"Line9", QRect(16, 208, 193, 1)},
  };
  const ControlExpectation headings[] = {
      {"lblNameLbl", QRect(56, 16, 41, 17), "Name", 9.75, Qt::black, Qt::AlignHCenter},
      {"lblScoreLbl", QRect(152, 16, 49, 17), "Score", 9.75, Qt::black, Qt::AlignHCenter},
  };
  showTable(DefaultHighScores(), [&](QDialog* window) {
    EXPECT_EQ(window->objectName(), QStringLiteral("frmHiScores"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("High Scores"));
    EXPECT_EQ(window->size(), QSize(225, 306));
    EXPECT_EQ(window->windowModality(), Qt::WindowModal);
    EXPECT_EQ(window->parentWidget(), &main_);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowCloseButtonHint);

    // The grab renders the window into an image, so line colours can be read without looking at
    // the screen.
    const QImage shot = window->grab().toImage();
    for (const LineExpectation& e : lines) {
      SCOPED_TRACE(e.name);
      auto* line = child(window, QString::fromLatin1(e.name));
      if (!line) {
        ADD_FAILURE() << "missing";
        continue;
      }
      EXPECT_EQ(line->geometry(), e.rect);
      // Drawn black on the yellow, one pixel wide.
      const QPoint mid = e.rect.center();
      EXPECT_EQ(QColor(shot.pixel(mid)), QColor(Qt::black));
      // The pixel right of a vertical line, or below a horizontal one, must be the background,
      // which shows the line is one pixel thick.
      const QPoint beside = e.rect.width() == 1 ? mid + QPoint(1, 0) : mid + QPoint(0, 1);
      EXPECT_EQ(QColor(shot.pixel(beside)), LightYellowRgb);
    }
    for (const ControlExpectation& e : headings) {
      SCOPED_TRACE(e.name);
      expectLabelAsDesigned(window, e);
    }
    for (int i = 0; i < 5; ++i) {
      SCOPED_TRACE(i);
      auto* name = child<QLabel>(window, QStringLiteral("lblName(%1)").arg(i));
      auto* score = child<QLabel>(window, QStringLiteral("lblScore(%1)").arg(i));
      if (!name || !score) {
        ADD_FAILURE() << "missing";
        continue;
      }
      // Rows are 600 twips (40 pixels) apart, counting up from the bottom: i = 0 gives 3240 / 15 =
      // 216 and i = 4 gives 840 / 15 = 56.
      const int top = (3240 - 600 * i) / 15;
      EXPECT_EQ(name->geometry(), QRect(24, top, 105, 25));
      EXPECT_EQ(score->geometry(), QRect(152, top, 41, 25));
      for (QLabel* label : {name, score}) {
        EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 12.0);
        EXPECT_TRUE(label->font().bold());
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::black));
      }
      EXPECT_EQ(name->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
      EXPECT_EQ(score->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    }

    auto* ok = child<QPushButton>(window, QStringLiteral("btnOK"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->geometry(), QRect(72, 264, 81, 33));
    EXPECT_DOUBLE_EQ(ok->font().pointSizeF(), 12.0);
    // OK is the only control that takes the focus.
    for (QWidget* w : window->findChildren<QWidget*>()) {
      if (w != ok) {
        EXPECT_EQ(w->focusPolicy(), Qt::NoFocus) << w->objectName().toStdString();
      }
    }
    EXPECT_EQ(window->focusWidget(), ok);
  });
}

TEST_F(HighScoreWindowsTest, TableShowsEachEntryWithTheHighestOnTop) {
  HighScoreTable table;
  // An empty name with zero, text that looks like markup, a tie at 80 and the highest score last:
  // each label must show its own entry as given, with no sorting.
  table[0] = {QStringLiteral(""), 0};
  table[1] = {QStringLiteral("<b>x"), 61};
  table[2] = {QStringLiteral("Ann Lee"), 80};
  table[3] = {QStringLiteral(u"Zo\u00EB &amp; Co"), 80};
  table[4] = {QStringLiteral("Quillane"), 121};
  const char* scoreTexts[] = {"0", "61", "80", "80", "121"};

  showTable(table, [&](QDialog* window) {
    for (int i = 0; i < 5; ++i) {
      SCOPED_TRACE(i);
      auto* name = child<QLabel>(window, QStringLiteral("lblName(%1)").arg(i));
      auto* score = child<QLabel>(window, QStringLiteral("lblScore(%1)").arg(i));
      if (!name || !score) {
        ADD_FAILURE() << "missing";
        continue;
      }
      EXPECT_EQ(name->text(), table[i].Name);
      // Plain text, so neither "<b>" nor "&amp;" is interpreted.
      EXPECT_EQ(name->textFormat(), Qt::PlainText);  // "<b>x" shows as typed
      EXPECT_EQ(score->text(), QString::fromLatin1(scoreTexts[i]));
    }
    // Entry 4 in the top row, just under the top edge; entry 0 in the bottom row.
    auto* top = child<QLabel>(window, QStringLiteral("lblName(4)"));
    auto* bottom = child<QLabel>(window, QStringLiteral("lblName(0)"));
    ASSERT_TRUE(top && bottom);
    // These match the formula in the layout test: entry 4 at 56, entry 0 at 216.
    EXPECT_EQ(top->y(), 56);
    EXPECT_EQ(bottom->y(), 216);
  });
}

TEST_F(HighScoreWindowsTest, OnlyOkClosesTheTable) {
  bool closed = false;
  showTable(DefaultHighScores(), [&](QDialog* window) {
    // Escape and a close request both leave the table open; only the click on OK below closes it.
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    auto* ok = child<QPushButton>(window, QStringLiteral("btnOK"));
    ASSERT_NE(ok, nullptr);
    clickThrough(window, ok->geometry().center());
    closed = !window->isVisible();
  });
  EXPECT_TRUE(closed);
  expectNoDialogLeft();
}

// ---- placement of both windows ----

TEST_F(HighScoreWindowsTest, BothWindowsOpenCentredOverTheMainWindow) {
  // Worked by hand in twips (15 to a pixel). Both windows wear the same frame,
  // so the difference of outer sizes is that of the client sizes: name window
  // 4065 x 2205, table window 3375 x 4590. Half of it, toward zero, is the
  // offset from the main window's outer corner, to the nearest pixel.
  struct Case {
    const char* what;
    bool nameWindow;
    // The client size the main window is given; the offsets in the cases are worked from it at 15
    // twips to a pixel.
    QSize mainClient;
    QPoint offset;
  };
  // The client sizes of the two windows come from their layouts, 271 x 147 and 225 x 306 pixels,
  // times 15.
  const Case cases[] = {
      // 9600 - 4065 = 5535 -> 2767 -> 184.47; 7200 - 2205 = 4995 -> 2497 -> 166.47
      {"name window, odd differences", true, QSize(640, 480), QPoint(184, 166)},
      // 3000 - 4065 = -1065 -> -532 -> -35.47; 1500 - 2205 = -705 -> -352 -> -23.47
      {"name window, main window smaller", true, QSize(200, 100), QPoint(-35, -23)},
      // 9615 - 4065 = 5550 -> 2775 -> 185; 7215 - 2205 = 5010 -> 2505 -> 167
      {"name window, even differences", true, QSize(641, 481), QPoint(185, 167)},
      // 9615 - 3375 = 6240 -> 3120 -> 208; 7215 - 4590 = 2625 -> 1312 -> 87.47
      {"table window", false, QSize(641, 481), QPoint(208, 87)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    placeMain(QRect(QPoint(300, 200), c.mainClient));
    // If the window system would not grant the size, the worked numbers do not apply, so the case
    // stops here.
    ASSERT_EQ(main_.size(), c.mainClient);
    const QRect mainFrame = main_.frameGeometry();
    QRect frame;
    QMargins margins;
    // The margins are the frame's thickness on each side: outer frame against client geometry.
    auto record = [&](QDialog* window) {
      frame = window->frameGeometry();
      const QRect inner = window->geometry();
      margins = QMargins(inner.left() - frame.left(), inner.top() - frame.top(),
                         frame.right() - inner.right(), frame.bottom() - inner.bottom());
    };
    if (c.nameWindow) {
      askName([&](QDialog* window, QLineEdit*) { record(window); });
    } else {
      showTable(DefaultHighScores(), record);
    }
    const QRect mainInner = main_.geometry();
    // The dialogs' frame must match the main window's, which is what lets the outer-size
    // difference be computed from client sizes alone.
    EXPECT_EQ(margins, QMargins(mainInner.left() - mainFrame.left(), mainInner.top() - mainFrame.top(),
                                mainFrame.right() - mainInner.right(),
                                mainFrame.bottom() - mainInner.bottom()));
    // Compared corner to corner on the outer frames, in pixels, with the offsets worked out in the
    // cases above.
    EXPECT_EQ(frame.topLeft() - mainFrame.topLeft(), c.offset);
  }
}

}  // namespace
}  // namespace vantrell
