#include "ui/placement.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <cfenv>
#include <cmath>

#include "ui/twips.h"

namespace vantrell {
namespace {

// The frame of a window for placing it: its own once it has one, else that of
// the main window, else none.
QMargins frameOf(const QWidget* window) {
  if (window->isVisible() || window->testAttribute(Qt::WA_WState_Created)) {
    const QMargins own = FrameMargins(window);
    if (!own.isNull()) return own;
  }
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top != window && top->objectName() == QLatin1String("frmVantrellMain") && top->isVisible()) {
      return FrameMargins(top);
    }
  }
  return {};
}

}  // namespace

QMargins FrameMargins(const QWidget* window) {
  const QRect frame = window->frameGeometry();
  const QRect inner = window->geometry();
  return QMargins(inner.left() - frame.left(), inner.top() - frame.top(),
                  frame.right() - inner.right(), frame.bottom() - inner.bottom());
}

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
