#include "ui/placement.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <cfenv>
#include <cmath>

#include "ui/twips.h"

namespace vantrell {
namespace {

// The frame the window system puts around a top-level window: the window's own
// once it is shown, else that of the main window, else none.
QMargins frameOf(const QWidget* window) {
  const QRect frame = window->frameGeometry();
  const QRect inner = window->geometry();
  if (window->isVisible() || window->testAttribute(Qt::WA_WState_Created)) {
    const QMargins own(inner.left() - frame.left(), inner.top() - frame.top(),
                       frame.right() - inner.right(), frame.bottom() - inner.bottom());
    if (!own.isNull()) return own;
  }
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top != window && top->objectName() == QLatin1String("frmVantrellMain") && top->isVisible()) {
      const QRect f = top->frameGeometry();
      const QRect g = top->geometry();
      return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(),
                      f.bottom() - g.bottom());
    }
  }
  return {};
}

}  // namespace

int HalfOfDifference(double twips) {
  // lrint rounds halves to even in the default rounding mode.
  const long whole = std::lrint(twips);
  return static_cast<int>(whole / 2);
}

QSize OuterSizeTwips(const QWidget* window) {
  const QMargins m = frameOf(window);
  const QSize inner = window->size();
  return QSize(Twips(inner.width() + m.left() + m.right()), Twips(inner.height() + m.top() + m.bottom()));
}

QPoint OuterPosTwips(const QWidget* window) {
  const QPoint p = window->frameGeometry().topLeft();
  return QPoint(Twips(p.x()), Twips(p.y()));
}

void MoveOuterToTwips(QWidget* window, int left, int top) {
  // move() places a top-level window by its frame's corner.
  window->move(Px(left), Px(top));
}

void CentreOnScreen(QWidget* window) {
  const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect display = screen->geometry();
  const QSize outer = OuterSizeTwips(window);
  const int left = HalfOfDifference(Twips(display.width()) - outer.width());
  const int top = HalfOfDifference(Twips(display.height()) - outer.height());
  MoveOuterToTwips(window, Twips(display.left()) + left, Twips(display.top()) + top);
}

void CentreOverMainWindow(QWidget* window, const QWidget* mainWindow) {
  if (!mainWindow) return;
  const QSize outer = OuterSizeTwips(window);
  const QSize mainOuter = OuterSizeTwips(mainWindow);
  const QPoint mainPos = OuterPosTwips(mainWindow);
  const int top = HalfOfDifference(mainOuter.height() - outer.height()) + mainPos.y();
  const int left = HalfOfDifference(mainOuter.width() - outer.width()) + mainPos.x();
  MoveOuterToTwips(window, left, top);
}

}  // namespace vantrell
