// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A plain mark round the focused button, so a keyboard player always sees
// where Space will land. The mark follows the player's hands: it shows once a
// key is pressed and goes away at the next mouse click, so a mouse player
// sees the windows as they always were.

#include <QObject>
#include <QPointer>

class QWidget;

namespace vantrell {

class FocusFrame : public QObject {
 public:
  // Watches the whole application for as long as it lives.
  FocusFrame();
  ~FocusFrame() override;

  bool showing() const { return keyboard_ && marked_; }
  QWidget* marked() const { return marked_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void follow(QWidget* focus);
  void setKeyboard(bool keyboard);

  QPointer<QWidget> marked_;
  bool keyboard_ = false;
};

}  // namespace vantrell
