// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Jack, Queen and King: a framed half-length figure, mirrored top and bottom.
// Rank shows in the headgear and what the figure holds (King: crown, beard and
// sword; Queen: circlet, hood, long hair and flower; Jack: feathered cap and
// halberd); suit in the robe's colours and the sign on the chest.

#include <QPainter>
#include <QRectF>

#include "suits.h"

namespace vantrell {

// The figure's frame on the 71 x 96 card, edge included.
QRectF courtFrame();

// Draws the court picture of `rank` (11..13) inside the card's white face.
void drawCourt(QPainter& p, int rank, Suit suit);

}  // namespace vantrell
