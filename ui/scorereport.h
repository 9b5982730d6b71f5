// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The score report, frmScores: every scoring combination of a count on its own
// grid line, the total and the Muggins points of the count.

#include <QString>
#include <cstdint>

#include "game/scorer.h"

class QWidget;

namespace vantrell {

// Shows the report modal to mainWindow and returns when OK is clicked.
void ShowScoreReport(QWidget* mainWindow, const ScoreRows& rows, std::int16_t total, bool crib,
                     std::int16_t claim);

// The rows as a screen reader tells them, a sentence each:
// "Fifteen, 2 pts: Five of Hearts, Ten of Clubs."
QString ReportSentences(const ScoreRows& rows);

}  // namespace vantrell
