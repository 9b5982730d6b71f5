#include "ui/handkeys.h"

#include <QShortcut>
#include <QWidget>

namespace vantrell {

void InstallHandKeys(QWidget* mainWindow, std::function<void(int slot)> chooseCard) {
  for (int slot = 0; slot < 6; ++slot) {
    const int key = Qt::Key_1 + slot;
    // The keypad's digits match too: the shortcut map tries a key without its
    // keypad modifier when nothing takes it with it.
    auto* shortcut = new QShortcut(QKeySequence(key), mainWindow);
    shortcut->setContext(Qt::WindowShortcut);
    shortcut->setAutoRepeat(false);
    QObject::connect(shortcut, &QShortcut::activated, mainWindow, [chooseCard, slot] { chooseCard(slot); });
  }
}

}  // namespace vantrell
