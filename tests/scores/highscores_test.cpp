// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/highscores.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <ostream>
#include <pwd.h>
#include <string>
#include <sys/file.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// This program is linked with fsync wrapped (see CMakeLists.txt), so that a
// test can make a folder's sync fail as a failing disk would.
namespace {
// The errno that the wrapped fsync gives for directories; 0 sends every fsync to the real one.
// Only the death-test child sets it, so the parent's own saves sync normally.
int folderSyncError = 0;
}  // namespace

extern "C" int __real_fsync(int fd);
// Fails only for a directory and only while folderSyncError is set, so syncing the file's data
// still works and just the folder sync after the rename fails.
extern "C" int __wrap_fsync(int fd) {
  struct stat file;
  if (folderSyncError != 0 && ::fstat(fd, &file) == 0 && S_ISDIR(file.st_mode)) {
    errno = folderSyncError;
    return -1;
  }
  return __real_fsync(fd);
}

// Lists of file names print as the names.
void PrintTo(const QStringList& names, std::ostream* os) {
  *os << '[' << names.join(' ').toStdString() << ']';
}

namespace vantrell {

// Prints an entry as {"name", score} so a table mismatch shows each entry readably.
void PrintTo(const HighScoreEntry& e, std::ostream* os) {
  *os << '{' << '"' << e.Name.toStdString() << "\", " << e.Score << '}';
}

namespace {

using namespace std::string_literals;

// The default table as the file holds it, byte for byte: 5 x 10 + 4 x 6 + 7 = 81.
const QByteArray kDefaultFile =
    "Quillane\r\n 60 \r\n"
    "Quillane\r\n 70 \r\n"
    "Quillane\r\n 80 \r\n"
    "Quillane\r\n 90 \r\n"
    "Quillane\r\n 100 \r\n";

// The name held by every default entry.
const QString Q = QStringLiteral("Quillane");

// Copies the entries into the table's slots from the first on, lowest score first as the tables
// here are written.
HighScoreTable table(std::initializer_list<HighScoreEntry> entries) {
  HighScoreTable t;
  std::copy(entries.begin(), entries.end(), t.begin());
  return t;
}

// A file that cannot be opened yields a marker text, so it never compares equal to an empty or
// expected content.
QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

QStringList filesIn(const QString& dir) {
  // Hidden and system entries are listed too, so no leftover beside the table escapes a check.
  return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// ASSERT inside this void helper ends only the helper; the failure is still recorded for the test.
void writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(f.write(bytes), bytes.size());
}

// ---- The table step at a game's end -------------------------------------------

TEST(RecordHighScore, EntersBelowEqualScoresAndAsksOnlyWhenItEnters) {
  // The default scores, with names that show where each entry went.
  const HighScoreTable start = table({{"A", 60}, {"B", 70}, {"C", 80}, {"D", 90}, {"E", 100}});
  struct Case {
    std::int16_t score;
    // The slot HighScoreSlot gives for the score, or -1 when the score does not enter.
    int slot;
    HighScoreTable expected;
  };
  // An entry goes below any equal score and the lowest entry drops out: 80 ties C, so A leaves, B
  // moves to slot 0 and the new 80 lands at slot 1 ahead of C.
  const Case cases[] = {
      {60, -1, start},  // equal to the lowest is not enough
      {-5, -1, start},
      {61, 0, table({{"New", 61}, {"B", 70}, {"C", 80}, {"D", 90}, {"E", 100}})},
      {80, 1, table({{"B", 70}, {"New", 80}, {"C", 80}, {"D", 90}, {"E", 100}})},
      {100, 3, table({{"B", 70}, {"C", 80}, {"D", 90}, {"New", 100}, {"E", 100}})},
      {121, 4, table({{"B", 70}, {"C", 80}, {"D", 90}, {"E", 100}, {"New", 121}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    EXPECT_EQ(HighScoreSlot(start, c.score), c.slot);
    HighScoreTable t = start;
    int asked = 0;
    // The name is asked for exactly once when the score enters and never when it does not, which
    // the count checks.
    const bool entered = RecordHighScore(t, c.score, [&] {
      ++asked;
      return QStringLiteral("New");
    });
    EXPECT_EQ(entered, c.slot >= 0);
    EXPECT_EQ(asked, c.slot >= 0 ? 1 : 0);
    EXPECT_EQ(t, c.expected);
  }
}

TEST(RecordHighScore, StoresTheNameAsTheNameBoxWouldHaveTakenIt) {
  struct Case {
    QString typed, stored;
  };
  // The third name loses its quote, its tab and the letter outside Latin-1, leaving "ZoëO'Neil,
  // Jr.", and its first ten characters are kept.
  const Case cases[] = {
      {"", ""},
      {"Ten chars!", "Ten chars!"},
      // Quote, tab and a letter outside Latin-1 dropped; then cut to ten.
      {QStringLiteral("\"Zoë\tO'Neil, Jr.\u0141"), QStringLiteral("ZoëO'Neil,")},
  };
  for (const Case& c : cases) {
    HighScoreTable t = DefaultHighScores();
    ASSERT_TRUE(RecordHighScore(t, 121, [&] { return c.typed; }));
    EXPECT_EQ(t[4].Name, c.stored);
    EXPECT_EQ(t[4].Score, 121);
  }
}

TEST(NameBox, TakesPrintableLatin1ExceptTheDoubleQuote) {
  // Allowed: printable ASCII and Latin-1 from U+00A0 up; refused: the double quote, C0 and C1
  // controls, DEL and anything above U+00FF.
  const std::pair<char16_t, bool> cases[] = {
      {u'A', true},       {u' ', true},       {u',', true},       {u'\'', true},
      {u'~', true},       {u'\u00EB', true},  {u'\u00FF', true},  {u'\u00A0', true},
      {u'"', false},      {u'\r', false},     {u'\n', false},     {u'\t', false},
      {u'\0', false},     {u'\x7F', false},   {u'\u0085', false}, {u'\u0141', false},
      {u'\u20AC', false},
  };
  for (auto [c, allowed] : cases) {
    EXPECT_EQ(IsNameCharAllowed(QChar(c)), allowed) << "U+" << std::hex << int(c);
  }
}

// ---- The file's bytes ------------------------------------------------------------

TEST(ScoresFile, DefaultTableIsExactlyTheKnown81Bytes) {
  ASSERT_EQ(kDefaultFile.size(), 81);
  EXPECT_EQ(FormatHighScores(DefaultHighScores()), kDefaultFile);

  // Reading the default file into a table of other values gives the defaults back, so each item
  // read replaces what its slot held.
  HighScoreTable t = table({{"x", 1}, {"x", 2}, {"x", 3}, {"x", 4}, {"x", 5}});
  ReadHighScores(kDefaultFile, t);
  EXPECT_EQ(t, DefaultHighScores());
}

TEST(ScoresFile, WritesSignPlaceLatin1AndQuotesOnlyNamesThatNeedThem) {
  const HighScoreTable t = table({{"", -32768},
                                  {QStringLiteral("Zoë"), -5},
                                  {"Smith, J", 0},
                                  {" Al ", 7},
                                  {"O'Neil", 32767}});
  // A score has '-' or a space in its sign place and a trailing space; Zoë becomes the single
  // Latin-1 byte 0xEB; a name with a comma or a leading or trailing blank is quoted; an empty name
  // or an apostrophe is written bare.
  const QByteArray expected =
      "\r\n-32768 \r\n"
      "Zo\xEB\r\n-5 \r\n"
      "\"Smith, J\"\r\n 0 \r\n"
      "\" Al \"\r\n 7 \r\n"
      "O'Neil\r\n 32767 \r\n";
  EXPECT_EQ(FormatHighScores(t), expected);
}

TEST(ScoresFile, NamesComeBackAsHeldThroughTheFile) {
  // Names that need quoting, blanks alone, Latin-1 letters and a name longer than the name box
  // allows must all come back unchanged.
  const QString names[] = {
      "",       "Zoë",       "Smith, J", ",",
      " lead",  "trail ",    "   ",      "O'Neil",
      "Ten chars!", QStringLiteral("\u00C0\u00FF\u00C6"),
      "a name from a file, much longer than ten",
  };
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("scores.dat");
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    HighScoreTable written = DefaultHighScores();
    // Only names change, so the scores stay in ascending order and the table needs no sorting on
    // reading.
    written[2].Name = name;
    written[4].Name = name;
    ASSERT_TRUE(SaveHighScores(written, path));
    HighScoreTable loaded;
    LoadHighScores(loaded, path);
    EXPECT_EQ(loaded, written);
  }
}

TEST(ScoresFile, SixLinesFillTheFirstThreeEntries) {
  HighScoreTable t = DefaultHighScores();
  // Three items are read and the last two entries keep their default scores, 90 and 100.
  ReadHighScores("Ann\r\n 5 \r\nBob\r\n 10 \r\nCy\r\n 15 \r\n", t);
  EXPECT_EQ(t, table({{"Ann", 5}, {"Bob", 10}, {"Cy", 15}, {Q, 90}, {Q, 100}}));
}

TEST(ScoresFile, QuotedNamesAndBareDigitsReadLikeTheWrittenForm) {
  const HighScoreTable expected =
      table({{"Ann", 5}, {"Bob", 10}, {"Cy", 15}, {"Di", 20}, {"Ed", 25}});
  HighScoreTable quoted = DefaultHighScores();
  // Quoted names and scores without padding read as the same table as the form the game writes.
  ReadHighScores("\"Ann\"\r\n5\r\n\"Bob\"\r\n10\r\n\"Cy\"\r\n15\r\n\"Di\"\r\n20\r\n\"Ed\"\r\n25\r\n",
                 quoted);
  HighScoreTable written = DefaultHighScores();
  ReadHighScores("Ann\r\n 5 \r\nBob\r\n 10 \r\nCy\r\n 15 \r\nDi\r\n 20 \r\nEd\r\n 25 \r\n", written);
  EXPECT_EQ(quoted, expected);
  EXPECT_EQ(written, expected);
}

// Files the game did not write: what can be read is taken, the rest keeps its
// default, and the table comes out in ascending order.
TEST(ScoresFile, ForeignFilesReadWhatTheyCanAndKeepTheOrder) {
  struct Case {
    const char* what;
    std::string bytes;
    HighScoreTable expected;
  };
  // annBob is what any line-ending variant gives; namesOnly is what unreadable scores give, each
  // name taken while its slot keeps its default score.
  const HighScoreTable annBob = table({{"Ann", 65}, {"Bob", 75}, {Q, 80}, {Q, 90}, {Q, 100}});
  const HighScoreTable namesOnly = table({{"Ann", 60}, {"Bob", 70}, {Q, 80}, {Q, 90}, {Q, 100}});
  // A bare comma separates items: "Smith, J" gives the name "Smith" and the unreadable score " J",
  // so "65" becomes the next name, "Bob" its unreadable score and "75" a third name, the defaults
  // 60, 70, 80 staying.
  const Case cases[] = {
      {"empty file", "", DefaultHighScores()},
      {"LF line ends", "Ann\n 65 \nBob\n 75 \n", annBob},
      {"lone CR line ends", "Ann\r 65 \rBob\r 75 \r", annBob},
      {"mixed line ends", "Ann\r\n 65 \nBob\r 75 \r\n", annBob},
      {"last line without its line end", "Ann\r\n 65 \r\nBob\r\n 75", annBob},
      {"letters for scores", "Ann\r\nsixty\r\nBob\r\n 7 5 \r\n", namesOnly},
      {"digits then junk", "Ann\r\n 65x \r\nBob\r\n 75.0 \r\n", namesOnly},
      {"empty score lines", "Ann\r\n\r\nBob\r\n   \r\n", namesOnly},
      {"a sign without digits", "Ann\r\n-\r\nBob\r\n- 5\r\n", namesOnly},
      {"scores beyond 16 bits",
       "Ann\r\n 32768 \r\nBob\r\n-32769\r\nCy\r\n 99999999999999999999 \r\n",
       table({{"Ann", 60}, {"Bob", 70}, {"Cy", 80}, {Q, 90}, {Q, 100}})},
      {"16-bit limits, a plus sign, leading zeros",
       "Ann\r\n-32768 \r\nBob\r\n+75\r\nCy\r\n 0080 \r\nDi\r\n 32767 \r\n",
       table({{"Ann", -32768}, {"Bob", 75}, {"Cy", 80}, {Q, 100}, {"Di", 32767}})},
      {"out of order: sorted, equal scores in file order",
       "Ann\r\n 95 \r\nBob\r\n 65 \r\nCy\r\n 90 \r\n",
       table({{"Bob", 65}, {"Cy", 90}, {Q, 90}, {"Ann", 95}, {Q, 100}})},
      {"NUL and high bytes in names", "A\0B\r\n 65 \r\n\xFF\xFE\r\n 75 \r\n"s,
       table({{QString::fromLatin1("A\0B", 3), 65}, {QStringLiteral("\u00FF\u00FE"), 75}, {Q, 80},
              {Q, 90}, {Q, 100}})},
      {"binary junk", "\x01\x02\xFF,\x80"s,
       table({{QString::fromLatin1("\x01\x02\xFF"), 60}, {Q, 70}, {Q, 80}, {Q, 90}, {Q, 100}})},
      {"a comma in an unquoted name shifts what follows",
       "Smith, J\r\n 65 \r\nBob\r\n 75 \r\n",
       table({{"Smith", 60}, {"65", 70}, {"75", 80}, {Q, 90}, {Q, 100}})},
      {"a quote never closed ends at the line end", "\"Ann\r\n 65 \r\nBob\r\n 75 \r\n", annBob},
      {"text after a closing quote is dropped", "\"Ann\" and more\r\n 65 \r\n\"Bob\"x\r\n 75 \r\n",
       annBob},
      {"a blank name line is an empty name", "   \r\n 65 \r\n",
       table({{"", 65}, {Q, 70}, {Q, 80}, {Q, 90}, {Q, 100}})},
      {"blanks after the last item are no item", "Ann\r\n 65 \r\n   ",
       table({{"Ann", 65}, {Q, 70}, {Q, 80}, {Q, 90}, {Q, 100}})},
      {"more than ten lines", "A\r\n1\r\nB\r\n2\r\nC\r\n3\r\nD\r\n4\r\nE\r\n5\r\nF\r\n6\r\n",
       table({{"A", 1}, {"B", 2}, {"C", 3}, {"D", 4}, {"E", 5}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from the defaults, so a slot the bytes do not reach shows as a default.
    HighScoreTable t = DefaultHighScores();
    ReadHighScores(QByteArray::fromStdString(c.bytes), t);
    EXPECT_EQ(t, c.expected);
  }
}

// ---- Loading ------------------------------------------------------------------

TEST(LoadHighScores, AnythingButAReadableFileLeavesTheDefaults) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // The table starts with values unlike the defaults, so each check shows that loading puts the
  // defaults back rather than leaving the table alone.
  const HighScoreTable changed = table({{"x", 1}, {"x", 2}, {"x", 3}, {"x", 4}, {"x", 5}});

  HighScoreTable t = changed;
  LoadHighScores(t, dir.filePath("missing/scores.dat"));
  EXPECT_EQ(t, DefaultHighScores()) << "no file";

  ASSERT_TRUE(QDir(dir.path()).mkdir("scores.dat"));
  t = changed;
  LoadHighScores(t, dir.filePath("scores.dat"));
  EXPECT_EQ(t, DefaultHighScores()) << "a directory";

  // Reading a pipe with no writer would block for ever.
  const QString fifo = dir.filePath("fifo");
  // A FIFO with no writer: this test returns at all only if loading never waits to read it.
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  t = changed;
  LoadHighScores(t, fifo);
  EXPECT_EQ(t, DefaultHighScores()) << "a pipe";
}

// MaxNameBytes of the name are kept and the rest of its line dropped, so the items after it still
// line up.
TEST(LoadHighScores, AnOverlongNameCostsOnlyItsOwnTail) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("scores.dat");
  const QByteArray rest = "\r\n 65 \r\nBob\r\n 75 \r\nCy\r\n 85 \r\nDi\r\n 95 \r\nEd\r\n 105 \r\n";
  const HighScoreTable expected = table(
      {{QString(MaxNameBytes, u'A'), 65}, {"Bob", 75}, {"Cy", 85}, {"Di", 95}, {"Ed", 105}});
  // Bare and quoted; the quoted one also runs past the first 64 KiB of the file.
  for (const QByteArray& first : {QByteArray(70000, 'A'), '"' + QByteArray(70000, 'A') + "\" tail"}) {
    writeFile(path, first + rest);
    HighScoreTable t;
    LoadHighScores(t, path);
    EXPECT_EQ(t, expected);
    // Saved and read again, nothing more is lost.
    ASSERT_TRUE(SaveHighScores(t, path));
    LoadHighScores(t, path);
    EXPECT_EQ(t, expected);
  }
}

// ---- Saving ---------------------------------------------------------------------

TEST(SaveHighScores, ReplacesALongerFileExactly) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("scores.dat");
  // A longer old file, so any bytes left past the new 81 would show.
  writeFile(path, QByteArray(500, 'x'));
  EXPECT_TRUE(SaveHighScores(DefaultHighScores(), path));
  EXPECT_EQ(readAll(path), kDefaultFile);
}

TEST(SaveHighScores, FailsWhereNoFileCanBeMade) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QDir(dir.path()).mkdir("scores.dat"));
  // A directory at the path makes the save fail and stays a directory.
  EXPECT_FALSE(SaveHighScores(DefaultHighScores(), dir.filePath("scores.dat")));
  EXPECT_TRUE(QFileInfo(dir.filePath("scores.dat")).isDir());

  writeFile(dir.filePath("plain"), "not a folder");
  // A path under a regular file cannot be made; the file it runs through keeps its bytes.
  EXPECT_FALSE(SaveHighScores(DefaultHighScores(), dir.filePath("plain/scores.dat")));
  EXPECT_EQ(readAll(dir.filePath("plain")), "not a folder");
}

TEST(SaveHighScores, ReadOnlyFolderKeepsThePreviousFile) {
  // Root ignores the folder's missing write permission, so the test cannot show anything there.
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("scores.dat");
  writeFile(path, kDefaultFile);
  // 0500 lets the folder be read but allows no new file or rename in it.
  ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0500), 0);
  const bool saved = SaveHighScores(table({{"x", 1}, {"x", 2}, {"x", 3}, {"x", 4}, {"x", 5}}), path);
  // Write permission is given back before the checks, so the temporary folder can still be removed
  // when an expectation fails.
  chmod(QFile::encodeName(dir.path()).constData(), 0700);
  EXPECT_FALSE(saved);
  EXPECT_EQ(readAll(path), kDefaultFile);
}

