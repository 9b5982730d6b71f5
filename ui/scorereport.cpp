#include "ui/scorereport.h"

namespace vantrell {

void ShowScoreReport(QWidget*, const ScoreRows&, std::int16_t, bool, std::int16_t) {}

}  // namespace vantrell
