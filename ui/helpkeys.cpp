// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/helpkeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "ui/helpwindow.h"

namespace vantrell {

namespace {
constexpr char TopicProperty[] = "helpTopic";
}

void SetHelpTopic(QWidget* window, int topic) {
  // Topic 0 is never stored, so the property stays unset and HelpTopicFor reads 0.
  if (topic) window->setProperty(TopicProperty, topic);
}

int HelpTopicFor(const QWidget* window) {
  return window ? window->property(TopicProperty).toInt() : 0;
}

HelpKeyFilter::HelpKeyFilter(std::function<void(int)> openHelp)
    : openHelp_(openHelp ? std::move(openHelp) : std::function<void(int)>(ShowHelpTopic)) {}

bool HelpKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  // Only a bare F1 counts; Shift+F1 or Ctrl+F1 passes through.
  if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) return false;
  if (!watched->isWidgetType()) return false;
  // The help window itself and the program's other windows keep F1 to themselves.
  if (event->type() == QEvent::ShortcutOverride) return false;
  const QWidget* window = static_cast<QWidget*>(watched)->window();
  // A held F1 opens the help once, and its repeats are swallowed.
  if (key->isAutoRepeat()) return true;
  // F1 is swallowed even in a window without a topic, where it opens nothing.
  if (const int topic = HelpTopicFor(window)) openHelp_(topic);
  return true;
}

}  // namespace vantrell
