// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/placement.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>

#include "ui/twips.h"

#ifdef VANTRELL_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace vantrell {
namespace {

#ifdef VANTRELL_HAVE_XCB
xcb_connection_t* x11Connection() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}
#endif

// Whether the windows are X11 windows, whose frames the window manager
// reports and whose places the game sets itself.
bool onX11() {
#ifdef VANTRELL_HAVE_XCB
  return x11Connection() != nullptr;
#else
  return false;
#endif
}

// The window manager's frame of an X11 window, read from its
// _NET_FRAME_EXTENTS (left, right, top, bottom, in device pixels) and given in
// device-independent pixels with their fractions: at a scale of 1.5 a
// one-pixel border is 2/3 of a pixel, and rounding it puts a centred window a
// pixel or two off. Empty until the window manager has set it.
QMarginsF x11Frame(const QWidget* window) {
  QMarginsF extents;
#ifdef VANTRELL_HAVE_XCB
  xcb_connection_t* connection = x11Connection();
  if (!connection || !window->internalWinId()) return extents;
  static xcb_atom_t atom = XCB_ATOM_NONE;
  if (atom == XCB_ATOM_NONE) {
    static constexpr char kName[] = "_NET_FRAME_EXTENTS";
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof kName - 1, kName), nullptr);
    if (!reply) return extents;
    atom = reply->atom;
    std::free(reply);
    if (atom == XCB_ATOM_NONE) return extents;
  }
  const auto id = static_cast<xcb_window_t>(window->internalWinId());
  xcb_get_property_reply_t* reply =
      xcb_get_property_reply(connection, xcb_get_property(connection, 0, id, atom, XCB_ATOM_CARDINAL, 0, 4), nullptr);
  if (!reply) return extents;
  if (reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
    const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
    extents = QMarginsF(v[0], v[2], v[1], v[3]) / window->devicePixelRatio();
  }
  std::free(reply);
#else
  Q_UNUSED(window);
#endif
  return extents;
}

// Whether an X event may bring news of a window's frame: the frame extents
// arrive as a property of the window, and a reparenting or reconfiguration
// may come with a new frame.
bool framingEvent(const QByteArray& type, const void* message, WId window) {
#ifdef VANTRELL_HAVE_XCB
  if (type != "xcb_generic_event_t" || !window) return false;
  const auto id = static_cast<xcb_window_t>(window);
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  switch (event->response_type & 0x7f) {
    case XCB_PROPERTY_NOTIFY:
      return static_cast<const xcb_property_notify_event_t*>(message)->window == id;
    case XCB_REPARENT_NOTIFY:
      return static_cast<const xcb_reparent_notify_event_t*>(message)->window == id;
    case XCB_CONFIGURE_NOTIFY:
      return static_cast<const xcb_configure_notify_event_t*>(message)->window == id;
    default:
      return false;
  }
#else
  Q_UNUSED(type);
  Q_UNUSED(message);
  Q_UNUSED(window);
  return false;
#endif
}

// The frame the window manager reports for a window; off X11, the one Qt knows.
QMarginsF reportedFrame(const QWidget* window) {
  if (onX11()) return x11Frame(window);
  const QWindow* handle = window->windowHandle();
  return handle ? QMarginsF(handle->frameMargins()) : QMarginsF();
}

// The outer size of a window in twips, fractions of a twip kept, and its outer
// top-left corner in twips of the screen, around the given frame.
QSizeF outerSizeTwips(const QWidget* window, const QMarginsF& frame) {
  const QSize inner = window->size();
  return QSizeF((inner.width() + frame.left() + frame.right()) * TwipsPerPixel,
                (inner.height() + frame.top() + frame.bottom()) * TwipsPerPixel);
}

QPoint outerPosTwips(const QWidget* window, const QMarginsF& frame) {
  const QPointF corner = QPointF(window->geometry().topLeft()) - QPointF(frame.left(), frame.top());
  return (corner * TwipsPerPixel).toPoint();
}

// Places an X11 window again once the window manager has framed it. Before
// a window is mapped its frame is only a guess, and a window manager that is
// still starting may frame it late. Only the frame reported for the window is
// trusted, never a geometry seen on the way. The watch ends with the first
// real frame: a later change of frame (a new theme, a window undecorated)
// leaves the window where it is, wherever the player may have moved it.
class FrameWatch : public QObject, public QAbstractNativeEventFilter {
 public:
  explicit FrameWatch(QWidget* window) : QObject(window), window_(window) {
    setObjectName(QStringLiteral("frameWatch"));
    window->installEventFilter(this);
    QCoreApplication::instance()->installNativeEventFilter(this);
  }
  ~FrameWatch() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

