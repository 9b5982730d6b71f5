// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/narration.h"

#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "ui/announce.h"

namespace vantrell {

Narrator::Narrator(QWidget* table, std::vector<QPushButton*> buttons)
    : QObject(table), silent_(new QWidget(table)), buttons_(std::move(buttons)) {
  // One pixel in the corner that paints nothing and takes no click; outside
  // the Tab order. It has no children, so nothing it says is taken for news
  // of a widget within it.
  silent_->setObjectName(QStringLiteral("silentPlace"));
  silent_->setGeometry(0, 0, 1, 1);
  silent_->setAttribute(Qt::WA_TransparentForMouseEvents);
  silent_->setFocusPolicy(Qt::NoFocus);
  for (QPushButton* b : buttons_) b->installEventFilter(this);
  settle_.setSingleShot(true);
  connect(&settle_, &QTimer::timeout, this, [this] { tellPending(); });
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
    if (old && old == described_) {
      described_ = nullptr;
      old->setAccessibleDescription(QString());
    }
    focused_ = now;
    focusedSince_.restart();
    if (!now || !pendingWidget_) return;
    if (now == pendingWidget_) {
      settle_.start(SettleMs);
    } else if (now->window() == pendingWidget_->window()) {
      // The player moved on before the news was told: it is stale now.
      pendingWidget_ = nullptr;
      pendingText_.clear();
    }
  });
}

bool Narrator::eventFilter(QObject* watched, QEvent* event) {
  // The focused button goes away: it lets the focus go, so that the window,
  // active again after a dialog, gives it back to no hidden button; where
  // the focus goes next is the action's to say, once it has run.
  if (event->type() == QEvent::Hide) {
    auto* button = qobject_cast<QPushButton*>(watched);
    if (button && button->isHidden() && silent_->window()->focusWidget() == button) button->clearFocus();
  }
  return false;
}

bool Narrator::resting(const QWidget* focus) const {
  return !focus || focus == silent_ || focus->isHidden();
}

void Narrator::begin(bool opensWindows) {
  // The window, active again after each dialog, gives the focus back to the
  // widget that had it: the silent place rather than the button that was
  // pressed, which goes away later, while the peg moves.
  if (opensWindows && !resting(silent_->window()->focusWidget())) focus(silent_);
}

void Narrator::finish(const QString& news) {
  QWidget* current = silent_->window()->focusWidget();
  QWidget* target = current;
  if (resting(current)) {
    const auto shown = std::find_if(buttons_.begin(), buttons_.end(), [](QPushButton* b) { return !b->isHidden(); });
    target = shown != buttons_.end() ? *shown : silent_;
    if (target != current) focus(target);
  }
  if (!news.isEmpty()) tellWhenSettled(target, news);
}

void Narrator::say(const QString& text) {
  QWidget* current = silent_->window()->focusWidget();
  if (!current || current->isHidden()) {
    current = silent_;
    focus(silent_);
  }
  tellWhenSettled(current, text);
}

void Narrator::focus(QWidget* widget) {
  // Arriving with no description: what the widget has to tell comes after.
  if (described_ == widget) described_ = nullptr;
  widget->setAccessibleDescription(QString());
  widget->setFocus(Qt::OtherFocusReason);
}

void Narrator::tellWhenSettled(QWidget* widget, const QString& text) {
  // News still waiting for another widget is stale now: the focus has moved on.
  if (pendingWidget_ && pendingWidget_ == widget) {
    pendingText_ += QLatin1Char(' ') + text;
  } else {
    pendingWidget_ = widget;
    pendingText_ = text;
  }
  const bool settled = QApplication::focusWidget() == widget && focused_ == widget &&
                       focusedSince_.isValid() && focusedSince_.elapsed() >= SettleMs;
  if (settled) {
    tellPending();
  } else if (QApplication::focusWidget() == widget) {
    settle_.start(static_cast<int>(std::max<qint64>(0, SettleMs - focusedSince_.elapsed())));
  }
  // Otherwise the window is not active yet; the focus change that comes with
  // it starts the wait.
}

void Narrator::tellPending() {
  QWidget* widget = pendingWidget_;
  if (!widget || QApplication::focusWidget() != widget) return;
  if (focusedSince_.elapsed() < SettleMs) {
    settle_.start(static_cast<int>(SettleMs - focusedSince_.elapsed()));
    return;
  }
  const QString text = std::exchange(pendingText_, QString());
  pendingWidget_ = nullptr;
  if (described_ && described_ != widget) described_->setAccessibleDescription(QString());
  described_ = widget;
  Announce(widget, text);
}

}  // namespace vantrell
