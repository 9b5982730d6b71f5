// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A place for one card picture, or for nothing, with the table showing
// through. A click anywhere in its box counts, whether it shows a card or not.

#include <QLabel>
#include <functional>

#include "game/cards.h"

namespace vantrell {

class CardPlace : public QLabel {
 public:
  // Without onClick the place lets clicks through to what lies beneath.
  CardPlace(QWidget* parent, const QString& name, std::function<void()> onClick = {});

  void show(Picture picture);
  void setRaised(bool raised);
  bool raised() const { return raised_; }
  Picture picture() const { return picture_; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void describe();

  std::function<void()> onClick_;
  Picture picture_;
  bool raised_ = false;
};

}  // namespace vantrell
