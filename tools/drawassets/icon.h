// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program icon: the four suit signs on an olive square with a black edge.

#include <QImage>

namespace vantrell {

// The icon `size` pixels square (32 is the design size), indexed to 16 colours.
QImage renderIcon(int size);

}  // namespace vantrell
