// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The crib's frame: a black line round the crib with its caption set into the
// top edge, on the table's green.

#include <QGroupBox>

namespace vantrell {

class CribFrame : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;

 protected:
  void paintEvent(QPaintEvent*) override;
};

}  // namespace vantrell
