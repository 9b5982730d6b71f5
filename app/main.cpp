// SPDX-License-Identifier: GPL-3.0-or-later
// Vantrell: a cribbage counting game for one player.
#include <QApplication>
#include <QEvent>
#include <QFont>
#include <cstdlib>
#include <string>

#include "app/platform.h"
#include "app/termination.h"
#include "assets/pictures.h"
#include "ui/announce.h"
#include "ui/focusframe.h"
#include "ui/helpkeys.h"
#include "ui/mainwindow.h"

namespace {

// The icon is for the window manager and the taskbar alone, so its pictures are
// decoded once the main window has painted rather than before its first picture.
class IconAfterFirstPaint : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      QMetaObject::invokeMethod(
          qApp, [] { QApplication::setWindowIcon(vantrell::ProgramIcon()); }, Qt::QueuedConnection);
    }
    return false;
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  const std::string platform = vantrell::PreferredPlatform(std::getenv, argc, argv);
  if (!platform.empty()) qputenv("QT_QPA_PLATFORM", platform.c_str());
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Vantrell"));
  QApplication::setApplicationVersion(QStringLiteral(VANTRELL_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral("vantrell"));
  // The game's texts are set in Comic Sans MS; Comic Neue stands in where it is missing.
  QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));

  vantrell::HelpKeyFilter helpKeys;
  app.installEventFilter(&helpKeys);
  vantrell::FocusFrame focusFrame;
  vantrell::InstallAnnouncer();

  vantrell::MainWindow window;
  IconAfterFirstPaint iconAfterFirstPaint;
  window.installEventFilter(&iconAfterFirstPaint);
  vantrell::CloseOnTerminationSignals(&window);
  window.startUp();
  const int status = app.exec();
  vantrell::RemoveAnnouncer();
  return status;
}
