// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/focusframe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

namespace vantrell {

FocusFrame::FocusFrame() {
  // An application-wide filter sees every widget's keys, mouse presses and paints.
  qApp->installEventFilter(this);
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
  // Picks up a focus that already exists when the frame is made.
  follow(QApplication::focusWidget());
}

FocusFrame::~FocusFrame() { qApp->removeEventFilter(this); }

// The old button repaints to lose the mark and the new one to gain it; a focused widget that is
// not a button leaves marked_ null, so nothing is marked.
void FocusFrame::follow(QWidget* focus) {
  if (marked_) marked_->update();
  marked_ = qobject_cast<QAbstractButton*>(focus);
  if (marked_) marked_->update();
}

void FocusFrame::setKeyboard(bool keyboard) {
  if (keyboard_ == keyboard) return;
  keyboard_ = keyboard;
  if (marked_) marked_->update();
}

bool FocusFrame::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride: {
      const int key = static_cast<QKeyEvent*>(event)->key();
      // A modifier key pressed on its own does not switch to keyboard mode.
      if (key != Qt::Key_Shift && key != Qt::Key_Control && key != Qt::Key_Alt && key != Qt::Key_Meta)
        setKeyboard(true);
      return false;
    }
    case QEvent::Shortcut:
      setKeyboard(true);
      return false;
    case QEvent::MouseButtonPress:
      setKeyboard(false);
      return false;
    case QEvent::Paint:
      break;
    default:
      return false;
  }
  // Only a Paint of the marked button, in keyboard mode, gets past here; every other Paint goes on
  // as usual.
  if (watched != marked_ || !keyboard_) return false;
  // The button paints itself first; the mark goes on top, inside its edge, in
  // the colour of its caption, which stands out on the face by design.
  auto* button = static_cast<QWidget*>(watched);
  // The button's own event() paints it now, and returning true stops a second paint over the mark.
  // For a 75 by 25 button the mark runs from (2, 2) to (73, 23).
  static_cast<QObject*>(button)->event(event);
  QPainter painter(button);
  painter.setPen(QPen(button->palette().color(QPalette::ButtonText), 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(button->rect()).adjusted(2, 2, -2, -2));
  return true;
}

}  // namespace vantrell
