// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's help: one window of its own, opened at a numbered topic.

namespace vantrell {

// The help's pages, by topic number.
enum HelpTopic : int {
  ContentsTopic = 10,
  FileMenuTopic = 210,
  HelpMenuTopic = 220,
  ScoreReportTopic = 230,
  AboutTopic = 240,
};

// Opens (or raises) the program's one help window at a topic. Any number that
// is not a HelpTopic opens the contents. The window has no parent, so
// it stays usable while a modal window of the game is open, and it lives until
// the application quits.
void ShowHelpTopic(int topic);

}  // namespace vantrell
