// SPDX-License-Identifier: GPL-3.0-or-later
// Times a windowed program's start on an X server: from the moment it is
// started to the first paint of its main window, and its peak memory (max RSS)
// by then.
//
//   vantrell-startup-watch [--title TEXT] [--settle MS] [--timeout MS] -- PROGRAM [ARG...]
//
// Prints one line, "first_paint_ms=<ms> cpu_ms=<ms> max_rss_kib=<KiB>", and
// exits 0; on a failure (no display, the program died or never painted) says
// why on stderr and exits 1.
//
// "Painted" is judged from outside and the same way for any program, so the
// game and a yardstick window are measured alike without changing either.
// The screen is read before the start. Once a top-level window of the started
// process (its _NET_WM_PID) with the wanted title is mapped, the middle row
// of that window is read back from the screen every millisecond until it
// differs from what was there before. Qt maps its windows with no background,
// so the screen keeps its old pixels there until the program's first paint.
//
// The peak memory is the kernel's high-water mark of the process's resident
// memory (ru_maxrss from wait4, as GNU time's %M), and the processor time its
// user and system time, both read when the program is killed after the paint
// and a short settling time. The processor time varies less than the elapsed
// time on a busy machine.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace vantrell {
namespace {

using Clock = std::chrono::steady_clock;

struct Options {
  std::optional<std::string> title;
  int settleMs = 250;
  int timeoutMs = 20000;
  std::vector<char*> command;  // null-terminated for execvp
};

[[noreturn]] void usage() {
  std::fprintf(stderr,
               "usage: vantrell-startup-watch [--title TEXT] [--settle MS] [--timeout MS] -- PROGRAM "
               "[ARG...]\n");
  std::exit(2);
}

Options parseOptions(int argc, char* argv[]) {
  Options options;
  int i = 1;
  auto value = [&](const char* name) -> char* {
    if (i + 1 >= argc) {
      std::fprintf(stderr, "vantrell-startup-watch: %s needs a value\n", name);
      usage();
    }
    return argv[++i];
  };
  for (; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--") {
      ++i;
      break;
    } else if (arg == "--title") {
      options.title = value("--title");
    } else if (arg == "--settle") {
      options.settleMs = std::atoi(value("--settle"));
    } else if (arg == "--timeout") {
      options.timeoutMs = std::atoi(value("--timeout"));
    } else {
      usage();
    }
  }
  if (i >= argc || options.settleMs < 0 || options.timeoutMs <= 0) usage();
  for (; i < argc; ++i) options.command.push_back(argv[i]);
  options.command.push_back(nullptr);
  return options;
}

// Windows come and go while we look at them; a request about one that has
// just gone is not an error here.
int ignoreXErrors(Display*, XErrorEvent*) { return 0; }

struct ImageDeleter {
  void operator()(XImage* image) const {
    if (image) XDestroyImage(image);
  }
};
using Image = std::unique_ptr<XImage, ImageDeleter>;

class Watcher {
 public:
  Watcher(Display* display, Options options)
      : display_(display),
        root_(DefaultRootWindow(display)),
        screenWidth_(DisplayWidth(display, DefaultScreen(display))),
        screenHeight_(DisplayHeight(display, DefaultScreen(display))),
        options_(std::move(options)),
        netWmPid_(XInternAtom(display, "_NET_WM_PID", False)),
        netWmName_(XInternAtom(display, "_NET_WM_NAME", False)),
        utf8String_(XInternAtom(display, "UTF8_STRING", False)) {}

  int run() {
    // Top-level windows are created as children of the root, also under a
    // window manager that reparents them later.
    XSelectInput(display_, root_, SubstructureNotifyMask);
    XSync(display_, False);
    before_.reset(XGetImage(display_, root_, 0, 0, screenWidth_, screenHeight_, AllPlanes, ZPixmap));
    if (!before_) return fail("cannot read the screen");

    const Clock::time_point start = Clock::now();
    child_ = fork();
    if (child_ < 0) return fail("cannot fork");
    if (child_ == 0) {
      execvp(options_.command[0], options_.command.data());
      std::perror(options_.command[0]);
      _exit(127);
    }

    const Clock::time_point deadline = start + std::chrono::milliseconds(options_.timeoutMs);
    Window target = None;
    while (true) {
      if (childEnded()) return fail("the program ended before its window was painted");
      if (Clock::now() > deadline) return failAndEnd("no painted window before the time-out");
      while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        Window window = None;
        if (event.type == CreateNotify && event.xcreatewindow.parent == root_ &&
            !event.xcreatewindow.override_redirect) {
          window = event.xcreatewindow.window;
          // Its own map is seen even once a window manager has reparented it.
          XSelectInput(display_, window, StructureNotifyMask);
        } else if (event.type == MapNotify) {
          window = event.xmap.window;
        }
        if (window != None && target == None && isViewable(window) && isWanted(window)) target = window;
      }
      if (target != None && isPainted(target)) break;
      pollDisplay(target != None ? 1 : 20);
    }
    const double paintMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();

