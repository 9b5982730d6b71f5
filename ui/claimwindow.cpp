#include "ui/claimwindow.h"

namespace vantrell {

std::int16_t AskClaim(QWidget*, std::int16_t, std::int16_t) { return 0; }

}  // namespace vantrell
