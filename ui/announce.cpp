// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/announce.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <utility>
#include <vector>

#include "ui/cardplace.h"

namespace vantrell {
namespace {

QAccessible::UpdateHandler next = nullptr;
std::function<void(QWidget*, const QString&)> announcementListener;
bool installed = false;
QHash<QObject*, QString> lastNames;

void handle(QAccessibleEvent* event);

// Hands an event on to the handler that was there before us: a test's
// recorder, or Qt's own way to the platform.
void forward(QAccessibleEvent* event) {
  if (next) {
    next(event);
    return;
  }
  // Whatever handler is in place afterwards is the one that was before: an
  // announcement that comes late, after RemoveAnnouncer(), must not put the
  // stage back, or a later InstallAnnouncer() would find itself as `next`.
  const QAccessible::UpdateHandler current = QAccessible::installUpdateHandler(nullptr);
  QAccessible::updateAccessibility(event);
  QAccessible::installUpdateHandler(current);
}

// Sends a property change with its new text on the accessibility bus, on the
// connection and at the object path of Qt's own bridge. False when there is
// no such bus (no screen reader, or a test).
bool sendWithText(QAccessibleInterface* iface, const char* property, const QString& text) {
  if (next) return false;
  const QDBusConnection bus(QStringLiteral("a11y"));
  if (!bus.isConnected()) return false;
  const QString path = QStringLiteral("/org/a11y/atspi/accessible/%1").arg(QAccessible::uniqueId(iface));
  QDBusMessage signal =
      QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"));
  signal << QString::fromLatin1(property) << 0 << 0 << QVariant::fromValue(QDBusVariant(text)) << QVariantMap();
  return bus.send(signal);
}

// The name last sent for an object; false when it is that name already.
bool remember(QObject* object, const QString& name) {
  const auto last = lastNames.constFind(object);
  if (last != lastNames.cend() && *last == name) return false;
  if (last == lastNames.cend()) {
    QObject::connect(object, &QObject::destroyed, [object] { lastNames.remove(object); });
  }
  lastNames.insert(object, name);
  return true;
}

bool hidden(QObject* object) {
  const auto* widget = qobject_cast<QWidget*>(object);
  return widget && !widget->isVisible();
}

// Sends the name an object reads now, unless it is the one last sent for it.
void announceName(QObject* object) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
  if (!iface) return;
  const QString name = iface->text(QAccessible::Name);
  if (!remember(object, name)) return;
  if (sendWithText(iface, "accessible-name", name)) return;
  QAccessibleEvent event(object, QAccessible::NameChanged);
  forward(&event);
}

// One player action renames a place more than once on its way (a discard is
// emptied, then lowered; a deal empties every place, then fills it). The
// names are sent when the action has run, so only the outcome is heard.
std::vector<QPointer<QObject>> renamed;

// A widget that nobody can see keeps its new name to itself until it shows:
// a screen reader that still takes a hidden button for the focus would speak
// it, and at the show the name goes just before the widget appears.
std::vector<QPointer<QObject>> renamedWhileHidden;

void announceRenamed() {
  const auto objects = std::exchange(renamed, {});
  if (!installed) return;
  std::erase_if(renamedWhileHidden, [](const QPointer<QObject>& gone) { return !gone; });
  for (const QPointer<QObject>& object : objects) {
    if (!object) continue;
    if (hidden(object)) {
      if (std::find(renamedWhileHidden.begin(), renamedWhileHidden.end(), object) == renamedWhileHidden.end())
        renamedWhileHidden.emplace_back(object);
    } else {
      announceName(object);
    }
  }
}

void handle(QAccessibleEvent* event) {
  if (!next && !QAccessible::isActive()) return;
  switch (event->type()) {
    case QAccessible::NameChanged: {
      QObject* object = event->object();
      if (!object || event->child() >= 0) break;
      if (renamed.empty()) QTimer::singleShot(0, announceRenamed);
      if (std::find(renamed.begin(), renamed.end(), object) == renamed.end()) renamed.emplace_back(object);
      return;
    }
    case QAccessible::ObjectShow: {
      const auto waiting = std::find(renamedWhileHidden.begin(), renamedWhileHidden.end(), event->object());
      if (waiting != renamedWhileHidden.end()) {
        renamedWhileHidden.erase(waiting);
        announceName(event->object());
      }
      break;
    }
    case QAccessible::DescriptionChanged: {
      // A window not shown yet is read whole when it opens, descriptions
      // included. Told of a change just before the window's focus, a screen
      // reader that reads focus changes first (Orca 48) would read it again.
      const auto* widget = qobject_cast<QWidget*>(event->object());
      if (widget && !widget->window()->isVisible()) return;
      QAccessibleInterface* iface = event->accessibleInterface();
      if (iface && sendWithText(iface, "accessible-description", iface->text(QAccessible::Description))) return;
      break;
    }
    default:
      break;
  }
  forward(event);
}

// A card place is a picture whatever it shows, named by its card. A hand card
// can be chosen for the crib: raised, it is "selected".
class CardPlaceAccessible : public QAccessibleWidget {
 public:
  CardPlaceAccessible(CardPlace* place, bool hand)
      : QAccessibleWidget(place, QAccessible::Graphic), place_(place), hand_(hand) {}
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.selectable = hand_;
    s.selected = place_->raised();  // only hand cards are ever raised
    return s;
  }

 private:
  CardPlace* place_;
  bool hand_;
};

QAccessibleInterface* gameAccessible(const QString& className, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget) return nullptr;
  const QString name = widget->objectName();
  // The claim window asks a question that must be answered: it reads as an
  // alert; the window gives its question as its description.
  if (className == QLatin1String("QDialog") && name == QLatin1String("frmYourPtCount"))
    return new QAccessibleWidget(widget, QAccessible::AlertMessage);
  if (auto* place = dynamic_cast<CardPlace*>(widget))
    return new CardPlaceAccessible(place, name.startsWith(QLatin1String("imgHand(")));
  return nullptr;
}

}  // namespace

void Announce(QWidget* widget, const QString& text) {
  if (announcementListener && !text.isEmpty()) announcementListener(widget, text);
  // A screen reader tells a description only when it differs from the one
  // before it; the same news twice is told twice.
  QString told = text;
  if (!told.isEmpty() && widget->accessibleDescription() == told) told += QLatin1Char(' ');
  widget->setAccessibleDescription(told);
}

void SetAnnouncementListener(std::function<void(QWidget*, const QString&)> listener) {
  announcementListener = std::move(listener);
}

void InstallAnnouncer() {
  if (installed) return;
  installed = true;
  next = QAccessible::installUpdateHandler(handle);
  static bool factory = false;
  if (!factory) QAccessible::installFactory(gameAccessible);
  factory = true;
}

void RemoveAnnouncer() {
  if (!installed) return;
  QAccessible::installUpdateHandler(next);
  next = nullptr;
  installed = false;
}

}  // namespace vantrell
