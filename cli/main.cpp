// SPDX-License-Identifier: GPL-3.0-or-later
// vantrell-count: counts a hand, crib or final hand by the game's rules, or
// ranks the ways to discard. See --help.

#include <iostream>
#include <string_view>
#include <vector>

#include "cli/command.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const int status = vantrell::RunCountCommand(args, std::cout, std::cerr);
  // An answer lost on the way out (a full disk, a closed pipe) is no success.
  if (!std::cout.flush()) {
    std::cerr << "vantrell-count: could not write the answer\n";
    return 1;
  }
  return status;
}
