// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/platform.h"

namespace vantrell {
namespace {

using Environment = std::map<std::string, std::string>;

// Runs PreferredPlatform as the program would see it: the program name is put first in the
// argument list, and variables are looked up in the given map instead of the real environment, so
// no case depends on the machine running the test.
std::string chosen(const Environment& environment, std::vector<const char*> args = {}) {
  args.insert(args.begin(), "vantrell");
  return PreferredPlatform(
      [&](const char* name) {
        const auto found = environment.find(name);
        // A name missing from the map gives null, as an unset variable does; this keeps unset
        // apart from set but empty, which the empty DISPLAY and QT_QPA_PLATFORM cases tell apart.
        return found == environment.end() ? nullptr : found->second.c_str();
      },
      static_cast<int>(args.size()), args.data());
}

// The base case is a GNOME Wayland session with an X display for XWayland; each case below changes
// one or two of these variables.
const Environment kGnomeWayland = {{"XDG_CURRENT_DESKTOP", "GNOME"},
                                   {"XDG_SESSION_TYPE", "wayland"},
                                   {"WAYLAND_DISPLAY", "wayland-0"},
                                   {"DISPLAY", ":0"}};

// Works on its own copy, so the shared base case is never changed. A null value removes the
// variable, and any other value sets it.
Environment with(Environment environment, const std::string& name, const char* value) {
  if (value) {
    environment[name] = value;
  } else {
    environment.erase(name);
  }
  return environment;
}

TEST(Platform, X11OnlyOnAGnomeWaylandSessionWithXWayland) {
  // The expected answer lists X11 first, with Wayland after it.
  const std::string x11 = "xcb;wayland";
  const struct {
    const char* what;
    Environment environment;
    std::string expected;
  } cases[] = {
      {"GNOME on Wayland", kGnomeWayland, x11},
      {"Ubuntu's GNOME", with(kGnomeWayland, "XDG_CURRENT_DESKTOP", "ubuntu:GNOME"), x11},
      {"GNOME Classic", with(kGnomeWayland, "XDG_CURRENT_DESKTOP", "GNOME-Classic:GNOME"), x11},
      {"named by the session alone",
       with(with(kGnomeWayland, "XDG_CURRENT_DESKTOP", nullptr), "XDG_SESSION_DESKTOP", "gnome"), x11},
      {"a Wayland display without the session type", with(kGnomeWayland, "XDG_SESSION_TYPE", nullptr), x11},
      {"the session type without a Wayland display", with(kGnomeWayland, "WAYLAND_DISPLAY", nullptr), x11},
      {"no XWayland", with(kGnomeWayland, "DISPLAY", nullptr), ""},
      {"an empty X display", with(kGnomeWayland, "DISPLAY", ""), ""},
      {"GNOME on X11", with(with(kGnomeWayland, "WAYLAND_DISPLAY", nullptr), "XDG_SESSION_TYPE", "x11"), ""},
      {"KDE Plasma on Wayland", with(kGnomeWayland, "XDG_CURRENT_DESKTOP", "KDE"), ""},
      {"sway", with(kGnomeWayland, "XDG_CURRENT_DESKTOP", "sway"), ""},
      {"a desktop only named like GNOME", with(kGnomeWayland, "XDG_CURRENT_DESKTOP", "GNOME-Flashback"), ""},
      {"no desktop named", with(kGnomeWayland, "XDG_CURRENT_DESKTOP", nullptr), ""},
      {"the player chose Wayland", with(kGnomeWayland, "QT_QPA_PLATFORM", "wayland"), ""},
      {"the player chose X11", with(kGnomeWayland, "QT_QPA_PLATFORM", "xcb"), ""},
      {"an empty choice is no choice", with(kGnomeWayland, "QT_QPA_PLATFORM", ""), x11},
      {"no environment at all", {}, ""},
  };
  // The case's description goes out with any mismatch, so a failing row is named.
  for (const auto& c : cases) EXPECT_EQ(chosen(c.environment), c.expected) << c.what;
}

TEST(Platform, APlatformOnTheCommandLineWins) {
  // Both the single-dash and double-dash spellings of the option count as the player's choice.
  EXPECT_EQ(chosen(kGnomeWayland, {"-platform", "wayland"}), "");
  EXPECT_EQ(chosen(kGnomeWayland, {"--platform", "wayland"}), "");
  // Only the option itself counts, not a word that merely contains it.
  EXPECT_EQ(chosen(kGnomeWayland, {"-platformtheme"}), "xcb;wayland");
}

}  // namespace
}  // namespace vantrell
