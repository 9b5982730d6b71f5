// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windows are described as tables of controls (name, kind, rectangle in
// twips, text, font, colours) and built by one builder, so that each window's
// code reads like its design.

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QString>
#include <cstdint>
#include <optional>

class QLabel;
class QPushButton;
class QWidget;

namespace vantrell {

// Colours as the design writes them: 0x00BBGGRR.
constexpr QRgb Bgr(std::uint32_t bgr) {
  return qRgb(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
              static_cast<int>((bgr >> 16) & 0xFF));
}
inline constexpr std::uint32_t TableGreen = 0x0000C000;
inline constexpr std::uint32_t DarkGreen = 0x00008000;
inline constexpr std::uint32_t LightYellow = 0x0080FFFF;
inline constexpr std::uint32_t Blue = 0x00FF0000;
inline constexpr std::uint32_t Red = 0x000000FF;
inline constexpr std::uint32_t Yellow = 0x0000FFFF;
inline constexpr std::uint32_t Black = 0x00000000;
inline constexpr std::uint32_t LightGrey = 0x00C0C0C0;

// Every text of the game is set in Comic Sans MS (Comic Neue where it is missing).
QFont GameFont(double points, bool bold);

// Labels and buttons come from the builder; a window makes its own pictures,
// frames, text boxes and grids, placed by their entries all the same.
enum class ControlKind { Label, Button, Picture, Frame, TextBox, Grid };

struct ControlSpec {
  ControlKind kind = ControlKind::Label;
  const char* name = "";
  int left = 0, top = 0, width = 0, height = 0;  // twips
  const char* text = "";
  double points = 9.75;
  bool bold = true;
  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
  std::optional<std::uint32_t> foreground{};  // none: the system's text colour
  std::optional<std::uint32_t> background{};  // none: transparent
  bool buttonText = false;  // text in the system's button-text colour
  bool border = false;
  bool wrap = false;
};

// A secondary window's own design: its name, caption, client area in twips,
// frame, and the help topic that F1 opens while it is in front (none: 0).
struct WindowSpec {
  const char* name = "";
  const char* caption = "";
  int width = 0, height = 0;  // twips
  bool resizable = false;
  int helpTopic = 0;
};

// The control's rectangle in pixels.
QRect DesignRect(const ControlSpec& design);

// Builds the control as a child of parent, named and placed as designed, and
// hands it back.
QLabel* BuildLabel(QWidget* parent, const ControlSpec& design);
QPushButton* BuildButton(QWidget* parent, const ControlSpec& design);

// A counter label shows its value, and a screen reader hears it with its
// caption ("Score: 12"); what does not change is not set, nor announced, again.
void SetCounter(QLabel* counter, const QString& caption, const QString& value);

// Paints a widget's background in one of the design's colours.
void SetBackground(QWidget* widget, std::uint32_t bgr);

// A secondary window of the game: modal to the main window (which takes no
// input meanwhile, while the help stays usable), with a title bar but no close
// button or system menu, and closed only through its own buttons: Escape, the
// window manager's close and Alt+F4 do nothing.
class GameDialog : public QDialog {
 public:
  GameDialog(QWidget* mainWindow, const WindowSpec& design);

  // Closes the window through its own button.
  void closeWith(int result);

 protected:
  void reject() override {}
  void closeEvent(QCloseEvent* event) override;

 private:
  bool closing_ = false;
};

}  // namespace vantrell
