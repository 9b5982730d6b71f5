/*
 * Keeps the keyboard focus off hidden buttons. One filter object, owned by the first button,
 * watches the Hide and Show events of every listed button. When the focused button hides itself,
 * the focus moves forward in list order, wrapping round, to the first visible button. If none is
 * visible, orphaned_ stays set, and the next listed button to be shown takes the focus unless the
 * player has meanwhile put it on a visible widget.
 */
#include "ui/buttonfocus.h"

#include <QEvent>
#include <QPushButton>
#include <vector>

namespace vantrell {
namespace {

class ButtonFocus : public QObject {
 public:
  ButtonFocus(std::initializer_list<QPushButton*> buttons, QObject* parent)
      : QObject(parent), buttons_(buttons) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The filter is installed only on the listed buttons, so watched is always one of them.
    auto* button = static_cast<QPushButton*>(watched);
    // A button also gets Hide when its whole window hides, but isHidden() is true only for a
    // button hidden itself, so minimising or closing the window leaves the focus alone.
    if (event->type() == QEvent::Hide && button->isHidden() && button->window()->focusWidget() == button) {
      orphaned_ = true;
      focusNextVisibleAfter(button);
    } else if (event->type() == QEvent::Show && orphaned_) {
      // Only while the focus still sits on a hidden button: a player who has
      // moved it meanwhile keeps it where it is.
      QWidget* focus = button->window()->focusWidget();
      if (!focus || focus->isHidden()) moveFocusTo(button);
      orphaned_ = false;
    }
    // Never swallows the event: the button still handles its own show and hide.
    return false;
  }

 private:
  void focusNextVisibleAfter(QPushButton* hidden) {
    const auto n = buttons_.size();
    std::size_t at = 0;
    while (at < n && buttons_[at] != hidden) ++at;
    // Starting at step 1 skips the hidden button itself. With four buttons, button 1 hidden and 2
    // and 3 hidden too, the loop tries 2, then 3, then 0, and focuses 0.
    for (std::size_t step = 1; step < n; ++step) {
      QPushButton* next = buttons_[(at + step) % n];
      if (!next->isHidden()) {
        moveFocusTo(next);
        return;
      }
    }
  }

  void moveFocusTo(QPushButton* button) {
    button->setFocus(Qt::OtherFocusReason);
    orphaned_ = false;
  }

  std::vector<QPushButton*> buttons_;
  bool orphaned_ = false;
};

}  // namespace

void KeepFocusOnVisibleButtons(std::initializer_list<QPushButton*> buttons) {
  if (buttons.size() == 0) return;
  // The keeper is a child of the first button, so it is deleted along with that button.
  auto* keeper = new ButtonFocus(buttons, *buttons.begin());
  for (QPushButton* b : buttons) b->installEventFilter(keeper);
}

}  // namespace vantrell
