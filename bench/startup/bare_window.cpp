// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the game's start-up: the least a Qt Widgets program shows,
// a main window with a 640 x 480 client area, built with the game's Qt and the
// game's build type. The start-up benchmark runs it beside the game.
//
// With --menus it also has the game's File and Help menus, items and F2
// shortcut included. It then draws text, and so pays what any window with text
// pays at start-up (the font configuration, the font files, text shaping),
// which the plain window never does: that makes it the fair yardstick.
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <cstring>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Bare window"));
  auto* client = new QWidget(&window);
  client->setFixedSize(640, 480);
  window.setCentralWidget(client);
  if (argc > 1 && std::strcmp(argv[1], "--menus") == 0) {
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&New"))->setShortcut(Qt::Key_F2);
    file->addAction(QStringLiteral("&High Scores..."));
    file->addSeparator();
    file->addAction(QStringLiteral("E&xit"));
    QMenu* help = window.menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("&How to Play  F1"));
    help->addSeparator();
    help->addAction(QStringLiteral("&About"));
  }
  window.show();
  return app.exec();
}
