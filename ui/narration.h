// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen-reader user hears of the main window. A screen reader (Orca)
// speaks the object that has the focus: its name, role and description when
// the focus arrives, and later changes of its name or description; it drops
// changes of every other object. So the window tells its news through the
// focus:
// - an action's news is told once the action has run, through the focused
//   widget; when a button has just appeared and takes the focus, the news
//   goes with the button as its description, read with it when the focus
//   arrives. Only when the focus rested on the table all along is the news
//   told there first: a screen reader skips a focus change that a newer one
//   follows at once, and whatever the skipped widget says is lost;
// - when the focused button goes away, the focus rests on the table (the
//   client area, which has no name and says nothing itself) until a button
//   appears, which then takes it; nothing about a hidden button is heard;
// - a description is news of the moment: it is cleared when the focus leaves.

#include <QObject>
#include <QPointer>
#include <QString>
#include <vector>

class QPushButton;
class QWidget;

namespace vantrell {

class Narrator : public QObject {
 public:
  // `table` holds the focus while no button is shown; `buttons` are the
  // window's buttons, in their Tab order.
  Narrator(QWidget* table, std::vector<QPushButton*> buttons);

  // An action begins.
  void begin();
  // An action has run: the focus moves from the table or a hidden button to
  // the button shown, if any, and `news` is told.
  void finish(const QString& news);
  // Tells `text` now through the focused widget; the focus stays where it is.
  void say(const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void describe(QWidget* widget, const QString& text);
  bool resting(const QWidget* focus) const;

  QWidget* table_;
  std::vector<QPushButton*> buttons_;
  QPointer<QWidget> described_;
  QPointer<QWidget> focusAtBegin_;
};

}  // namespace vantrell
