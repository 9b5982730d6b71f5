// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/cardplace.h"

#include <QAccessible>
#include <QMouseEvent>

#include "assets/pictures.h"
#include "ui/tablenews.h"

namespace vantrell {

CardPlace::CardPlace(QWidget* parent, const QString& name, std::function<void()> onClick)
    : QLabel(parent), onClick_(std::move(onClick)) {
  setObjectName(name);
  setAttribute(Qt::WA_TranslucentBackground);
  if (!onClick_) setAttribute(Qt::WA_TransparentForMouseEvents);
  describe();
}

void CardPlace::show(Picture picture) {
  picture_ = picture;
  if (picture) {
    setPixmap(PicturePixmap(picture));
  } else {
    clear();
  }
  describe();
}

void CardPlace::setRaised(bool raised) {
  if (raised_ == raised) return;
  raised_ = raised;
  describe();
  // A raised card is one chosen for the crib: its "selected" state changes.
  QAccessibleEvent chosen(this, QAccessible::Selection);
  QAccessible::updateAccessibility(&chosen);
}

void CardPlace::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && onClick_) onClick_();
}

// What a screen reader says of the place: the card it shows, and whether it
// stands raised for the crib.
void CardPlace::describe() {
  QString text = PictureName(picture_);
  if (raised_) text += QStringLiteral(", raised");
  if (text != accessibleName()) setAccessibleName(text);
}

}  // namespace vantrell
