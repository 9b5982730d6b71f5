#include "ui/highscorewindows.h"

namespace vantrell {

QString AskHighScoreName(QWidget*) { return {}; }
void ShowHighScores(QWidget*, const HighScoreTable&) {}

}  // namespace vantrell
