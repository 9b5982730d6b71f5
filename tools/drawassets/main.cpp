// SPDX-License-Identifier: GPL-3.0-or-later
// vantrell-drawassets: draws every picture the game ships and writes them into
// the assets folder given on the command line. The output is committed, so an
// ordinary build never runs this; the `drawassets` target does.

#include <QDir>
#include <QPainter>
#include <algorithm>
#include <cstdio>

#include "board.h"
#include "cards.h"
#include "game/cards.h"
#include "icon.h"

namespace vantrell {
namespace {

bool save(const QImage& image, const QString& path) {
  if (image.save(path, "PNG")) return true;
  std::fprintf(stderr, "drawassets: cannot write %s\n", qPrintable(path));
  return false;
}

// Every card, the icons and the board on the table's green, for looking over
// the art at a glance.
QImage contactSheet(const QList<QImage>& cards, const QImage& board, const QList<QImage>& icons) {
  constexpr int Gap = 6, Margin = 10;
  const int pitchX = CardWidth + Gap, pitchY = CardHeight + Gap;
  const int width = 2 * Margin + 13 * pitchX - Gap;
  const int firstRow = std::max<int>(CardHeight, icons.last().height()) + Gap;
  const int height = 2 * Margin + firstRow + 4 * pitchY + BoardHeight;
  QImage sheet(width, height, QImage::Format_RGB32);
  sheet.fill(QColor(0x00, 0xc0, 0x00));
  QPainter p(&sheet);
  p.drawImage(Margin, Margin, cards[0]);
  int x = Margin + pitchX;
  for (const QImage& icon : icons) {
    p.drawImage(x, Margin, icon);
    x += icon.width() + Gap;
  }
  for (int i = 1; i < cards.size(); ++i) {
    const int row = 1 + (i - 1) / 13, column = (i - 1) % 13;
    p.drawImage(Margin + column * pitchX, Margin + firstRow + (row - 1) * pitchY, cards[i]);
  }
  p.drawImage(Margin, Margin + firstRow + 4 * pitchY, board);
  return sheet;
}

int run(const QString& folder) {
  const QDir dir(folder);
  if (!dir.mkpath("cards")) {
    std::fprintf(stderr, "drawassets: cannot create %s/cards\n", qPrintable(folder));
    return 1;
  }
  bool ok = true;
  QList<QImage> cards;
  for (int number = CardBack; number <= CardPicture(52); ++number) {
    const QImage card = renderCard(number, 1);
    ok &= save(card, dir.filePath(QString("cards/%1.png").arg(number)));
    ok &= save(renderCard(number, 2), dir.filePath(QString("cards/%1@2x.png").arg(number)));
    cards << card;
  }
  const QImage board = renderBoard();
  ok &= save(board, dir.filePath("board.png"));
  QList<QImage> icons;
  for (int size : {32, 64, 128}) {
    icons << renderIcon(size);
    const QString name = size == 32 ? QString("icon.png") : QString("icon-%1.png").arg(size);
    ok &= save(icons.last(), dir.filePath(name));
  }
  ok &= save(contactSheet(cards, board, icons), dir.filePath("contact-sheet.png"));
  return ok ? 0 : 1;
}

}  // namespace
}  // namespace vantrell

// Painting on images and writing PNGs need no application object and no
// screen; nothing here draws text, so no fonts are involved either.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vantrell-drawassets <assets folder>\n");
    return 2;
  }
  return vantrell::run(QString::fromLocal8Bit(argv[1]));
}
