// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// F1 anywhere in the program opens the help at the topic of the window, or
// open menu, in front.

#include <QObject>
#include <functional>

class QWidget;

namespace vantrell {

// Gives a window or menu the help topic that F1 opens while it is in front;
// called where the window is built. 0: F1 does nothing there.
void SetHelpTopic(QWidget* window, int topic);

// The help topic of a window or menu; 0 where F1 does nothing.
int HelpTopicFor(const QWidget* window);

class HelpKeyFilter : public QObject {
 public:
  // openHelp shows a topic; by default the program's help window.
  explicit HelpKeyFilter(std::function<void(int)> openHelp = {});

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void(int)> openHelp_;
};

}  // namespace vantrell
