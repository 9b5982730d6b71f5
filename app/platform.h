// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which of Qt's window-system platforms the game asks for, decided from the
// environment before the application object is made.

#include <functional>
#include <string>

namespace vantrell {

// Gives the value of an environment variable, or nullptr when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

// The value for QT_QPA_PLATFORM, or an empty string to leave the choice to Qt.
// On a GNOME session under Wayland with XWayland there, the game asks for X11:
// mutter places Qt's Wayland dialogs at the first free spot rather than over
// their parent, while through XWayland every window opens framed where the
// game puts it. The player's own choice, QT_QPA_PLATFORM or -platform on the
// command line, always wins, and everywhere else Qt keeps its native choice.
std::string PreferredPlatform(const EnvironmentLookup& environment, int argc, const char* const* argv);

}  // namespace vantrell
