// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/narration.h"

#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QWidget>

#include "ui/announce.h"

namespace vantrell {

Narrator::Narrator(QWidget* table, std::vector<QPushButton*> buttons)
    : QObject(table), table_(table), buttons_(std::move(buttons)) {
  for (QPushButton* b : buttons_) b->installEventFilter(this);
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget*) {
    if (old && old == described_) describe(nullptr, {});
  });
}

bool Narrator::resting(const QWidget* focus) const {
  return !focus || focus == table_ || focus->isHidden();
}

bool Narrator::eventFilter(QObject* watched, QEvent* event) {
  // The focused button goes away: the focus rests on the table at once, so
  // that whatever happens to the hidden button (a new caption) is not heard.
  if (event->type() == QEvent::Hide) {
    auto* button = qobject_cast<QPushButton*>(watched);
    if (button && button->isHidden() && table_->window()->focusWidget() == button)
      table_->setFocus(Qt::OtherFocusReason);
  }
  return false;
}

void Narrator::begin() { focusAtBegin_ = table_->window()->focusWidget(); }

void Narrator::finish(const QString& news) {
  QWidget* focus = table_->window()->focusWidget();
  QPushButton* shown = nullptr;
  if (resting(focus)) {
    for (QPushButton* b : buttons_) {
      if (!b->isHidden()) {
        shown = b;
        break;
      }
    }
  }
  if (!shown) {
    if (!news.isEmpty()) say(news);
    return;
  }
  QString rest = news;
  if (!rest.isEmpty() && focus == table_ && focusAtBegin_ == table_ && table_->isActiveWindow()) {
    say(rest);
    rest.clear();
  }
  describe(shown, rest);
  shown->setFocus(Qt::OtherFocusReason);
}

void Narrator::say(const QString& text) {
  QWidget* focus = table_->window()->focusWidget();
  if (!focus || focus->isHidden()) {
    table_->setFocus(Qt::OtherFocusReason);
    focus = table_;
  }
  // The news the widget carries is superseded, and must not be told again
  // when the announcement restores the widget's own description.
  if (focus == described_) describe(nullptr, {});
  Announce(focus, text);
}

void Narrator::describe(QWidget* widget, const QString& text) {
  if (described_ && described_ != widget) described_->setAccessibleDescription(QString());
  described_ = widget;
  if (widget) widget->setAccessibleDescription(text);
}

}  // namespace vantrell
