// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The five best final scores with their players' names, and the file scores.dat
// that keeps them from one run to the next. No window code: the name window and
// the table window are built on top of this.

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

namespace vantrell {

struct HighScoreEntry {
  QString Name;
  std::int16_t Score = 0;
  bool operator==(const HighScoreEntry&) const = default;
};

// Ascending by score: index 0 holds the lowest. Among equal scores the entry
// entered later stands lower.
using HighScoreTable = std::array<HighScoreEntry, 5>;

inline constexpr int MaxNameLength = 10;                // what the name box holds
inline constexpr const char* ScoresFileName = "scores.dat";
// A name read from a file keeps this many bytes; the rest of its item is skipped.
inline constexpr qsizetype MaxNameBytes = 256;
// Reading stops here, so a huge file cannot stall start-up. A file cut here
// before its last item is never written over (see LoadHighScores).
inline constexpr qsizetype MaxFileBytes = 64 * 1024 * 1024;

HighScoreTable DefaultHighScores();  // "Quillane" five times, 60, 70, 80, 90, 100

// Reads the file's items (name 0, score 0, ... score 4) over `table`. An item that
// is missing, or a score that is not a whole number in 16 bits, leaves its field as
// it was. Characters are Latin-1, one byte each; a name keeps its first
// MaxNameBytes. The result is always in ascending order: a file out of order is
// sorted by score, keeping file order among equals. Returns how many bytes the
// ten items took, their line ends included.
qsizetype ReadHighScores(QByteArrayView bytes, HighScoreTable& table);

// The exact bytes of the file: per entry a name line, then a score line (sign
// place, digits, one blank), each ending in CR LF. A name that would not read back
// as held (a comma inside, a blank at either end, a leading double quote) is
// written between double quotes. A name keeps its first MaxNameBytes.
QByteArray FormatHighScores(const HighScoreTable& table);

// True when `bytes` could be the start of a file that FormatHighScores wrote:
// at most ten lines, names without line ends, score lines of a sign place,
// digits and one blank. What a save cut short by a kill leaves behind passes.
bool IsStartOfWrittenFile(QByteArrayView bytes);

// The defaults, then whatever of the file at `path` can be read over them; also
// removes what a save cut short left behind. Only a regular file is read. No
// file is the first run; any other failure is one line on stderr, and a file
// that is there but could not be read in full is from then on never written
// over, since that would lose the table it holds.
void LoadHighScores(HighScoreTable& table, const QString& path = QString::fromLatin1(ScoresFileName));

// Replaces the file at `path` in one step, through `path`.saving: written,
// synced, renamed over, and the folder synced. On any failure the previous
// file stays as it was and one line on stderr says why; a kill at any moment
// leaves at most the one .saving file, which the next load or save removes.
// True when the new file is in place, even if the folder's sync after the
// rename then fails (stderr says so). The player is never told.
bool SaveHighScores(const HighScoreTable& table, const QString& path = QString::fromLatin1(ScoresFileName));

// The highest index whose score is below `score`, or -1 when it does not enter.
int HighScoreSlot(const HighScoreTable& table, std::int16_t score);

// The table step at a game's end: find the slot, move the lower entries down
// one place, ask the name (only when the score enters) and store it with the
// score. askName is called at most once. Characters the name box would refuse are
// dropped from the answer, and it is cut to MaxNameLength. True when it entered.
bool RecordHighScore(HighScoreTable& table, std::int16_t score,
                     const std::function<QString()>& askName);

// What the name box may take: a printable Latin-1 character other than the
// double quote (which no quoting could protect in the file).
bool IsNameCharAllowed(QChar c);

}  // namespace vantrell
