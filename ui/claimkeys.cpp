// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/claimkeys.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <vector>

namespace vantrell {
namespace {

// The second digit of a number must follow the first within this time.
constexpr qint64 SecondDigitMs = 1000;

// One filter, shared by all claim buttons, turns a digit into a jump to the button of that number
// and an arrow into a step on the grid, and keeps both keys from the button.
class ClaimKeys : public QObject {
 public:
  ClaimKeys(std::span<QPushButton* const> buttons, int perRow, QObject* parent)
      : QObject(parent), buttons_(buttons.begin(), buttons.end()), perRow_(perRow) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const int current = index(watched);
    // Key events of any object not in the list pass through untouched.
    if (current < 0) return false;
    const int count = static_cast<int>(buttons_.size());
    if (key->key() >= Qt::Key_0 && key->key() <= Qt::Key_9) {
      // A digit is consumed even when its number names no button; focus(-1) then does nothing.
      focus(typed(key->key() - Qt::Key_0));
      return true;
    }
    // With six to a row, button 13 stands in column 1 of row 2.
    const int column = current % perRow_;
    switch (key->key()) {
      case Qt::Key_Left:
        if (column > 0) focus(current - 1);
        return true;
      case Qt::Key_Right:
        // Right stops at the end of a row and at the last button: with 30 buttons, button 29 stays
        // where it is.
        if (column < perRow_ - 1 && current + 1 < count) focus(current + 1);
        return true;
      case Qt::Key_Up:
        // Up from the top row, and Down from the bottom row, do nothing but still swallow the key.
        if (current - perRow_ >= 0) focus(current - perRow_);
        return true;
      case Qt::Key_Down:
        if (current + perRow_ < count) focus(current + perRow_);
        return true;
      default:
        // Every other key, Space and Tab among them, goes on to the button, so Space still claims.
        return false;
    }
  }

 private:
  int index(QObject* button) const {
    for (std::size_t i = 0; i < buttons_.size(); ++i)
      if (buttons_[i] == button) return static_cast<int>(i);
    return -1;
  }

  // A digit that follows the one before in time and still names a button
  // makes a two-digit number; otherwise it starts a new one.
  int typed(int digit) {
    const int count = static_cast<int>(buttons_.size());
    // number_ > 0 keeps a leading 0 from starting a two-digit number: 0 then 5 gives 5.
    const bool follows = number_ > 0 && sinceDigit_.isValid() && sinceDigit_.elapsed() < SecondDigitMs;
    // With 30 buttons, 1 then 2 within a second gives 12, while 3 then 5 gives 35, which is too
    // large, so 5 starts a new number.
    number_ = follows && number_ * 10 + digit < count ? number_ * 10 + digit : digit;
    sinceDigit_.start();
    // Fewer than ten buttons can leave even a single digit naming no button; -1 then moves
    // nothing.
    return number_ < count ? number_ : -1;
  }

  void focus(int i) {
    if (i >= 0) buttons_[static_cast<std::size_t>(i)]->setFocus(Qt::TabFocusReason);
  }

  std::vector<QPushButton*> buttons_;
  int perRow_;
  int number_ = -1;
  QElapsedTimer sinceDigit_;
};

}  // namespace

void InstallClaimKeys(std::span<QPushButton* const> buttons, int perRow) {
  if (buttons.empty()) return;
  // The filter is owned by the window of the first button.
  auto* keys = new ClaimKeys(buttons, perRow, buttons.front()->window());
  for (QPushButton* b : buttons) b->installEventFilter(keys);
}

}  // namespace vantrell
