// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/aboutbox.h"

#include <QLabel>
#include <QPushButton>

#include "assets/pictures.h"
#include "ui/controls.h"
#include "ui/helpwindow.h"
#include "ui/placement.h"

namespace vantrell {
namespace {

// frmAbout
const WindowSpec AboutWindow = {.name = "frmAbout", .caption = "About Vantrell", .width = 3840,
                                .height = 2190, .resizable = false, .helpTopic = AboutTopic};
// Both icons share one design size; DesignRect turns each spec's coordinates into the widget's
// geometry.
const ControlSpec IconPictures[] = {
    {.kind = ControlKind::Picture, .name = "imgIcon1", .left = 120, .top = 240, .width = 480,
     .height = 480},
    {.kind = ControlKind::Picture, .name = "imgIcon2", .left = 3240, .top = 240, .width = 480,
     .height = 480},
};
// The title spans 840 to 3015, between the left icon ending at 600 and the right one starting at
// 3240.
const ControlSpec TitleLabel = {
    .kind = ControlKind::Label, .name = "lblTitle", .left = 840, .top = 240, .width = 2175,
    .height = 375, .text = "Vantrell", .points = 12, .alignment = Qt::AlignCenter,
    .foreground = Blue};
const ControlSpec CreditLabel = {
    .kind = ControlKind::Label, .name = "lblCreated", .left = 120, .top = 960, .width = 3615,
    .height = 375, .text = "Made by the Vantrell developers, 2026", .points = 9.75,
    .alignment = Qt::AlignCenter, .foreground = Black};
const ControlSpec OkButton = {.kind = ControlKind::Button, .name = "btnOK", .left = 1440,
                              .top = 1560, .width = 975, .height = 495, .text = "OK"};

}  // namespace

void ShowAboutBox(QWidget* mainWindow) {
  GameDialog box(mainWindow, AboutWindow);
  SetBackground(&box, LightYellow);

  // One 32-pixel pixmap is made once and shown in both picture labels.
  const QPixmap icon = ProgramIcon().pixmap(32, 32);
  for (const ControlSpec& design : IconPictures) {
    // The box is the parent, so each label is deleted with the dialog when this function returns.
    auto* picture = new QLabel(&box);
    picture->setObjectName(QString::fromLatin1(design.name));
    picture->setGeometry(DesignRect(design));
    picture->setPixmap(icon);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }
  BuildLabel(&box, TitleLabel);
  BuildLabel(&box, CreditLabel);
  QPushButton* ok = BuildButton(&box, OkButton);
  // Enter and the space bar press the focused OK, as on any dialog.
  ok->setAutoDefault(true);
  ok->setDefault(true);
  // Capturing the box by reference holds because it lives on this stack frame until exec()
  // returns.
  QObject::connect(ok, &QPushButton::clicked, &box, [&box] { box.closeWith(QDialog::Accepted); });

  // The box is centred and focused before exec(), so it opens in place with OK ready for Enter or
  // Space.
  CentreOverMainWindow(&box, mainWindow);
  ok->setFocus();
  // This call blocks until the box is closed.
  box.exec();
}

}  // namespace vantrell
