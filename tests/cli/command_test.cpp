// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace vantrell {
namespace {

struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

Outcome run(const std::vector<std::string>& words) {
  const std::vector<std::string_view> args(words.begin(), words.end());
  std::ostringstream out, err;
  Outcome o;
  o.status = RunCountCommand(args, out, err);
  o.out = out.str();
  o.err = err.str();
  return o;
}

// The rows of the hand scorer's worked examples, one line each: the card of
// every slot in its own column ("--" where the slot takes no part), what
// scores and its points; then the total.
TEST(CountCommand, ListsTheRowsAndTotal) {
  struct Case {
    std::vector<std::string> args;
    std::string expected;
  };
  const Case cases[] = {
      // A double run, the cards given by number: 4C 5D 5S 6H, starter KC.
      {{"4", "18", "44", "32", "13"},
       "Hand 4C 5D 5S 6H, starter KC\n"
       "4C  5D  --  6H  --   Fifteen     2 pts\n"
       "4C  --  5S  6H  --   Fifteen     2 pts\n"
       "--  5D  --  --  KC   Fifteen     2 pts\n"
       "--  --  5S  --  KC   Fifteen     2 pts\n"
       "4C  5D  --  6H  --   3 Card Run  3 pts\n"
       "4C  --  5S  6H  --   3 Card Run  3 pts\n"
       "--  5D  5S  --  --   Pair        2 pts\n"
       "Total 16\n"},
      {{"5c", "5d", "5h", "js", "5s"},
       "Hand 5C 5D 5H JS, starter 5S\n"
       "5C  5D  5H  --  --   Fifteen     2 pts\n"
       "5C  --  --  JS  --   Fifteen     2 pts\n"
       "--  5D  --  JS  --   Fifteen     2 pts\n"
       "--  --  5H  JS  --   Fifteen     2 pts\n"
       "5C  5D  --  --  5S   Fifteen     2 pts\n"
       "5C  --  5H  --  5S   Fifteen     2 pts\n"
       "--  5D  5H  --  5S   Fifteen     2 pts\n"
       "--  --  --  JS  5S   Fifteen     2 pts\n"
       "5C  5D  --  --  --   Pair        2 pts\n"
       "5C  --  5H  --  --   Pair        2 pts\n"
       "5C  --  --  --  5S   Pair        2 pts\n"
       "--  5D  5H  --  --   Pair        2 pts\n"
       "--  5D  --  --  5S   Pair        2 pts\n"
       "--  --  5H  --  5S   Pair        2 pts\n"
       "--  --  --  JS  --   Nobs        1 pt\n"
       "Total 29\n"},
      // The flush: five of a suit in a hand, four at most in a crib.
      {{"2H", "4H", "6H", "8H", "QH"},
       "Hand 2H 4H 6H 8H, starter QH\n"
       "2H  4H  6H  8H  QH   Flush       5 pts\n"
       "Total 5\n"},
      {{"--crib", "2H", "4H", "6H", "8H", "QH"},
       "Crib 2H 4H 6H 8H, starter QH\n"
       "2H  4H  6H  8H  --   Flush       4 pts\n"
       "Total 4\n"},
      {{"2H", "4H", "6H", "8H", "--crib", "QS"},
       "Crib 2H 4H 6H 8H, starter QS\n"
       "2H  4H  6H  8H  --   Flush       4 pts\n"
       "Total 4\n"},
      {{"--final", "7C", "8D", "8S", "9H"},
       "Final hand 7C 8D 8S 9H\n"
       "7C  8D  --  --   Fifteen     2 pts\n"
       "7C  --  8S  --   Fifteen     2 pts\n"
       "7C  8D  --  9H   3 Card Run  3 pts\n"
       "7C  --  8S  9H   3 Card Run  3 pts\n"
       "--  8D  8S  --   Pair        2 pts\n"
       "Total 12\n"},
      {{"3C", "4D", "5S", "6H", "7C"},
       "Hand 3C 4D 5S 6H, starter 7C\n"
       "--  4D  5S  6H  --   Fifteen     2 pts\n"
       "3C  --  5S  --  7C   Fifteen     2 pts\n"
       "3C  4D  5S  6H  7C   5 Card Run  5 pts\n"
       "Total 9\n"},
      {{"JD", "5C", "TH", "KS", "5D"},
       "Hand JD 5C 10H KS, starter 5D\n"
       "JD  5C  --  --  --   Fifteen     2 pts\n"
       "--  5C  10H --  --   Fifteen     2 pts\n"
       "--  5C  --  KS  --   Fifteen     2 pts\n"
       "JD  --  --  --  5D   Fifteen     2 pts\n"
       "--  --  10H --  5D   Fifteen     2 pts\n"
       "--  --  --  KS  5D   Fifteen     2 pts\n"
       "--  5C  --  --  5D   Pair        2 pts\n"
       "JD  --  --  --  --   Nobs        1 pt\n"
       "Total 15\n"},
      {{"QC", "KD", "AS", "2H", "9C"}, "Hand QC KD AS 2H, starter 9C\nTotal 0\n"},
  };
  for (const Case& c : cases) {
    const Outcome o = run(c.args);
    EXPECT_EQ(o.status, kExitOk) << c.expected;
    EXPECT_EQ(o.out, c.expected);
    EXPECT_EQ(o.err, "");
  }
}

// Bad input: exit status 2, nothing on standard output, and one line on
// standard error naming the word at fault.
TEST(CountCommand, RejectsBadInputInOneLine) {
  struct Case {
    std::vector<std::string> args;
    std::string named;  // as the message quotes it
  };
  const Case cases[] = {
      {{"5H", "5D", "5C", "JS", "5X"}, "\"5X\""},                       // unknown card
      {{"5H", "5D", "5C", "JS", "53"}, "\"53\""},
      {{"5H", "5D", "5C", "JS", "0"}, "\"0\""},
      {{"5H", "5D", "1C", "JS", "5S"}, "\"1C\""},
      {{"5H", "5D", "5C", "JS", "5h"}, "\"5h\""},                       // repeated card
      {{"5H", "5D", "5C", "JS", "31"}, "\"31\""},                       // 31 is 5H
      {{"5H", "5D", "5C", "JS"}, "\"JS\""},                             // too few
      {{"5H", "5D", "5C", "JS", "5S", "9D"}, "\"9D\""},                 // too many
      {{"--final", "5H", "5D", "5C", "JS", "5S"}, "\"5S\""},
      {{"--discards", "5H", "5D", "5C", "JS", "5S"}, "\"5S\""},
      {{"--discards", "5H", "5D", "5C", "JS", "5S", "9D", "9C"}, "\"9C\""},
      {{"--crib", "--final", "7C", "8D", "8S", "9H"}, "\"--final\""},  // contradiction
      {{"--final", "7C", "8D", "8S", "9H", "--crib"}, "\"--crib\""},
      {{"--discards", "5H", "5D", "5C", "JS", "4S", "9D", "--final"}, "\"--final\""},
      {{"--crib", "--discards"}, "\"--discards\""},
      {{"--count", "5H", "5D", "5C", "JS", "5S"}, "\"--count\""},      // unknown flag
      {{"5H", "5D", "5C", "JS", "5S", "-x"}, "\"-x\""},
      {{"5H", "5D", "5C", "JS", "5\x1b[2JS"}, "\"5\\x1b[2JS\""},      // escaped, not obeyed
      {{"5H", "5D", "5C", "JS", "5S\n9D"}, "\"5S\\x0a9D\""},
      {{}, "no cards"},
  };
  for (const Case& c : cases) {
    const Outcome o = run(c.args);
    EXPECT_EQ(o.status, kExitBadInput) << c.named;
    EXPECT_EQ(o.out, "") << c.named;
    EXPECT_EQ(o.err.rfind("vantrell-count: ", 0), 0u) << o.err;
    EXPECT_NE(o.err.find(c.named), std::string::npos) << o.err;
    EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
    EXPECT_EQ(o.err.back(), '\n');
    EXPECT_EQ(o.err.find('\x1b'), std::string::npos);
  }
}

// A bad word is shown back as printable text whatever its bytes: anything a
// terminal could act on or that is not UTF-8 as \xNN escapes, a long word cut.
TEST(CountCommand, ShowsABadWordAsPrintableText) {
  struct Case {
    std::string word;
    std::string shown;
  };
  const Case cases[] = {
      {"5\xc2\x9bH", R"("5\xc2\x9bH")"},              // C1 control CSI
      {"5\x7fH", R"("5\x7fH")"},                      // DEL
      {"5\xff", R"("5\xff")"},                        // not UTF-8
      {"5\xe2\x80", R"("5\xe2\x80")"},                // a character cut short
      {"5\xc0\xb5", R"("5\xc0\xb5")"},                // an overlong '5'
      {"5\xed\xa0\x80", R"("5\xed\xa0\x80")"},        // a surrogate
      {"5\xe2\x80\xa8H", R"("5\xe2\x80\xa8H")"},      // line separator
      {"5\xe2\x80\xaeH", R"("5\xe2\x80\xaeH")"},      // right-to-left override
      {"5\xc3\xa9", "\"5\xc3\xa9\""},                 // a printable letter stays as typed
      {"5\"\\", R"("5\"\\")"},
      {std::string(100000, 'A'), '"' + std::string(24, 'A') + "\"... (100000 bytes)"},
  };
  for (const Case& c : cases) {
    const Outcome o = run({"5H", "5D", "5C", "JS", c.word});
    EXPECT_EQ(o.status, kExitBadInput);
    EXPECT_EQ(o.err, "vantrell-count: unknown card " + c.shown +
                         " (write rank then suit, like 5H or 10D, or a number 1..52)\n");
  }
}

TEST(CountCommand, HelpExplainsTheNotationAndNamesTheLicence) {
  const std::vector<std::vector<std::string>> asks = {
      {"--help"}, {"-h"}, {"5H", "--help"}, {"--bogus", "--help"}};
  for (const auto& args : asks) {
    const Outcome o = run(args);
    EXPECT_EQ(o.status, kExitOk);
    EXPECT_EQ(o.err, "");
    for (const char* part : {"rank then suit", "10 (or T)", "1..52", "--crib", "--final",
                             "--discards", "GPL-3.0-or-later", "/usr/share/common-licenses/GPL-3"}) {
      EXPECT_NE(o.out.find(part), std::string::npos) << part;
    }
  }
}

// The program itself: its exit status and what reaches the real streams,
// caught in files in a folder of the test's own, removed after it.
class CountProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = ::testing::TempDir() + "vantrell_count_XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr) << pattern;
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
  }

  Outcome runProgram(const std::string& args, const std::string& stdoutPath = "") {
    const std::string outPath = stdoutPath.empty() ? dir_ + "/out.txt" : stdoutPath;
    const std::string errPath = dir_ + "/err.txt";
    const std::string command = std::string("'") + VANTRELL_COUNT_PROGRAM + "' " + args + " >'" +
                                outPath + "' 2>'" + errPath + "'";
    const int raw = std::system(command.c_str());
    Outcome o;
    o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    if (stdoutPath.empty()) o.out = slurp(outPath);
    o.err = slurp(errPath);
    return o;
  }
  static std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  std::string dir_;
};

TEST_F(CountProgram, AnswersOnStdoutAndFailsOnStderr) {
  Outcome good = runProgram("5h 5d 5c js 5s");
  EXPECT_EQ(good.status, 0);
  EXPECT_EQ(good.err, "");
  EXPECT_NE(good.out.find("\nTotal 29\n"), std::string::npos) << good.out;

  Outcome bad = runProgram("5H 5D 5C JS 5h");
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.out, "");
  EXPECT_EQ(bad.err, "vantrell-count: repeated card \"5h\" (5H, given before as \"5H\")\n");
}

TEST_F(CountProgram, AnAnswerThatCannotBeWrittenIsAFailure) {
  const Outcome o = runProgram("5H 5D 5C JS 5S", "/dev/full");
  EXPECT_NE(o.status, 0);
  EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
}

}  // namespace
}  // namespace vantrell
