// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the scores file reader. Beyond not crashing, whatever
// it reads must be a table the game can rely on: in order, names of bounded
// length without line ends, and a table that the writer puts back in ten lines
// that read to the very same table. Every start of the written file must also
// pass as one a save left behind, so that it is cleared away and not kept.

#include "scores/highscores.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void require(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vantrell;
  const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

  HighScoreTable table = DefaultHighScores();
  const qsizetype used = ReadHighScores(bytes, table);
  require(used >= 0 && used <= bytes.size(), "the items took more than there was");
  for (std::size_t i = 0; i < table.size(); ++i) {
    const QString& name = table[i].Name;
    require(name.size() <= MaxNameBytes, "a name longer than a name is kept");
    require(!name.contains(u'\r') && !name.contains(u'\n'), "a line end inside a name");
    require(i == 0 || table[i - 1].Score <= table[i].Score, "the table is out of order");
  }

  const QByteArray file = FormatHighScores(table);
  require(file.count('\n') == 10 && file.count('\r') == 10 && file.endsWith("\r\n"),
          "the written file is not ten CR LF lines");
  // Start from values no file holds, so that an item lost on the way shows.
  HighScoreTable again;
  for (HighScoreEntry& e : again) e = {QStringLiteral("<never read>"), -32768};
  ReadHighScores(file, again);
  require(again == table, "written and read again, the table changed");

  require(IsStartOfWrittenFile(file), "the written file is not taken for one");
  const qsizetype cut = static_cast<qsizetype>(size % (static_cast<std::size_t>(file.size()) + 1));
  require(IsStartOfWrittenFile(QByteArrayView(file).first(cut)), "a cut written file is not taken for one");
  if (IsStartOfWrittenFile(bytes)) {
    require(bytes.count('\n') <= 10, "more than ten lines taken for a written file");
  }
  return 0;
}