// Runs in the death-test child; _Exit skips destructors and exit handlers, and code 0 means the
// save reported success.
void saveWhileFoldersDoNotSync(const QString& path, const HighScoreTable& table) {
  folderSyncError = EIO;
  std::_Exit(SaveHighScores(table, path) ? 0 : 1);
}

// Once the rename is done the new table is what the file holds, so a folder
// sync that fails after it makes no failed save; stderr says what did fail.
TEST(SaveHighScores, AFolderSyncFailingAfterTheRenameStillSaves) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("scores.dat");
  writeFile(path, kDefaultFile);
  const HighScoreTable next = table({{"Ann", 5}, {"Bob", 10}, {"Cy", 15}, {"Di", 20}, {"Ed", 25}});
  EXPECT_EXIT(saveWhileFoldersDoNotSync(path, next), ::testing::ExitedWithCode(0),
              "^vantrell: saved .*/scores.dat, but could not sync its folder: Input/output error\n$");
  EXPECT_EQ(readAll(path), FormatHighScores(next));
  // No temporary file is left beside the table after a save that succeeded.
  EXPECT_EQ(filesIn(dir.path()), QStringList{"scores.dat"});
}

// A file-size limit makes the write itself fail, even for root. With SIGXFSZ
// ignored the write comes up short (limit 16) or fails outright (limit 0); with
// the signal left alone, a write past the limit kills the process mid-save.
void saveUnderFileSizeLimit(const QString& path, rlim_t limit, bool ignoreSignal) {
  const rlimit noCore{0, 0};
  // No core file from a child killed by SIGXFSZ.
  setrlimit(RLIMIT_CORE, &noCore);
  if (ignoreSignal) std::signal(SIGXFSZ, SIG_IGN);
  const rlimit size{limit, limit};
  // Exits 0 when the save is refused, as the test expects under each limit.
  setrlimit(RLIMIT_FSIZE, &size);
  const bool saved = SaveHighScores(DefaultHighScores(), path);
  std::_Exit(saved ? 1 : 0);
}

