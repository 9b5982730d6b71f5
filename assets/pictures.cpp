// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/pictures.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QResource>
#include <QString>
#include <array>

#include "assets/boardstretch.h"

namespace vantrell {

namespace {

constexpr int PictureCount = CardPicture(52) - CardBack + 1;

struct Cache {
  std::array<QPixmap, PictureCount> cards;
  std::array<QPixmap, PictureCount> doubleCards;
  QIcon icon;
};

// Pixmaps must not outlive the application object, so the cache empties when
// it goes; a later application simply loads them again.
Cache& cache() {
  static Cache store;
  static bool hooked = false;
  if (!hooked) {
    hooked = true;
    qAddPostRoutine([] {
      store = Cache();
      hooked = false;
    });
  }
  return store;
}

// Qt picks "@2x" files by itself only for icons; a plain pixmap loads exactly
// the file it is given, so the double-size drawing is chosen here. On screens
// between 100 % and 200 % the larger drawing scaled down looks better than the
// smaller one scaled up.
bool wantsDoubleSize() { return qGuiApp && qGuiApp->devicePixelRatio() > 1.0; }

}  // namespace

QPixmap PicturePixmap(Picture picture) {
  if (!picture || *picture < CardBack || *picture >= CardBack + PictureCount) return {};
  const bool twice = wantsDoubleSize();
  Cache& c = cache();
  QPixmap& slot = (twice ? c.doubleCards : c.cards)[*picture - CardBack];
  if (slot.isNull()) {
    const QString name = QString(":/cards/%1%2.png").arg(*picture).arg(twice ? "@2x" : "");
    slot = QPixmap(name);
    slot.setDevicePixelRatio(twice ? 2.0 : 1.0);
  }
  return slot;
}

// The board's size on an ordinary screen was stretched when the program was
// built: decoding and scaling the texture is the dearest part of drawing the
// first window. Other sizes are stretched here.
QPixmap StretchedBoardPixmap(QSize size, qreal devicePixelRatio) {
  const QSize pixels = size * devicePixelRatio;
  QImage stretched;
  const QResource ahead(StretchedWoodResource(pixels));
  const QByteArray bytes = ahead.isValid() ? ahead.uncompressedData() : QByteArray();
  const qsizetype row = qsizetype(pixels.width()) * 4;
  if (!pixels.isEmpty() && bytes.size() == row * pixels.height()) {
    stretched = QImage(reinterpret_cast<const uchar*>(bytes.constData()), pixels.width(), pixels.height(),
                       row, QImage::Format_RGB32);
    // Stored data lives as long as the program and is read in place; data
    // unpacked into the array above, or not aligned as pixels must be, is copied.
    const bool inPlace = ahead.compressionAlgorithm() == QResource::NoCompression &&
                         reinterpret_cast<quintptr>(bytes.constData()) % alignof(quint32) == 0;
    if (!inPlace) stretched = stretched.copy();
  } else {
    stretched = StretchWood(QImage(QStringLiteral(":/board.png")), pixels);
  }
  QPixmap board = QPixmap::fromImage(std::move(stretched));
  board.setDevicePixelRatio(devicePixelRatio);
  return board;
}

QIcon ProgramIcon() {
  Cache& c = cache();
  if (c.icon.isNull()) {
    c.icon.addFile(":/icon.png", QSize(32, 32));
    c.icon.addFile(":/icon-64.png", QSize(64, 64));
    c.icon.addFile(":/icon-128.png", QSize(128, 128));
  }
  return c.icon;
}

}  // namespace vantrell
