// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The About box, frmAbout.

class QWidget;

namespace vantrell {

// Opens the About box modal over the main window; returns when OK closes it.
void ShowAboutBox(QWidget* mainWindow);

}  // namespace vantrell
