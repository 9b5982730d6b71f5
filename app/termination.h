// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A termination signal (the session ending, kill, Ctrl+C in a terminal)
// closes the main window as its close button would, so the high-score table
// is saved instead of lost.

class QWidget;

namespace vantrell {

void CloseOnTerminationSignals(QWidget* mainWindow);

}  // namespace vantrell
