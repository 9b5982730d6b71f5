// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pegpause.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <utility>

namespace vantrell {

// Runs a local event loop until a single-shot timer quits it, so paints and window-system events
// keep being handled during the wait.
void PauseInEventLoop(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
}

InputDiscarder::InputDiscarder(std::function<void()> onKey) : onKey_(std::move(onKey)) {
  // Filtering on the application sees every object's events before they are delivered.
  qApp->installEventFilter(this);
}
InputDiscarder::~InputDiscarder() { qApp->removeEventFilter(this); }

bool InputDiscarder::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
      return true;
    case QEvent::KeyPress:
      // Clearing onKey_ before the call means only the first key press runs it, even if the
      // callback itself starts another event loop.
      if (onKey_) std::exchange(onKey_, nullptr)();
      return true;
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
    // Everything else, such as paints and timers, passes through so the pause keeps working.
    default:
      return false;
  }
}

}  // namespace vantrell
