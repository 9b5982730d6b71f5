// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers for driving the real windows: answering a modal window that a click
// is about to open, and finding widgets by their design names.

#include <QApplication>
#include <QMainWindow>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "game/cards.h"

namespace vantrell::ui_test {

// Schedules `answer` to run on the next modal window that opens (polling, as
// the window opens inside the call that the test makes next). The answer must
// close the window. Gives up after `timeoutMs`.
inline void answerNextModal(std::function<void(QWidget*)> answer, int timeoutMs = 5000,
                            QWidget* notThis = nullptr) {
  auto* timer = new QTimer;
  auto elapsed = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, [timer, answer, elapsed, timeoutMs, notThis] {
    *elapsed += 10;
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != notThis && modal->isVisible()) {
      timer->stop();
      timer->deleteLater();
      answer(modal);
    } else if (*elapsed > timeoutMs) {
      timer->stop();
      timer->deleteLater();
    }
  });
  timer->start(10);
}

template <typename T = QWidget>
T* child(QWidget* parent, const QString& name) {
  return parent->findChild<T*>(name);
}

// Clicks at a point of a window as the window system would: the click goes to
// whatever widget lies uppermost there.
inline void clickThrough(QWidget* window, QPoint pos) {
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, pos);
}

// A shuffle that leaves the pack in order: slot n holds card n.
inline UniformSource orderedPack() {
  return [c = 0]() mutable { return (c++ % 52) / 52.0 + 1e-9; };
}

// A stand-in for the main window, for the secondary windows to place
// themselves by: named as the real one, a 640 x 480 client, shown at a
// position of whole pixels (60, 40 is 900, 600 twips).
inline std::unique_ptr<QMainWindow> showStandInMainWindow(QPoint position = QPoint(60, 40)) {
  auto main = std::make_unique<QMainWindow>();
  main->setObjectName(QStringLiteral("frmVantrellMain"));
  auto* central = new QWidget;
  central->setFixedSize(640, 480);
  main->setCentralWidget(central);
  main->move(position);
  main->show();
  return main;
}

}  // namespace vantrell::ui_test
