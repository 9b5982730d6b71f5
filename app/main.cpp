// Vantrell: a cribbage counting game for one player.
#include <QApplication>
#include <QFont>

#include "app/termination.h"
#include "assets/pictures.h"
#include "ui/focusframe.h"
#include "ui/helpkeys.h"
#include "ui/mainwindow.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Vantrell"));
  QApplication::setApplicationVersion(QStringLiteral(VANTRELL_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral("vantrell"));
  // The game's texts are set in Comic Sans MS; Comic Neue stands in where it is missing.
  QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));

  vantrell::HelpKeyFilter helpKeys;
  app.installEventFilter(&helpKeys);
  vantrell::FocusFrame focusFrame;

  QApplication::setWindowIcon(vantrell::ProgramIcon());

  vantrell::MainWindow window;
  vantrell::CloseOnTerminationSignals(&window);
  window.startUp();
  return app.exec();
}