TEST(SaveHighScores, AFailedOrKilledWriteKeepsThePreviousFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("scores.dat");
  const QByteArray previous = "Ann\r\n 5 \r\n";
  writeFile(path, previous);

  // A limit of 16 bytes is below the table's 81, so the write comes up short.
  EXPECT_EXIT(saveUnderFileSizeLimit(path, 16, true), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(readAll(path), previous) << "short write";

  EXPECT_EXIT(saveUnderFileSizeLimit(path, 0, true), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(readAll(path), previous) << "failed write";
  EXPECT_EQ(filesIn(dir.path()), QStringList{"scores.dat"}) << "no half-written file left beside it";

  // Left alone, SIGXFSZ kills the child at its first write past the limit.
  EXPECT_EXIT(saveUnderFileSizeLimit(path, 0, false), ::testing::KilledBySignal(SIGXFSZ), "");
  EXPECT_EQ(readAll(path), previous) << "killed mid-save";
  HighScoreTable t;
  LoadHighScores(t, path);
  // Loading at start-up removes what the killed save left under the temporary name.
  EXPECT_EQ(filesIn(dir.path()), QStringList{"scores.dat"}) << "what the kill left is gone at start-up";
}

struct Account {
  uid_t uid;
  gid_t gid;
};

Account nobody() {
  const passwd* user = getpwnam("nobody");
  // Falls back to ids 65534 when no such account exists.
  return user ? Account{user->pw_uid, user->pw_gid} : Account{65534, 65534};
}

void giveToNobody(const QString& file) {
  const Account user = nobody();
  ASSERT_EQ(chown(QFile::encodeName(file).constData(), user.uid, user.gid), 0) << file.toStdString();
}

enum class SaveRun { Killed, Finished, Untraceable };

// Saves `table` in a child that is stopped at its `stop`-th system call stop
// (entry or exit, counted from the start of the save) and killed there.
SaveRun killedDuringSave(const QString& path, const HighScoreTable& table, int stop) {
  // An exit code of its own marks a child that could not be traced, as opposed to one that ran the
  // save.
  constexpr int untraceable = 3;
  const pid_t child = fork();
  if (child == 0) {
    // The child asks to be traced and stops itself before the save, so the parent's first waitpid
    // catches that stop or the untraceable exit.
    if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) std::_Exit(untraceable);
    raise(SIGSTOP);
    SaveHighScores(table, path);
    std::_Exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == untraceable) return SaveRun::Untraceable;
  // PTRACE_O_EXITKILL kills the child should the tracing test process end first.
  ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_EXITKILL);
  for (int i = 0;; ++i) {
    // Each PTRACE_SYSCALL lets the child run to its next system call entry or exit; stop counts
    // these stops, and a child that ends first means the whole save ran.
    ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
    waitpid(child, &status, 0);
    if (WIFEXITED(status) || WIFSIGNALED(status)) return SaveRun::Finished;
    if (i == stop) break;
  }
  // SIGKILL while stopped at the chosen stop, then waitpid reaps the child so no zombie stays.
  kill(child, SIGKILL);
  waitpid(child, &status, 0);
  return SaveRun::Killed;
}

