// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cardtext.h"

#include <array>

namespace vantrell {
namespace {

// A suit's place in this string is its index in a card's number, 13 × suit + rank: "5H" gives 13 ×
// 2 + 5 = 31.
constexpr std::string_view kSuitLetters = "CDHS";
// Entry 0 is empty so that ranks 1 to 13 index the table directly.
constexpr std::array<std::string_view, 14> kRankTexts = {
    "", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

char upper(char ch) { return (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch; }
bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }

std::optional<std::int16_t> parseRank(std::string_view text) {
  if (text == "10") return 10;
  if (text.size() != 1) return std::nullopt;
  const char ch = upper(text[0]);
  if (ch >= '2' && ch <= '9') return static_cast<std::int16_t>(ch - '0');
  // 'T' is a second spelling of ten, beside "10"; lower case is accepted through upper.
  switch (ch) {
    case 'A': return 1;
    case 'T': return 10;
    case 'J': return 11;
    case 'Q': return 12;
    case 'K': return 13;
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<CardId> ParseCardWord(std::string_view word) {
  if (word.empty()) return std::nullopt;

  // A card's number: one or two digits, so no long word can overflow.
  if (isDigit(word[0])) {
    // A digit followed by a letter, such as "2H", is not a number and goes on to the suit parse;
    // "0" and "53" give no card.
    if (word.size() <= 2 && isDigit(word.back())) {
      int n = 0;
      for (char ch : word) n = n * 10 + (ch - '0');
      if (n >= 1 && n <= 52) return static_cast<CardId>(n);
      return std::nullopt;
    }
  }

  // The last character is the suit, and everything before it must be a rank.
  const auto suit = kSuitLetters.find(upper(word.back()));
  if (suit == std::string_view::npos) return std::nullopt;
  const auto rank = parseRank(word.substr(0, word.size() - 1));
  if (!rank) return std::nullopt;
  return static_cast<CardId>(13 * static_cast<int>(suit) + *rank);
}

std::string CardText(CardId c) {
  // A number outside 1 to 52 gives an empty string.
  if (c < 1 || c > 52) return {};
  std::string text(kRankTexts[static_cast<std::size_t>(CardRank(c))]);
  text += kSuitLetters[static_cast<std::size_t>(CardSuit(c))];
  return text;
}

}  // namespace vantrell
