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
  QSaveFile out(QString::fromLocal8Bit(argv[4]));
  if (!out.open(QIODevice::WriteOnly)) {
    std::fprintf(stderr, "vantrell-stretchboard: cannot write %s\n", argv[4]);
    return 1;
  }
  for (int y = 0; y < board.height(); ++y) {
    const qint64 row = qint64(board.width()) * 4;
    if (out.write(reinterpret_cast<const char*>(board.constScanLine(y)), row) != row) {
      std::fprintf(stderr, "vantrell-stretchboard: cannot write %s\n", argv[4]);
      return 1;
    }
  }
  if (!out.commit()) {
    std::fprintf(stderr, "vantrell-stretchboard: cannot write %s\n", argv[4]);
    return 1;
  }
  return 0;
}
