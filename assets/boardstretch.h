// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the board's wood grain is stretched to the box it fills. The program and
// the build step that stretches it ahead of time both use this, so a picture
// made ahead is the very one the program would make.

#include <QImage>
#include <QSize>
#include <QString>

namespace vantrell {

inline QImage StretchWood(const QImage& wood, QSize pixels) {
  return wood.convertToFormat(QImage::Format_RGB32).scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The resource that holds the wood stretched ahead of time to that many pixels:
// bare RGB32 rows, top to bottom.
inline QString StretchedWoodResource(QSize pixels) {
  return QStringLiteral(":/board-%1x%2.rgb32").arg(pixels.width()).arg(pixels.height());
}

}  // namespace vantrell
