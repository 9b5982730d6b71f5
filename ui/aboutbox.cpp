#include "ui/aboutbox.h"

#include <QLabel>
#include <QPushButton>

#include "assets/pictures.h"
#include "ui/controls.h"
#include "ui/placement.h"
#include "ui/twips.h"

namespace vantrell {

void ShowAboutBox(QWidget* mainWindow) {
  GameDialog box(mainWindow, "frmAbout", QStringLiteral("About Vantrell"), 3840, 2190, false);
  SetBackground(&box, LightYellow);

  const QPixmap icon = ProgramIcon().pixmap(32, 32);
  for (auto [name, left] : {std::pair{"imgIcon1", 120}, std::pair{"imgIcon2", 3240}}) {
    auto* picture = new QLabel(&box);
    picture->setObjectName(QString::fromLatin1(name));
    picture->setGeometry(TwipsRect(left, 240, 480, 480));
    picture->setPixmap(icon);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }
  BuildLabel(&box, {ControlKind::Label, "lblTitle", 840, 240, 2175, 375, "Vantrell", 12, true,
                    Qt::AlignCenter, Blue});
  BuildLabel(&box, {ControlKind::Label, "lblCreated", 120, 960, 3615, 375,
                    "Made by the Vantrell developers, 2026", 9.75, true, Qt::AlignCenter, Black});
  QPushButton* ok = BuildButton(&box, {ControlKind::Button, "btnOK", 1440, 1560, 975, 495, "OK"});
  // Enter and the space bar press the focused OK, as on any dialog.
  ok->setAutoDefault(true);
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, &box, [&box] { box.closeWith(QDialog::Accepted); });

  CentreOverMainWindow(&box, mainWindow);
  ok->setFocus();
  box.exec();
}

}  // namespace vantrell
