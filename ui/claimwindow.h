// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The claim window, frmYourPtCount: "How many points do you count?" and thirty
// numbered buttons.

#include <cstdint>

class QWidget;

namespace vantrell {

// Opens the claim window modal to mainWindow, its outer corner at the main
// window's outer corner plus the offsets (twips), and returns the number of
// the button clicked, 0..29. Nothing but a button closes it.
std::int16_t AskClaim(QWidget* mainWindow, std::int16_t leftOffset, std::int16_t topOffset);

}  // namespace vantrell
