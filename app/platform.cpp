// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform.h"

#include <string_view>

namespace vantrell {
namespace {

bool isSet(const char* value) { return value && *value; }

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// XDG_CURRENT_DESKTOP is a colon-separated list ("ubuntu:GNOME"); one entry
// naming GNOME is enough.
bool namesGnome(const char* desktops) {
  if (!desktops) return false;
  std::string_view rest(desktops);
  while (!rest.empty()) {
    const auto colon = rest.find(':');
    if (sameIgnoringCase(rest.substr(0, colon), "GNOME")) return true;
    if (colon == std::string_view::npos) break;
    rest.remove_prefix(colon + 1);
  }
  return false;
}

// Qt reads "-platform NAME", also spelt with two dashes, before the
// environment.
bool platformOnCommandLine(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    if (!argv[i]) continue;
    const std::string_view arg(argv[i]);
    if (arg == "-platform" || arg == "--platform") return true;
  }
  return false;
}

}  // namespace

std::string PreferredPlatform(const EnvironmentLookup& environment, int argc, const char* const* argv) {
  if (isSet(environment("QT_QPA_PLATFORM")) || platformOnCommandLine(argc, argv)) return {};
  const bool gnome = namesGnome(environment("XDG_CURRENT_DESKTOP")) || namesGnome(environment("XDG_SESSION_DESKTOP"));
  // The same signs of a Wayland session that make Qt choose its Wayland platform.
  const char* sessionType = environment("XDG_SESSION_TYPE");
  const bool wayland =
      isSet(environment("WAYLAND_DISPLAY")) || (sessionType && std::string_view(sessionType) == "wayland");
  const bool xwayland = isSet(environment("DISPLAY"));
  // Wayland stays the fallback should the X11 platform fail to start.
  if (gnome && wayland && xwayland) return "xcb;wayland";
  return {};
}

}  // namespace vantrell
