// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real main window for games played through it: the pack in order, peg
// pauses that do not wait, and the table in a folder of the test's own.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "ui/mainwindow.h"
#include "ui_test_support.h"

namespace vantrell::ui_test {

inline std::unique_ptr<MainWindow> startOrderedGameWindow(const QTemporaryDir& dir, PegPause pause = {}) {
  MainWindowOptions options;
  options.shuffle = orderedPack();
  options.pause = pause ? std::move(pause) : PegPause([](int) {});
  options.scoresPath = dir.filePath(QStringLiteral("scores.dat"));
  auto window = std::make_unique<MainWindow>(options);
  window->startUp();
  return window;
}

// A test on that window, shown and active so that keys reach it.
class OrderedGameTest : public testing::Test {
 protected:
  QTemporaryDir dir;
  std::unique_ptr<MainWindow> window;

  void SetUp() override {
    window = startOrderedGameWindow(dir);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(window->windowHandle(), k, modifiers);
  }
};

}  // namespace vantrell::ui_test
