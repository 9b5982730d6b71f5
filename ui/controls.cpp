#include "ui/controls.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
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

namespace {

// A label inside a single black line, whatever colour its text has. Drawn by
// hand: a style sheet would do it too, but costs every window that has one a
// style of its own at start-up.
class BorderedLabel : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QLabel::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
};

}  // namespace

QLabel* BuildLabel(QWidget* parent, const ControlSpec& spec) {
  QLabel* label = spec.border ? new BorderedLabel(QString::fromUtf8(spec.text), parent)
                              : new QLabel(QString::fromUtf8(spec.text), parent);
  label->setObjectName(QString::fromLatin1(spec.name));
  label->setGeometry(TwipsRect(spec.left, spec.top, spec.width, spec.height));
  label->setFont(GameFont(spec.points, spec.bold));
  label->setAlignment(spec.alignment);
  label->setWordWrap(spec.wrap);
  label->setTextFormat(Qt::PlainText);
  if (spec.border) label->setContentsMargins(1, 1, 1, 1);
  QPalette palette = label->palette();
  if (spec.foreground) palette.setColor(QPalette::WindowText, QColor(Bgr(*spec.foreground)));
  if (spec.background) {
    palette.setColor(QPalette::Window, QColor(Bgr(*spec.background)));
    label->setAutoFillBackground(true);
  }
  label->setPalette(palette);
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