TEST(SaveHighScores, AKillAtAnyMomentLeavesAWholeTableAndAtMostOneLeftover) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("scores.dat");
  const QByteArray before = FormatHighScores(DefaultHighScores());
  const HighScoreTable next = table({{"Ann", 5}, {"Bob", 10}, {"Cy", 15}, {"Di", 20}, {"Ed", 25}});
  int stop = 0;
  int leftovers = 0;
  // Each pass kills one stop later, from the first system call onward, until a save runs to its
  // end or 1000 stops have been tried.
  for (; stop < 1000; ++stop) {
    SCOPED_TRACE(stop);
    writeFile(path, before);
    const SaveRun run = killedDuringSave(path, next, stop);
    if (run == SaveRun::Untraceable) GTEST_SKIP() << "processes cannot be traced here";
    if (run == SaveRun::Finished) break;

    const QByteArray held = readAll(path);
    // At every kill the table file is whole: either the old bytes or the new ones, never a mix.
    EXPECT_TRUE(held == before || held == FormatHighScores(next)) << held.toStdString();
    QStringList others = filesIn(dir.path());
    others.removeOne("scores.dat");
    ASSERT_LE(others.size(), 1) << ::testing::PrintToString(others);
    if (others.isEmpty()) continue;
    ++leftovers;
    // The one leftover allowed is the save's temporary file.
    EXPECT_EQ(others, QStringList{"scores.dat.saving"});
    // The next start or the next save removes it.
    HighScoreTable t;
    // Odd stops clear it by loading and even stops by saving, so both clean-up paths are checked.
    if (stop % 2) {
      LoadHighScores(t, path);
    } else {
      EXPECT_TRUE(SaveHighScores(next, path));
    }
    EXPECT_EQ(filesIn(dir.path()), QStringList{"scores.dat"});
  }
  EXPECT_GT(stop, 10) << "the save was stopped at too few places to show anything";
  EXPECT_GT(leftovers, 0) << "no kill came while the temporary file was there";
  EXPECT_EQ(readAll(path), FormatHighScores(next)) << "the save that ran to its end";
}

