// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's pictures, compiled into the program as resources: the 53 card
// pictures (with drawings at twice the size for screens at 200 %), the peg
// board's wood and the program icon. Each is loaded the first time it is asked
// for and kept from then on.

#include <QIcon>
#include <QPixmap>

#include "game/cards.h"

namespace vantrell {

// The picture of that number (CardBack, or CardPicture of a card), 71 x 96
// device-independent pixels. A null pixmap for no picture or an unknown number.
QPixmap PicturePixmap(Picture picture);

// The board's wood grain (600 x 280) stretched to a box of that size, for a screen of that
// pixel ratio; nothing else of it is kept.
QPixmap StretchedBoardPixmap(QSize size, qreal devicePixelRatio);

// The program icon, 32 x 32 with larger drawings for larger sizes.
QIcon ProgramIcon();

}  // namespace vantrell
