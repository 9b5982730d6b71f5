// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A word from the command line, shown back inside an error message.

#include <string>
#include <string_view>

namespace vantrell {

// The word in double quotes, made safe for a terminal: whatever is not a
// printable character (control bytes, DEL, C1 controls, line separators,
// direction overrides, bytes that are not UTF-8) is written as \xNN for each
// of its bytes, '"' and '\' get a backslash, and a long word is cut.
std::string QuotedWord(std::string_view word);

}  // namespace vantrell
