#pragma once
// Where windows open: the main window centred on the screen, the About box and
// the high-score windows centred over the main window, all by outer size (title
// bar, menu bar and border included).

#include <QMargins>
#include <QPoint>
#include <QSize>

class QWidget;

namespace vantrell {

// Half of a difference of outer sizes in twips: the difference to the nearest
// whole twip (halves to even), then halved in whole numbers toward zero, so
// 2311 gives 1155 and -691 gives -345.
int HalfOfDifference(double twips);

// The frame the window system has put around a top-level window, in pixels;
// none until the window is framed.
QMargins FrameMargins(const QWidget* window);

// The outer size of a window in twips. Before the window system has framed a
// window its frame is not known yet; the main window's frame, when there is
// one, stands in for it.
QSize OuterSizeTwips(const QWidget* window);

// The outer top-left corner of a window, in twips of the screen.
QPoint OuterPosTwips(const QWidget* window);
void MoveOuterToTwips(QWidget* window, int left, int top);

void CentreOnScreen(QWidget* window);
void CentreOverMainWindow(QWidget* window, const QWidget* mainWindow);

}  // namespace vantrell
