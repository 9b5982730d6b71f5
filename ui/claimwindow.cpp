// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/claimwindow.h"

#include <QLabel>
#include <QPushButton>
#include <array>

#include "ui/claimkeys.h"
#include "ui/controls.h"
#include "ui/placement.h"

namespace vantrell {
namespace {

constexpr int ButtonCount = 30;
constexpr int ButtonsPerRow = 6;

// frmYourPtCount
const WindowSpec ClaimWindowDesign = {.name = "frmYourPtCount", .caption = "Point Count",
                                      .width = 2655, .height = 2910, .resizable = true};
const ControlSpec Question = {
    .kind = ControlKind::Label, .name = "lblPtCount", .left = 240, .top = 120, .width = 2175,
    .height = 495, .text = "How many points do you count?", .points = 8.25,
    .alignment = Qt::AlignCenter, .foreground = Yellow, .background = Blue, .wrap = true};

// Button i stands in row i / 6 and column i % 6 on a pitch of 360 twips; at
// 375 twips wide and high, neighbours overlap by 15.
ControlSpec scoreButton(int index, const QByteArray& name, const QByteArray& text) {
  return {.kind = ControlKind::Button, .name = name.constData(),
          .left = 240 + 360 * (index % ButtonsPerRow), .top = 960 + 360 * (index / ButtonsPerRow),
          .width = 375, .height = 375, .text = text.constData(), .points = 9};
}

// frmYourPtCount. The buttons are made in index order, so each lies above the
// ones before it (a click on an overlap goes to the higher number, the one a
// reader meets later) and the tab order follows the index.
class ClaimWindow : public GameDialog {
 public:
  explicit ClaimWindow(QWidget* mainWindow)
      : GameDialog(mainWindow, ClaimWindowDesign) {
    SetBackground(this, Blue);
    // A screen reader reads the question, a label of the alert, with the
    // window; a description would have it read twice.
    BuildLabel(this, Question);
    for (int i = 0; i < ButtonCount; ++i) {
      const QByteArray name = "btnScore(" + QByteArray::number(i) + ")";
      const QByteArray text = QByteArray::number(i);
      buttons_[i] = BuildButton(this, scoreButton(i, name, text));
      QObject::connect(buttons_[i], &QPushButton::clicked, this, [this, i] { btnScore_Click(i); });
      if (i > 0) setTabOrder(buttons_[i - 1], buttons_[i]);
    }
    InstallClaimKeys(buttons_, ButtonsPerRow);
    buttons_[0]->setFocus();
  }

 private:
  // The one handler of the thirty buttons: the index is the claim.
  void btnScore_Click(int index) { closeWith(index); }

  std::array<QPushButton*, ButtonCount> buttons_{};
};

}  // namespace

std::int16_t AskClaim(QWidget* mainWindow, std::int16_t leftOffset, std::int16_t topOffset) {
  ClaimWindow window(mainWindow);
  if (mainWindow) {
    const QPoint corner = OuterPosTwips(mainWindow);
    MoveOuterToTwips(&window, corner.x() + leftOffset, corner.y() + topOffset);
  }
  return static_cast<std::int16_t>(window.exec());
}

}  // namespace vantrell
