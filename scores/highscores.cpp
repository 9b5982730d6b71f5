#include "scores/highscores.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <optional>

namespace vantrell {
namespace {

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }
bool endsItem(char c) { return c == ',' || isLineEnd(c); }

QByteArrayView trimTrailingBlanks(QByteArrayView text) {
  while (!text.isEmpty() && text.back() == ' ') text.chop(1);
  return text;
}

// Walks the file item by item. An item ends at a comma, a line end or the end of
// the file, and takes the comma or line end with it. CR LF, a lone LF and a lone
// CR each count as one line end, so files from any platform line up.
class ItemReader {
 public:
  explicit ItemReader(QByteArrayView bytes) : bytes_(bytes) {}

  // Nothing when only blanks are left. A name in double quotes runs to the
  // closing quote, or to the end of its line when the quote is never closed (a
  // name can hold no line end); the rest of the item after the quote is dropped.
  std::optional<QString> name() {
    skipBlanks();
    if (atEnd()) return std::nullopt;
    if (bytes_[pos_] != '"') return QString::fromLatin1(trimTrailingBlanks(takeItem()));
    ++pos_;
    const qsizetype start = pos_;
    while (!atEnd() && bytes_[pos_] != '"' && !isLineEnd(bytes_[pos_])) ++pos_;
    const QByteArrayView quoted = bytes_.sliced(start, pos_ - start);
    if (!atEnd() && bytes_[pos_] == '"') ++pos_;
    takeItem();
    return QString::fromLatin1(quoted);
  }

  // Nothing when the item is missing, empty, or not a whole number in 16 bits:
  // an optional sign, then digits, with blanks only around them.
  std::optional<std::int16_t> score() {
    skipBlanks();
    if (atEnd()) return std::nullopt;
    const QByteArrayView text = trimTrailingBlanks(takeItem());
    qsizetype i = 0;
    bool negative = false;
    if (!text.isEmpty() && (text[0] == '-' || text[0] == '+')) {
      negative = text[0] == '-';
      ++i;
    }
    if (i == text.size()) return std::nullopt;
    int value = 0;
    for (; i < text.size(); ++i) {
      if (text[i] < '0' || text[i] > '9') return std::nullopt;
      value = std::min(value * 10 + (text[i] - '0'), 32769);  // past every 16-bit value; no overflow
    }
    if (negative) value = -value;
    if (value < -32768 || value > 32767) return std::nullopt;
    return static_cast<std::int16_t>(value);
  }

 private:
  bool atEnd() const { return pos_ >= bytes_.size(); }

  void skipBlanks() {
    while (!atEnd() && bytes_[pos_] == ' ') ++pos_;
  }

  // The text up to the end of the item; the comma or line end is consumed.
  QByteArrayView takeItem() {
    const qsizetype start = pos_;
    while (!atEnd() && !endsItem(bytes_[pos_])) ++pos_;
    const QByteArrayView text = bytes_.sliced(start, pos_ - start);
    if (!atEnd()) {
      const char ending = bytes_[pos_++];
      if (ending == '\r' && !atEnd() && bytes_[pos_] == '\n') ++pos_;
    }
    return text;
  }

  QByteArrayView bytes_;
  qsizetype pos_ = 0;
};

// Names that the reader would not give back as held: it skips leading blanks,
// drops trailing ones, splits at a comma and takes a leading quote as an opening one.
bool needsQuotes(const QString& name) {
  return name.contains(u',') || name.startsWith(u'"') || name.startsWith(u' ') ||
         name.endsWith(u' ');
}

}  // namespace

HighScoreTable DefaultHighScores() {
  HighScoreTable table;
  for (int i = 0; i < 5; ++i) {
    table[i].Name = QStringLiteral("Quillane");
    table[i].Score = static_cast<std::int16_t>(60 + 10 * i);
  }
  return table;
}

void ReadHighScores(QByteArrayView bytes, HighScoreTable& table) {
  ItemReader reader(bytes.first(std::min(bytes.size(), MaxFileBytes)));
  for (HighScoreEntry& entry : table) {
    if (auto name = reader.name()) entry.Name = *name;
    if (auto score = reader.score()) entry.Score = *score;
  }
  // The game relies on the order; a hand-edited file may not keep it.
  std::stable_sort(table.begin(), table.end(),
                   [](const HighScoreEntry& a, const HighScoreEntry& b) { return a.Score < b.Score; });
}

QByteArray FormatHighScores(const HighScoreTable& table) {
  QByteArray out;
  for (const HighScoreEntry& entry : table) {
    const QByteArray name = entry.Name.toLatin1();
    if (needsQuotes(entry.Name)) {
      out += '"' + name + '"';
    } else {
      out += name;
    }
    out += "\r\n";
    out += entry.Score < 0 ? '-' : ' ';
    out += QByteArray::number(std::abs(static_cast<int>(entry.Score)));
    out += " \r\n";
  }
  return out;
}

void LoadHighScores(HighScoreTable& table, const QString& path) {
  table = DefaultHighScores();
  // A directory, a pipe or a device is not a scores file; a pipe would block the read.
  if (!QFileInfo(path).isFile()) return;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return;
  ReadHighScores(file.read(MaxFileBytes), table);
}

bool SaveHighScores(const HighScoreTable& table, const QString& path) {
  // QSaveFile writes beside the old file and renames over it only when all went
  // well, so a failure or a kill mid-write leaves the previous table in place.
  // commit() alone misses a write that fails in its final flush (a full disk, a
  // size limit) and renames the cut file in, so flush first and check.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  const QByteArray bytes = FormatHighScores(table);
  if (file.write(bytes) != bytes.size() || !file.flush()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

int HighScoreSlot(const HighScoreTable& table, std::int16_t score) {
  int slot = -1;
  for (int i = 0; i < 5; ++i) {
    if (score > table[i].Score) slot = i;
  }
  return slot;
}

bool RecordHighScore(HighScoreTable& table, std::int16_t score,
                     const std::function<QString()>& askName) {
  const int slot = HighScoreSlot(table, score);
  if (slot < 0) return false;
  for (int i = 0; i < slot; ++i) table[i] = table[i + 1];
  QString name;
  const QString typed = askName ? askName() : QString();
  for (QChar c : typed) {
    if (name.size() == MaxNameLength) break;
    if (IsNameCharAllowed(c)) name += c;
  }
  table[slot] = {name, score};
  return true;
}

bool IsNameCharAllowed(QChar c) {
  const char16_t u = c.unicode();
  const bool control = u < 0x20 || (u >= 0x7F && u < 0xA0);
  return u <= 0xFF && !control && u != u'"';
}

}  // namespace vantrell
