// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/highscorewindows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QValidator>
#include <array>

#include "ui/controls.h"
#include "ui/placement.h"
#include "ui/twips.h"

namespace vantrell {
namespace {

// The name box keeps only what scores.dat can hold and read back: a character
// the table refuses is dropped, whether typed or pasted, and the text never
// grows past MaxNameLength (the box's own limit cuts a paste before this runs;
// the cut here covers any other way in).
class NameValidator : public QValidator {
 public:
  using QValidator::QValidator;

  State validate(QString& input, int& pos) const override {
    QString kept;
    kept.reserve(input.size());
    int keptBeforeCursor = 0;
    for (qsizetype i = 0; i < input.size(); ++i) {
      if (!IsNameCharAllowed(input[i]) || kept.size() >= MaxNameLength) continue;
      kept += input[i];
      if (i < pos) ++keptBeforeCursor;
    }
    input = kept;
    pos = keptBeforeCursor;
    return Acceptable;
  }
};

// Enter on a focused button presses it, as the space bar does, the way a
// player expects of a dialog's button.
class EnterPressesButton : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      auto* button = qobject_cast<QAbstractButton*>(watched);
      if (button && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        button->click();
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }
};

QPushButton* buildOkButton(GameDialog* window, const ControlSpec& design) {
  QPushButton* button = BuildButton(window, design);
  button->installEventFilter(new EnterPressesButton(button));
  QObject::connect(button, &QPushButton::clicked, window,
                   [window] { window->closeWith(QDialog::Accepted); });
  return button;
}

// frmHiScoreName
const WindowSpec NameWindow = {.name = "frmHiScoreName", .caption = "High Score", .width = 4065,
                               .height = 2205, .resizable = true};
const ControlSpec NameWindowLabels[] = {
    {.kind = ControlKind::Label, .name = "lblCongrats", .left = 120, .top = 120, .width = 3855,
     .height = 375, .text = "CONGRATULATIONS!", .points = 14.25,
     .alignment = Qt::AlignHCenter | Qt::AlignVCenter, .foreground = Red, .background = LightYellow},
    {.kind = ControlKind::Label, .name = "lblMsg", .left = 120, .top = 600, .width = 3855,
     .height = 375, .text = "You have achieved a high score!", .points = 9.75,
     .alignment = Qt::AlignHCenter | Qt::AlignVCenter, .foreground = Blue, .background = LightYellow},
};
const ControlSpec NameLabel = {
    .kind = ControlKind::Label, .name = "lblName", .left = 120, .top = 1200, .width = 2295,
    .height = 375, .text = "Please enter your name:", .points = 9.75,
    .alignment = Qt::AlignLeft | Qt::AlignVCenter, .foreground = Blue, .background = LightYellow};
const ControlSpec NameBox = {.kind = ControlKind::TextBox, .name = "txtName", .left = 120,
                             .top = 1560, .width = 2295, .height = 465, .points = 12};
const ControlSpec NameWindowOk = {.kind = ControlKind::Button, .name = "btnOK", .left = 2880,
                                  .top = 1560, .width = 975, .height = 495, .text = "OK",
                                  .points = 9.75};

// frmHiScores. Rows run upwards: entry i stands at top 3240 - 600 i, so the
// highest score (entry 4) heads the list.
const WindowSpec TableWindow = {.name = "frmHiScores", .caption = "High Scores", .width = 3375,
                                .height = 4590, .resizable = true};
const ControlSpec TableHeadings[] = {
    {.kind = ControlKind::Label, .name = "lblNameLbl", .left = 840, .top = 240, .width = 615,
     .height = 255, .text = "Name", .points = 9.75, .alignment = Qt::AlignHCenter | Qt::AlignVCenter,
     .foreground = Black, .background = LightYellow},
    {.kind = ControlKind::Label, .name = "lblScoreLbl", .left = 2280, .top = 240, .width = 735,
     .height = 255, .text = "Score", .points = 9.75, .alignment = Qt::AlignHCenter | Qt::AlignVCenter,
     .foreground = Black, .background = LightYellow},
};
const ControlSpec TableOk = {.kind = ControlKind::Button, .name = "btnOK", .left = 1080, .top = 3960,
                             .width = 1215, .height = 495, .text = "OK", .points = 12};

struct GridLine {
  const char* name;
  int x1, y1, x2, y2;  // twips; both ends drawn
};
const GridLine TableGrid[] = {
    {"Line1", 240, 600, 240, 3720},   {"Line2", 240, 600, 3120, 600},
    {"Line3", 240, 3720, 3120, 3720}, {"Line4", 3120, 600, 3120, 3720},
    {"Line5", 2160, 600, 2160, 3720}, {"Line6", 240, 1320, 3120, 1320},
    {"Line7", 240, 1920, 3120, 1920}, {"Line8", 240, 2520, 3120, 2520},
    {"Line9", 240, 3120, 3120, 3120},
};

// A one-pixel black line, horizontal or vertical, as a widget of its own.
void buildLine(QWidget* parent, const GridLine& line) {
  auto* widget = new QWidget(parent);
  widget->setObjectName(QString::fromLatin1(line.name));
  widget->setGeometry(QRect(TwipsPoint(line.x1, line.y1), TwipsPoint(line.x2, line.y2)));
  SetBackground(widget, Black);
}

QString arrayName(const char* name, int index) {
  return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

}  // namespace

QString AskHighScoreName(QWidget* mainWindow, const QString& news) {
  GameDialog window(mainWindow, NameWindow);
  SetBackground(&window, LightYellow);
  for (const ControlSpec& design : NameWindowLabels) BuildLabel(&window, design);
  QLabel* lblName = BuildLabel(&window, NameLabel);

  auto* txtName = new QLineEdit(&window);
  txtName->setObjectName(QString::fromLatin1(NameBox.name));
  txtName->setGeometry(DesignRect(NameBox));
  txtName->setFont(GameFont(NameBox.points, NameBox.bold));
  // The box keeps the system's colours, not the window's yellow.
  txtName->setPalette(QApplication::palette(txtName));
  txtName->setMaxLength(MaxNameLength);
  txtName->setValidator(new NameValidator(txtName));
  // The label names the box for a screen reader.
  lblName->setBuddy(txtName);

  QPushButton* btnOK = buildOkButton(&window, NameWindowOk);
  btnOK->setPalette(QApplication::palette(btnOK));
  QWidget::setTabOrder(txtName, btnOK);
  // Enter in the box is the OK button.
  QObject::connect(txtName, &QLineEdit::returnPressed, btnOK, &QPushButton::click);

  txtName->clear();
  CentreOverMainWindow(&window, mainWindow);
  txtName->setAccessibleDescription(news);
  txtName->setFocus();
  window.exec();
  return txtName->text();
}

QString HighScoreSentences(const HighScoreTable& table) {
  QStringList places;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const HighScoreEntry& entry = table[table.size() - 1 - i];
    places << QStringLiteral("Place %1: %2, %3.").arg(i + 1).arg(entry.Name).arg(entry.Score);
  }
  return places.join(QLatin1Char(' '));
}

