// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/highscores.h"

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
    if (bytes_[pos_] != '"') return QString::fromLatin1(trimTrailingBlanks(kept(takeItem())));
    ++pos_;
    const qsizetype start = pos_;
    while (!atEnd() && bytes_[pos_] != '"' && !isLineEnd(bytes_[pos_])) ++pos_;
    const QByteArrayView quoted = bytes_.sliced(start, pos_ - start);
    if (!atEnd() && bytes_[pos_] == '"') ++pos_;
    takeItem();
    return QString::fromLatin1(kept(quoted));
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

  qsizetype position() const { return pos_; }

 private:
  bool atEnd() const { return pos_ >= bytes_.size(); }

  // An over-long name costs only its own tail, never the items after it.
  static QByteArrayView kept(QByteArrayView name) { return name.first(std::min(name.size(), MaxNameBytes)); }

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

// A score line as written: sign place, one to five digits, one blank. One cut
// short (`whole` false) may stop anywhere along it.
bool fitsScoreLine(QByteArrayView text, bool whole) {
  if (text.isEmpty()) return !whole;
  if (text[0] != ' ' && text[0] != '-') return false;
  qsizetype i = 1;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  const qsizetype digits = i - 1;
  if (digits > 5) return false;
  if (i == text.size()) return !whole;
  return digits > 0 && text[i] == ' ' && i + 1 == text.size();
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

qsizetype ReadHighScores(QByteArrayView bytes, HighScoreTable& table) {
  ItemReader reader(bytes);
  for (HighScoreEntry& entry : table) {
    if (auto name = reader.name()) entry.Name = *name;
    if (auto score = reader.score()) entry.Score = *score;
  }
  // The game relies on the order; a hand-edited file may not keep it.
  std::stable_sort(table.begin(), table.end(),
                   [](const HighScoreEntry& a, const HighScoreEntry& b) { return a.Score < b.Score; });
  return reader.position();
}

QByteArray FormatHighScores(const HighScoreTable& table) {
  QByteArray out;
  for (const HighScoreEntry& entry : table) {
    // No longer than a read would keep, so that every file written reads back.
    const QString held = entry.Name.left(MaxNameBytes);
    const QByteArray name = held.toLatin1();
    if (needsQuotes(held)) {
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

bool IsStartOfWrittenFile(QByteArrayView bytes) {
  for (int line = 0; !bytes.isEmpty(); ++line) {
    if (line == 10) return false;
    const qsizetype end = bytes.indexOf("\r\n");
    const bool whole = end >= 0;
    QByteArrayView text = whole ? bytes.first(end) : bytes;
    bytes = whole ? bytes.sliced(end + 2) : QByteArrayView();
    if (!whole && text.endsWith('\r')) text.chop(1);  // cut between CR and LF
    if (text.contains('\r') || text.contains('\n')) return false;
    if (line % 2 == 1 && !fitsScoreLine(text, whole)) return false;
  }
  return true;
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
