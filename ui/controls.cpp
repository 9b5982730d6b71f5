#include "ui/controls.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include "ui/twips.h"

namespace vantrell {

QFont GameFont(double points, bool bold) {
  QFont font(QStringLiteral("Comic Sans MS"));
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

void SetBackground(QWidget* widget, std::uint32_t bgr) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, QColor(Bgr(bgr)));
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

QLabel* BuildLabel(QWidget* parent, const ControlSpec& spec) {
  auto* label = new QLabel(QString::fromUtf8(spec.text), parent);
  label->setObjectName(QString::fromLatin1(spec.name));
  label->setGeometry(TwipsRect(spec.left, spec.top, spec.width, spec.height));
  label->setFont(GameFont(spec.points, spec.bold));
  label->setAlignment(spec.alignment);
  label->setWordWrap(spec.wrap);
  label->setTextFormat(Qt::PlainText);
  QPalette palette = label->palette();
  if (spec.foreground) palette.setColor(QPalette::WindowText, QColor(Bgr(*spec.foreground)));
  if (spec.background) {
    palette.setColor(QPalette::Window, QColor(Bgr(*spec.background)));
    label->setAutoFillBackground(true);
  }
  label->setPalette(palette);
  if (spec.border) {
    // A single black line, whatever colour the text has. A style sheet stops
    // the palette filling the background, so the colours go in it too.
    QString sheet = QStringLiteral("QLabel { border: 1px solid black; ");
    if (spec.background) sheet += QStringLiteral("background-color: %1; ").arg(QColor(Bgr(*spec.background)).name());
    if (spec.foreground) sheet += QStringLiteral("color: %1; ").arg(QColor(Bgr(*spec.foreground)).name());
    label->setStyleSheet(sheet + QLatin1Char('}'));
  }
  return label;
}

QPushButton* BuildButton(QWidget* parent, const ControlSpec& spec) {
  auto* button = new QPushButton(QString::fromUtf8(spec.text), parent);
  button->setObjectName(QString::fromLatin1(spec.name));
  button->setGeometry(TwipsRect(spec.left, spec.top, spec.width, spec.height));
  button->setFont(GameFont(spec.points, spec.bold));
  button->setAutoDefault(false);
  button->setDefault(false);
  return button;
}

QWidget* BuildControl(QWidget* parent, const ControlSpec& spec) {
  return spec.kind == ControlKind::Button ? static_cast<QWidget*>(BuildButton(parent, spec))
                                          : static_cast<QWidget*>(BuildLabel(parent, spec));
}

GameDialog::GameDialog(QWidget* mainWindow, const char* name, const QString& caption,
                       int clientWidthTwips, int clientHeightTwips, bool resizable)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QString::fromLatin1(name));
  setWindowTitle(caption);
  setWindowModality(Qt::WindowModal);
  setAttribute(Qt::WA_DeleteOnClose, false);
  const QSize client(Px(clientWidthTwips), Px(clientHeightTwips));
  if (resizable) {
    resize(client);
  } else {
    setFixedSize(client);
  }
  setSizeGripEnabled(false);
}

void GameDialog::closeWith(int result) {
  closing_ = true;
  done(result);
}

void GameDialog::closeEvent(QCloseEvent* event) {
  // Only the window's own buttons close it.
  if (!closing_) event->ignore();
}

}  // namespace vantrell
