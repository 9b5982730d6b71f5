// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two high-score windows: frmHiScoreName asks the player's name,
// frmHiScores lists the table.

#include <QString>

#include "scores/highscores.h"

class QWidget;

namespace vantrell {

// Opens the name window modal to mainWindow, centred over it, with an empty
// box; returns the text when the player confirms with OK or Enter. `news`,
// what led to the window (the game's end), is read with the box.
QString AskHighScoreName(QWidget* mainWindow, const QString& news = QString());

// The table as a screen reader tells it, best first:
// "Place 1: Kit, 108. Place 2: ..."
QString HighScoreSentences(const HighScoreTable& table);

// Shows the table modal to mainWindow, centred over it, until OK is clicked.
void ShowHighScores(QWidget* mainWindow, const HighScoreTable& table);

}  // namespace vantrell
