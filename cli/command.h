// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The vantrell-count command: reads its words, answers on out, or writes one
// line to err for bad input. Kept apart from main() so tests can run it.

#include <ostream>
#include <span>
#include <string_view>

namespace vantrell {

inline constexpr int kExitOk = 0;
inline constexpr int kExitBadInput = 2;

// args are the words after the program name. Returns the exit status; on bad
// input nothing at all is written to out.
int RunCountCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

}  // namespace vantrell