void ShowHighScores(QWidget* mainWindow, const HighScoreTable& table) {
  GameDialog window(mainWindow, TableWindow);
  SetBackground(&window, LightYellow);
  for (const GridLine& line : TableGrid) buildLine(&window, line);
  for (const ControlSpec& design : TableHeadings) BuildLabel(&window, design);

  std::array<QLabel*, 5> names{};
  std::array<QLabel*, 5> scores{};
  for (int i = 0; i < 5; ++i) {
    const int top = 3240 - 600 * i;
    const QByteArray nameName = arrayName("lblName", i).toLatin1();
    const QByteArray scoreName = arrayName("lblScore", i).toLatin1();
    names[i] = BuildLabel(&window, {.kind = ControlKind::Label, .name = nameName.constData(),
                                    .left = 360, .top = top, .width = 1575, .height = 375,
                                    .points = 12, .alignment = Qt::AlignLeft | Qt::AlignVCenter,
                                    .foreground = Black, .background = LightYellow});
    scores[i] = BuildLabel(&window, {.kind = ControlKind::Label, .name = scoreName.constData(),
                                     .left = 2280, .top = top, .width = 615, .height = 375,
                                     .points = 12, .alignment = Qt::AlignRight | Qt::AlignVCenter,
                                     .foreground = Black, .background = LightYellow});
  }
  QPushButton* btnOK = buildOkButton(&window, TableOk);
  btnOK->setPalette(QApplication::palette(btnOK));

  CentreOverMainWindow(&window, mainWindow);
  for (int i = 0; i < 5; ++i) {
    names[i]->setText(table[i].Name);  // the labels are plain text: a name never turns into markup
    scores[i]->setText(QString::number(table[i].Score));
  }
  // The names and scores are short loose labels, which a screen reader passes
  // over when it reads the window; the button that has the focus tells them.
  btnOK->setAccessibleDescription(HighScoreSentences(table));
  btnOK->setFocus();
  window.exec();
}

}  // namespace vantrell