// What a kill left under the temporary name goes at start-up. A file there that
// this game did not write, or one that another copy of it is writing right now,
// stays; so does the table, since saving needs the name.
TEST(SaveHighScores, RemovesUnderItsTemporaryNameOnlyWhatAKillLeft) {
  // The start of the default table, cut off; an incomplete table under the temporary name passes
  // for a save that was killed.
  const QByteArray cut = "Quillane\r\n 6";
  struct Case {
    const char* what;
    std::function<void(const QString& temp)> make;
    bool removed;
  };
  // Holds the locked descriptor from the lock case until the end of that case.
  int lockedFd = -1;
  std::vector<Case> cases = {
      {"a save cut short", [&](const QString& temp) { writeFile(temp, cut); }, true},
      {"a save cut before its first byte", [&](const QString& temp) { writeFile(temp, ""); }, true},
      {"a file of other text", [&](const QString& temp) { writeFile(temp, "my notes\n"); }, false},
      {"a table with an eleventh line",
       [&](const QString& temp) { writeFile(temp, kDefaultFile + "x\r\n"); }, false},
      {"a second name of another file",
       [&](const QString& temp) {
         // A hard link: the temporary name and another name share the file, giving it two links.
         writeFile(temp + ".mine", cut);
         const QByteArray mine = QFile::encodeName(temp + ".mine");
         ASSERT_EQ(link(mine.constData(), QFile::encodeName(temp).constData()), 0);
       },
       false},
      {"a link",
       [&](const QString& temp) {
         writeFile(temp + ".mine", cut);
         // A symbolic link to another file under the temporary name.
         ASSERT_TRUE(QFile::link(temp + ".mine", temp));
       },
       false},
      {"another copy's save in progress",
       [&](const QString& temp) {
         writeFile(temp, cut);
         // An exclusive flock stands for another copy of the game writing its save now.
         lockedFd = open(QFile::encodeName(temp).constData(), O_RDONLY | O_CLOEXEC);
         ASSERT_EQ(flock(lockedFd, LOCK_EX | LOCK_NB), 0);
       },
       false},
  };
  // Only root can chown the file to nobody.
  if (geteuid() == 0) {  // only root can give a file away
    cases.push_back({"another user's",
                     [&](const QString& temp) {
                       writeFile(temp, cut);
                       giveToNobody(temp);
                     },
                     false});
  }
  const HighScoreTable changed = table({{"x", 1}, {"x", 2}, {"x", 3}, {"x", 4}, {"x", 5}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("scores.dat");
    const QString temp = path + ".saving";
    writeFile(path, kDefaultFile);
    c.make(temp);
    const QFileInfo before(temp);
    const QByteArray held = readAll(temp);

    HighScoreTable t;
    LoadHighScores(t, path);
    // isSymLink also counts a link as present, whatever exists() makes of its target.
    EXPECT_EQ(QFileInfo::exists(temp) || QFileInfo(temp).isSymLink(), !c.removed) << "at start-up";
    // The save succeeds only when the temporary name was cleared; otherwise it is refused and the
    // table file keeps its bytes.
    EXPECT_EQ(SaveHighScores(changed, path), c.removed);
    EXPECT_EQ(readAll(path), c.removed ? FormatHighScores(changed) : kDefaultFile);
    if (!c.removed) {
      const QFileInfo after(temp);
      // A kept file is left exactly as found: still a link if it was one, with the same content.
      EXPECT_EQ(after.isSymLink(), before.isSymLink());
      EXPECT_EQ(readAll(temp), held);
    }
    if (lockedFd >= 0) close(lockedFd);
    lockedFd = -1;
  }
}

// ---- A file there that cannot be read is never written over -------------------

// A run of the game: load, enter a new high score, save. Exits 0 when the save
// was refused. Root reads any file, so as root this runs as nobody.
void playAsOrdinaryUser(const QString& path) {
  const Account user = nobody();
  // The groups are dropped and the gid set before the uid, since once the uid is nobody the
  // process can no longer change its groups; any failure exits 2.
  if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(user.gid) != 0 || setuid(user.uid) != 0)) {
    std::_Exit(2);
  }
  HighScoreTable t;
  LoadHighScores(t, path);
  RecordHighScore(t, 121, [] { return QStringLiteral("New"); });
  // Exit 0 when the save is refused and 1 when it goes through, the reverse of the usual meaning.
  std::_Exit(SaveHighScores(t, path) ? 1 : 0);
}

