// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen-reader user hears of the main window. A screen reader (Orca)
// speaks the object that has the focus: its name, role and description when
// the focus arrives, and later changes of its name or description; it drops
// changes of every other object. So the window tells each action's news, once
// the action has run, as a new description of the focused widget: the widget
// that had the focus, or the button that has just appeared and takes it, or,
// when no button is shown, a silent place on the table (it has no name and
// shows nothing).
//
// Where the focus has just moved, the news waits until the focus has settled
// there: a screen reader reads a widget that the focus reaches with the
// description it has then, and had it the news already, the news would be
// read again as a change. Orca 48 also keeps what it read of a widget for two
// seconds, so a widget always takes the focus with no description, and a
// button that comes back soon is not read with the news of its last time.
//
// A description is news of the moment: it is cleared when the focus leaves.
// A focused button that goes away lets the focus go without moving it, and
// what happens to the button meanwhile (a new caption) waits, unheard, until
// it shows again.

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <vector>

class QPushButton;
class QWidget;

namespace vantrell {

class Narrator : public QObject {
 public:
  // How long the focus stays on a widget before news is told through it.
  static constexpr int SettleMs = 300;

  // The silent place is made on `table`; `buttons` are the window's buttons,
  // in their Tab order.
  Narrator(QWidget* table, std::vector<QPushButton*> buttons);

  // An action begins; one that opens windows before its buttons change
  // (a count) moves the focus to the silent place first.
  void begin(bool opensWindows = false);
  // An action has run: the focus moves from a hidden button or the silent
  // place to the button shown, if any, and `news` is told.
  void finish(const QString& news);
  // Tells `text` through the focused widget.
  void say(const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void focus(QWidget* widget);
  void tellWhenSettled(QWidget* widget, const QString& text);
  void tellPending();
  bool resting(const QWidget* focus) const;

  QWidget* silent_;
  std::vector<QPushButton*> buttons_;
  QPointer<QWidget> described_;
  QPointer<QWidget> pendingWidget_;
  QString pendingText_;
  QTimer settle_;
  QPointer<QWidget> focused_;
  QElapsedTimer focusedSince_;
};

}  // namespace vantrell
