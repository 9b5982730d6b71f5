#pragma once
// The two high-score windows: frmHiScoreName asks the player's name,
// frmHiScores lists the table.

#include <QString>

#include "scores/highscores.h"

class QWidget;

namespace vantrell {

// Opens the name window modal to mainWindow, centred over it, with an empty
// box; returns the text when the player confirms with OK or Enter.
QString AskHighScoreName(QWidget* mainWindow);

// Shows the table modal to mainWindow, centred over it, until OK is clicked.
void ShowHighScores(QWidget* mainWindow, const HighScoreTable& table);

}  // namespace vantrell
