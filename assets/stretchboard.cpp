// SPDX-License-Identifier: GPL-3.0-or-later
// Build step: stretches the board's wood grain to the size it is shown at on a
// screen at 100 % and writes the bare pixels, so that the program need not
// decode and scale the texture while it starts.
//
//   vantrell-stretchboard WOOD.png WIDTH HEIGHT OUTPUT
#include <QSaveFile>
#include <QImage>
#include <cstdio>
#include <cstdlib>

#include "assets/boardstretch.h"

int main(int argc, char* argv[]) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: vantrell-stretchboard WOOD.png WIDTH HEIGHT OUTPUT\n");
    return 2;
  }
  const QImage wood(QString::fromLocal8Bit(argv[1]));
  const QSize pixels(std::atoi(argv[2]), std::atoi(argv[3]));
  if (wood.isNull() || pixels.isEmpty()) {
    std::fprintf(stderr, "vantrell-stretchboard: cannot read %s or bad size\n", argv[1]);
    return 1;
  }
  const QImage board = vantrell::StretchWood(wood, pixels);
  // Rows of 32-bit pixels need no padding: the picture is written as one run,
  // the layout the game reads back in place.
  QSaveFile out(QString::fromLocal8Bit(argv[4]));
  const auto bytes = reinterpret_cast<const char*>(board.constBits());
  if (!out.open(QIODevice::WriteOnly) || out.write(bytes, board.sizeInBytes()) != board.sizeInBytes() ||
      !out.flush() || !out.commit()) {
    std::fprintf(stderr, "vantrell-stretchboard: cannot write %s\n", argv[4]);
    return 1;
  }
  return 0;
}
