// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/cribframe.h"

#include <QPainter>

#include "ui/controls.h"

namespace vantrell {

void CribFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QFontMetrics metrics(font());
  // The frame's top line runs through the middle of the caption's text height: with a 16-pixel
  // font height it lies at y 8.
  const int lineY = metrics.height() / 2;
  painter.setPen(QPen(Qt::black, 0));
  painter.drawRect(QRect(0, lineY, width() - 1, height() - 1 - lineY));
  // The caption box starts 6 pixels in and is 4 pixels wider than the title; filling it with the
  // table's green hides the line behind the text.
  const QRect caption(6, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
  painter.fillRect(caption, QColor(Bgr(TableGreen)));
  painter.drawText(caption, Qt::AlignCenter, title());
}

}  // namespace vantrell
