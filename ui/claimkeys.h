// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keys of the claim window. Typing a number moves the focus to that button
// (1 then 2 within a second is 12), and the arrow keys move it across the grid
// of six by five. Neither claims: only Space on the focused button does, as
// before, so a typo never costs the player points.

#include <span>

class QPushButton;

namespace vantrell {

// buttons are the claim buttons in index order, laid out perRow to a row.
void InstallClaimKeys(std::span<QPushButton* const> buttons, int perRow);

}  // namespace vantrell