    std::this_thread::sleep_for(std::chrono::milliseconds(options_.settleMs));
    if (childEnded()) return fail("the program ended by itself after painting");
    const std::optional<rusage> usage = endChild();
    if (!usage) return fail("cannot read the program's resource use");
    std::printf("first_paint_ms=%.1f cpu_ms=%.1f max_rss_kib=%ld\n", paintMs,
                milliseconds(usage->ru_utime) + milliseconds(usage->ru_stime), usage->ru_maxrss);
    return 0;
  }

 private:
  bool isViewable(Window window) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display_, window, &attributes) && attributes.map_state == IsViewable;
  }

  bool isWanted(Window window) {
    std::optional<long> pid = cardinalProperty(window, netWmPid_);
    if (!pid || *pid != child_) return false;
    return !options_.title || title(window) == *options_.title;
  }

  std::optional<long> cardinalProperty(Window window, Atom property) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::optional<long> value;
    if (XGetWindowProperty(display_, window, property, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                           &after, &data) == Success &&
        data && type == XA_CARDINAL && format == 32 && count == 1) {
      value = *reinterpret_cast<long*>(data);  // format-32 items come as longs
    }
    if (data) XFree(data);
    return value;
  }

  std::string title(Window window) {
    std::string text;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display_, window, netWmName_, 0, 1024, False, utf8String_, &type, &format, &count,
                           &after, &data) == Success &&
        data && type == utf8String_ && format == 8) {
      text.assign(reinterpret_cast<char*>(data), count);
    }
    if (data) XFree(data);
    if (text.empty()) {
      char* name = nullptr;
      if (XFetchName(display_, window, &name) && name) {
        text = name;
        XFree(name);
      }
    }
    return text;
  }

  // True once any pixel of the window's middle row differs from the screen
  // before the start.
  bool isPainted(Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display_, window, &attributes)) return false;
    int left = 0, top = 0;
    Window ignored = None;
    if (!XTranslateCoordinates(display_, window, root_, 0, 0, &left, &top, &ignored)) return false;
    const int row = top + attributes.height / 2;
    const int from = std::max(left, 0);
    const int to = std::min(left + attributes.width, screenWidth_);
    if (row < 0 || row >= screenHeight_ || from >= to) return false;
    Image now(XGetImage(display_, root_, from, row, static_cast<unsigned>(to - from), 1, AllPlanes, ZPixmap));
    if (!now) return false;
    for (int x = from; x < to; ++x) {
      if (XGetPixel(now.get(), x - from, 0) != XGetPixel(before_.get(), x, row)) return true;
    }
    return false;
  }

  void pollDisplay(int milliseconds) {
    XFlush(display_);
    pollfd fd{ConnectionNumber(display_), POLLIN, 0};
    poll(&fd, 1, milliseconds);
  }

  bool childEnded() {
    int status = 0;
    if (waitpid(child_, &status, WNOHANG) == child_) {
      child_ = -1;
      return true;
    }
    return child_ < 0;
  }

  // Ends the program at once, so that nothing it does on its way out counts,
  // and returns what it used.
  std::optional<rusage> endChild() {
    kill(child_, SIGKILL);
    int status = 0;
    rusage usage{};
    const pid_t ended = wait4(child_, &status, 0, &usage);
    child_ = -1;
    if (ended < 0) return std::nullopt;
    return usage;
  }

  static double milliseconds(const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; }

  int fail(const char* why) {
    std::fprintf(stderr, "vantrell-startup-watch: %s: %s\n", options_.command[0], why);
    return 1;
  }

  int failAndEnd(const char* why) {
    if (child_ > 0) endChild();
    return fail(why);
  }

  Display* display_;
  Window root_;
  int screenWidth_;
  int screenHeight_;
  Options options_;
  Atom netWmPid_;
  Atom netWmName_;
  Atom utf8String_;
  Image before_;
  pid_t child_ = -1;
};

}  // namespace
}  // namespace vantrell

int main(int argc, char* argv[]) {
  vantrell::Options options = vantrell::parseOptions(argc, argv);
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "vantrell-startup-watch: cannot open the display \"%s\"\n", XDisplayName(nullptr));
    return 1;
  }
  XSetErrorHandler(vantrell::ignoreXErrors);
  const int result = vantrell::Watcher(display, std::move(options)).run();
  XCloseDisplay(display);
  return result;
}