TEST(LoadHighScores, AFileThatCouldNotBeReadIsNeverWrittenOver) {
  struct Case {
    const char* what;
    std::function<void(const QString& path)> make;
    const char* read;  // why it could not be read
  };
  // A full table, so the file only counts as unreadable for the reason the case gives, not for its
  // content.
  const QByteArray ann = "Ann\r\n 65 \r\nBob\r\n 75 \r\nCy\r\n 85 \r\nDi\r\n 95 \r\nEd\r\n 105 \r\n";
  const Case cases[] = {
      {"write-only",
       [&](const QString& path) {
         writeFile(path, ann);
         // 0200 lets the owner write the file but not read it.
         ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0200), 0);
       },
       "Permission denied"},
      {"larger than is ever read, its items unfinished there",
       [&](const QString& path) {
         QFile f(path);
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         // One byte past MaxFileBytes; the error text expects that limit to read as 64 MiB.
         ASSERT_TRUE(f.resize(MaxFileBytes + 1));  // sparse: no disk used
       },
       "it is larger than 64 MiB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("scores.dat");
    c.make(path);
    const QFileInfo before(path);
    // As root, the folder and file pass to nobody, so the child running as nobody owns them and
    // the read fails only for the case's reason.
    if (geteuid() == 0) {
      for (const QString& file : {dir.path(), path}) giveToNobody(file);
    }
    // stderr must be exactly two lines: why the read failed, then why the save was refused.
    const std::string why = "^vantrell: could not read .*/scores.dat: "s + c.read +
                            "\nvantrell: could not save .*/scores.dat: it could not be read at start-up, "
                            "so it is left as it was\n$";
    EXPECT_EXIT(playAsOrdinaryUser(path), ::testing::ExitedWithCode(0), why);
    // Read permission comes back so the folder can be cleaned up as usual.
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0600), 0);
    const QFileInfo after(path);
    // An unchanged size and modification time show the file was never rewritten.
    EXPECT_EQ(after.size(), before.size());
    EXPECT_EQ(after.lastModified(), before.lastModified());
    EXPECT_EQ(filesIn(dir.path()), QStringList{"scores.dat"});
  }
  // The first run finds no file: that is no failure, and says nothing.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  if (geteuid() == 0) {
    giveToNobody(dir.path());
  }
  // With no file, the run saves (exit 1) and writes nothing to stderr.
  EXPECT_EXIT(playAsOrdinaryUser(dir.filePath("scores.dat")), ::testing::ExitedWithCode(1), "^$");
}

}  // namespace
}  // namespace vantrell
