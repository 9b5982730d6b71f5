// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "ui/helpkeys.h"
#include "ui/twips.h"

namespace vantrell {

// The family is asked for by name; any substitute is left to Qt's font matching.
QFont GameFont(double points, bool bold) {
  QFont font(QStringLiteral("Comic Sans MS"));
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// Bgr reads the design's 0x00BBGGRR order, so Blue, 0x00FF0000, becomes rgb(0, 0, 255).
void SetBackground(QWidget* widget, std::uint32_t bgr) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, QColor(Bgr(bgr)));
  widget->setPalette(palette);
  // Without auto-fill a child widget would not paint its Window colour and would show its parent's
  // background instead.
  widget->setAutoFillBackground(true);
}

// Each property is compared before it is set, so a repeated call with the same value neither
// repaints nor raises a new accessibility change.
void SetCounter(QLabel* counter, const QString& caption, const QString& value) {
  const QString name = caption + QStringLiteral(": ") + value;
  if (counter->accessibleName() != name) counter->setAccessibleName(name);
  if (counter->text() != value) counter->setText(value);
}

QRect DesignRect(const ControlSpec& design) {
  return TwipsRect(design.left, design.top, design.width, design.height);
}

namespace {

// A label inside a single black line, whatever colour its text has. Drawn by
// hand: a style sheet would do it too, but costs every window that has one a
// style of its own at start-up.
class BorderedLabel : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* event) override {
    // The label paints first, so the line lies over its background. A zero-width pen is a
    // one-pixel cosmetic line, and the -1 adjustment keeps the right and bottom edges inside the
    // widget: a 100-pixel-wide label is outlined from 0 to 99.
    QLabel::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
};

}  // namespace

QLabel* BuildLabel(QWidget* parent, const ControlSpec& design) {
  QLabel* label = design.border ? new BorderedLabel(QString::fromUtf8(design.text), parent)
                              : new QLabel(QString::fromUtf8(design.text), parent);
  label->setObjectName(QString::fromLatin1(design.name));
  label->setGeometry(DesignRect(design));
  label->setFont(GameFont(design.points, design.bold));
  label->setAlignment(design.alignment);
  label->setWordWrap(design.wrap);
  // Plain text: no design text or later setText is ever read as rich text.
  label->setTextFormat(Qt::PlainText);
  // The one-pixel margins keep the text clear of the border line.
  if (design.border) label->setContentsMargins(1, 1, 1, 1);
  QPalette palette = label->palette();
  if (design.foreground) palette.setColor(QPalette::WindowText, QColor(Bgr(*design.foreground)));
  // Set after foreground, so buttonText wins when a design gives both.
  if (design.buttonText) palette.setColor(QPalette::WindowText, palette.color(QPalette::ButtonText));
  // Without a background nothing is filled, and the label stays transparent over its parent.
  if (design.background) {
    palette.setColor(QPalette::Window, QColor(Bgr(*design.background)));
    label->setAutoFillBackground(true);
  }
  label->setPalette(palette);
  return label;
}

QPushButton* BuildButton(QWidget* parent, const ControlSpec& design) {
  auto* button = new QPushButton(QString::fromUtf8(design.text), parent);
  button->setObjectName(QString::fromLatin1(design.name));
  button->setGeometry(DesignRect(design));
  button->setFont(GameFont(design.points, design.bold));
  // Inside a QDialog a push button would otherwise become auto-default, and Enter would press
  // whichever button had the focus.
  button->setAutoDefault(false);
  button->setDefault(false);
  return button;
}

GameDialog::GameDialog(QWidget* mainWindow, const WindowSpec& design)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QString::fromLatin1(design.name));
  setWindowTitle(QString::fromUtf8(design.caption));
  setWindowModality(Qt::WindowModal);
  // Callers keep the dialog on the stack and read results after exec(), so closing must not delete
  // it.
  setAttribute(Qt::WA_DeleteOnClose, false);
  SetHelpTopic(this, design.helpTopic);
  // Px turns the design's twips into pixels. A resizable window only starts at that size; any
  // other is fixed to it.
  const QSize client(Px(design.width), Px(design.height));
  if (design.resizable) {
    resize(client);
  } else {
    setFixedSize(client);
  }
  setSizeGripEnabled(false);
}

void GameDialog::closeWith(int result) {
  // closing_ is set before done(), so closeEvent no longer ignores a close of this window.
  closing_ = true;
  done(result);
}

// Together with the empty reject(), which makes Escape do nothing, this leaves the window's
// buttons as its only way out.
void GameDialog::closeEvent(QCloseEvent* event) {
  // Only the window's own buttons close it.
  if (!closing_) event->ignore();
}

}  // namespace vantrell
