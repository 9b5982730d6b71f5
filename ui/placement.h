// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where windows open: the main window centred on the screen, the About box and
// the high-score windows centred over the main window, all by outer size (title
// bar, menu bar and border included).

#include <QPoint>

class QWidget;

namespace vantrell {

// Half of a difference of outer sizes in twips: the difference to the nearest
// whole twip (halves to even), then halved in whole numbers toward zero, so
// 2311 gives 1155 and -691 gives -345.
int HalfOfDifference(double twips);

// The outer top-left corner of a window, in twips of the screen.
QPoint OuterPosTwips(const QWidget* window);
void MoveOuterToTwips(QWidget* window, int left, int top);

// Both centre a window that is about to be shown and, on X11, centre it again
// by its true outer size once the window manager has framed it, should that
// frame differ from the one it was centred with.
void CentreOnScreen(QWidget* window);
void CentreOverMainWindow(QWidget* window, const QWidget* mainWindow);

}  // namespace vantrell