  // Places the window by `place` now, and again if its frame turns out
  // other than the one it was placed with.
  void placeBy(std::function<void()> place) {
    place_ = std::move(place);
    placeNow();
  }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    // Look again once Qt has taken the news in.
    if (!done_ && framingEvent(type, message, window_->internalWinId())) lookAgain();
    return false;
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (!done_ && (event->type() == QEvent::Show || event->type() == QEvent::Move)) lookAgain();
    return false;
  }

 private:
  void placeNow() {
    place_();
    placedWith_ = reportedFrame(window_);
    if (window_->isVisible() && !placedWith_.isNull()) finish();
  }

  void lookAgain() {
    if (pending_) return;
    pending_ = true;
    QTimer::singleShot(0, this, [this] {
      pending_ = false;
      if (done_ || !window_->isVisible()) return;
      const QMarginsF frame = reportedFrame(window_);
      if (frame.isNull()) return;
      if (frame == placedWith_) {
        finish();
      } else {
        placeNow();
      }
    });
  }

  void finish() {
    done_ = true;
    setObjectName(QString());  // a later placing of the window starts a new watch
    window_->removeEventFilter(this);
    QCoreApplication::instance()->removeNativeEventFilter(this);
    deleteLater();
  }

  QWidget* window_;
  std::function<void()> place_;
  QMarginsF placedWith_;
  bool pending_ = false;
  bool done_ = false;
};

// Places a window now by `place`; on X11, again once the window manager has
// framed it.
void placeAndWatch(QWidget* window, const std::function<void()>& place) {
  // A window not yet shown may not have laid itself out (the menu bar, say):
  // its size is the one it will open with only once the layout has run.
  if (!window->isVisible() && window->layout()) window->layout()->activate();
  // Elsewhere the window system places windows itself, or knows each frame
  // before the window is shown.
  if (!onX11()) {
    place();
    return;
  }
  FrameWatch* watch = nullptr;
  for (QObject* child : window->children()) {
    if (child->objectName() == QLatin1String("frameWatch")) watch = dynamic_cast<FrameWatch*>(child);
  }
  if (!watch) watch = new FrameWatch(window);
  watch->placeBy(place);
}

// Puts a window's outer corner at (left, top) twips by placing its client area
// inside `frame`. Qt's own frame-inclusive move would trust a frame Qt may not
// have learnt yet while the window manager is starting, and land the client
// where the frame belongs.
void placeOuterAt(QWidget* window, const QMarginsF& frame, int left, int top) {
  const QPoint client(qRound(left / double(TwipsPerPixel) + frame.left()),
                      qRound(top / double(TwipsPerPixel) + frame.top()));
  window->setGeometry(QRect(client, window->size()));
}

void centreOnScreenNow(QWidget* window) {
  const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect display = screen->geometry();
  const QMarginsF frame = reportedFrame(window);
  const QSizeF outer = outerSizeTwips(window, frame);
  const int left = HalfOfDifference(Twips(display.width()) - outer.width());
  const int top = HalfOfDifference(Twips(display.height()) - outer.height());
  placeOuterAt(window, frame, Twips(display.left()) + left, Twips(display.top()) + top);
}

// Each frame is asked of the window manager once: every question is a round trip.
void centreOverNow(QWidget* window, const QWidget* mainWindow) {
  const QMarginsF mainFrame = reportedFrame(mainWindow);
  // Until the window manager has framed the window, the main window's frame is the best guess.
  const QMarginsF ownFrame = reportedFrame(window);
  const QMarginsF frame = ownFrame.isNull() ? mainFrame : ownFrame;
  const QSizeF outer = outerSizeTwips(window, frame);
  const QSizeF mainOuter = outerSizeTwips(mainWindow, mainFrame);
  const QPoint mainPos = outerPosTwips(mainWindow, mainFrame);
  const int top = HalfOfDifference(mainOuter.height() - outer.height()) + mainPos.y();
  const int left = HalfOfDifference(mainOuter.width() - outer.width()) + mainPos.x();
  placeOuterAt(window, frame, left, top);
}

}  // namespace

int HalfOfDifference(double twips) {
  // lrint rounds halves to even in the default rounding mode.
  const long whole = std::lrint(twips);
  return static_cast<int>(whole / 2);
}

QPoint OuterPosTwips(const QWidget* window) { return outerPosTwips(window, reportedFrame(window)); }

void MoveOuterToTwips(QWidget* window, int left, int top) {
  // move() places a top-level window by its frame's corner.
  window->move(Px(left), Px(top));
}

void CentreOnScreen(QWidget* window) {
  placeAndWatch(window, [window] { centreOnScreenNow(window); });
}

void CentreOverMainWindow(QWidget* window, const QWidget* mainWindow) {
  if (!mainWindow) return;
  placeAndWatch(window, [window, main = QPointer<const QWidget>(mainWindow)] {
    if (main) centreOverNow(window, main);
  });
}

}  // namespace vantrell
