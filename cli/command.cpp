// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command.h"

#include <algorithm>
#include <array>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cardtext.h"
#include "cli/wordquote.h"
#include "game/discards.h"
#include "game/scorer.h"

namespace vantrell {
namespace {

// Prefixes the single line written to err for bad input, before the message parse composed.
constexpr std::string_view kProgram = "vantrell-count";

// Written unchanged to out for --help or -h, which RunCountCommand looks for before any other word
// is read.
constexpr std::string_view kHelp =
    R"(Usage: vantrell-count [--crib | --final] CARD...
       vantrell-count --discards CARD CARD CARD CARD CARD CARD

Counts a hand by Vantrell's rules, or ranks the ways to discard.

  vantrell-count 4C 5D 5S 6H KC
      counts a hand: four cards, then the starter
  vantrell-count --crib 2H 4H 6H 8H QH
      counts a crib: four crib cards, then the starter
  vantrell-count --final 7C 8D 8S 9H
      counts the final hand: four cards and no starter
  vantrell-count --discards 5H 5D 5C JS 4S 9D
      ranks the fifteen ways to send two of the six cards to the crib by the
      expected points of the hand kept plus those of the crib, best first

A count lists every scoring combination (its cards in their columns, "--"
for a card not in it, what scores and its points), then the total.
The expected points are exact averages: the hand's over the 46 unseen
starters, the crib's over every starter and every two face-down crib
cards from the 45 unseen cards left. The crib's points are all yours.

Cards: rank then suit, in any case.
  ranks  A, 2 .. 10 (or T), J, Q, K
  suits  C clubs, D diamonds, H hearts, S spades
  e.g.   5H, 10d, TD, qs
A card may also be its number 1..52: clubs 1..13, diamonds 14..26,
hearts 27..39, spades 40..52, Ace to King within a suit (44 is 5S).

Vantrell's crib flush: four crib cards of one suit score 4 whatever the
starter, and the starter never makes it 5.

Exit status: 0 when answered, 2 for bad input (one line on standard error).

Vantrell is free software: you may share and change it under the GNU
General Public License, version 3 or any later version (GPL-3.0-or-later).
It comes with NO WARRANTY. On Debian the licence's full text is in
/usr/share/common-licenses/GPL-3.
)";

enum class Mode { Hand, Crib, Final, Discards };

struct Request {
  // With no flag the words are counted as a hand with its starter.
  Mode mode = Mode::Hand;
  // Cards in the order given; when there is a starter it is the last one.
  std::vector<CardId> cards;
};

std::optional<Mode> flagMode(std::string_view word) {
  if (word == "--crib") return Mode::Crib;
  if (word == "--final") return Mode::Final;
  if (word == "--discards") return Mode::Discards;
  return std::nullopt;
}

// A word of two or more characters starting with '-' but not "-digit" is an option, so "-5" goes
// to ParseCardWord and is reported as an unknown card, as is a lone "-".
bool isFlag(std::string_view word) {
  return word.size() >= 2 && word[0] == '-' && !(word[1] >= '0' && word[1] <= '9');
}

// Hand and Crib both fall to the default of five: four cards and the starter.
std::size_t cardsNeeded(Mode mode) {
  switch (mode) {
    case Mode::Final: return 4;
    case Mode::Discards: return 6;
    default: return 5;
  }
}

std::string_view whatIsNeeded(Mode mode) {
  switch (mode) {
    case Mode::Hand: return "four hand cards and the starter";
    case Mode::Crib: return "four crib cards and the starter";
    case Mode::Final: return "the four cards of the final hand";
    default: return "the six cards dealt";
  }
}

// Reads the words left to right; the first bad word is the one reported.
// The number of cards is checked last, once every flag is known.
std::optional<Request> parse(std::span<const std::string_view> args, std::string& error) {
  Request request;
  std::optional<std::string_view> modeFlag;
  // Kept parallel to request.cards, index for index, so that every message can quote a card as the
  // user wrote it.
  std::vector<std::string_view> cardWords;
  for (std::string_view word : args) {
    if (isFlag(word)) {
      const std::optional<Mode> mode = flagMode(word);
      if (!mode) {
        error = "unknown option " + QuotedWord(word) + " (see --help)";
        return std::nullopt;
      }
      // Repeating a flag is accepted; only a second, different mode fails, e.g. --crib then
      // --final reports "--final" cannot be used with "--crib".
      if (modeFlag && *mode != request.mode) {
        error = QuotedWord(word) + " cannot be used with " + QuotedWord(*modeFlag);
        return std::nullopt;
      }
      modeFlag = word;
      request.mode = *mode;
      continue;
    }
    const std::optional<CardId> card = ParseCardWord(word);
    if (!card) {
      error = "unknown card " + QuotedWord(word) +
              " (write rank then suit, like 5H or 10D, or a number 1..52)";
      return std::nullopt;
    }
    // Cards are compared as numbers, so "5h", "5H" and "44" are one card; with "5h" then "44" the
    // message quotes "44", names 5H and quotes "5h" as the earlier word.
    for (std::size_t i = 0; i < request.cards.size(); ++i) {
      if (request.cards[i] == *card) {
        error = "repeated card " + QuotedWord(word) + " (" + CardText(*card) +
                ", given before as " + QuotedWord(cardWords[i]) + ")";
        return std::nullopt;
      }
    }
    request.cards.push_back(*card);
    cardWords.push_back(word);
  }

  const std::size_t needed = cardsNeeded(request.mode);
  const std::string neededText =
      std::to_string(needed) + " needed: " + std::string(whatIsNeeded(request.mode));
  // cardWords[needed] is the first word past the count: seven cards in hand mode name the sixth
  // word.
  if (request.cards.size() > needed) {
    error = "too many cards from " + QuotedWord(cardWords[needed]) + " on (" + neededText + ")";
    return std::nullopt;
  }
  if (request.cards.size() < needed) {
    // With no card at all the message also points to --help; otherwise it gives the count and the
    // last card word.
    error = request.cards.empty()
                ? "no cards given (" + neededText + "; see --help)"
                : "too few cards: " + std::to_string(request.cards.size()) + " given, ending " +
                      QuotedWord(cardWords.back()) + " (" + neededText + ")";
    return std::nullopt;
  }
  return request;
}

// Pads on the right up to width; a longer text is kept whole, so it pushes the next column along.
std::string padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

std::string rightAligned(const std::string& text, std::size_t width) {
  return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

std::string cardList(std::span<const CardId> cards) {
  std::string text;
  for (CardId c : cards) {
    if (!text.empty()) text += ' ';
    text += CardText(c);
  }
  return text;
}

// num / den to two decimals, rounded half up; exact, no floating point.
std::string twoDecimals(std::int64_t num, std::int64_t den) {
  // Adding den before halving adds one half, which rounds half up: 7/3 gives (1400 + 3) / 6 = 233,
  // "2.33", and 1/8 gives 208 / 16 = 13, "0.13".
  const std::int64_t hundredths = (200 * num + den) / (2 * den);
  const std::int64_t cents = hundredths % 100;
  // Cents below ten need the zero: 305 hundredths print as "3.05".
  return std::to_string(hundredths / 100) + (cents < 10 ? ".0" : ".") + std::to_string(cents);
}

void writeCount(const Request& request, std::ostream& out) {
  const bool crib = request.mode == Mode::Crib;
  const bool finalHand = request.mode == Mode::Final;
  // In final mode only four cards are copied, so cards[4] keeps 0, no card, and is never printed.
  std::array<CardId, 5> cards{};
  std::copy(request.cards.begin(), request.cards.end(), cards.begin());
  const HandCount count = ComputeHand(cards, crib, finalHand);

  const std::span<const CardId> four(cards.data(), 4);
  if (finalHand) {
    out << "Final hand " << cardList(four) << '\n';
  } else {
    out << (crib ? "Crib " : "Hand ") << cardList(four) << ", starter " << CardText(cards[4])
        << '\n';
  }
  // One column per card counted; the final hand has no starter column.
  const std::size_t columns = finalHand ? 4 : 5;
  for (const ScoreRow& row : count.Rows) {
    std::string line;
    for (std::size_t j = 0; j < columns; ++j) {
      // A zero in Shown marks a card not in the combination; width 4 fits the widest card text,
      // "10D", and a space.
      line += padded(row.Shown[j] != 0 ? CardText(row.Shown[j]) : "--", 4);
    }
    line += ' ';
    line += padded(std::string(row.Description), 12);
    line += row.PointsText;
    out << line << '\n';
  }
  out << "Total " << count.Total << '\n';
}

void writeDiscards(const Request& request, std::ostream& out) {
  std::array<CardId, 6> six{};
  std::copy(request.cards.begin(), request.cards.end(), six.begin());
  // Fifteen choices, one for each pair of the six cards sent to the crib.
  const std::array<DiscardChoice, 15> choices = RankDiscards(six);

  out << "Dealt " << cardList(six) << ": expected points, best first\n";
  out << padded("Discard", 9) << padded("Keep", 16) << rightAligned("Hand", 7)
      << rightAligned("Crib", 7) << rightAligned("Total", 7) << '\n';
  for (const DiscardChoice& c : choices) {
    // The hand's sum is averaged over kStarterCount starters, the crib's and TotalSum() over
    // kCribDealCount deals, so each column divides by its own count.
    out << padded(cardList(c.Discards), 9) << padded(cardList(c.Kept), 16)
        << rightAligned(twoDecimals(c.HandSum, kStarterCount), 7)
        << rightAligned(twoDecimals(c.CribSum, kCribDealCount), 7)
        << rightAligned(twoDecimals(c.TotalSum(), kCribDealCount), 7) << '\n';
  }
}

}  // namespace

int RunCountCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
  for (std::string_view word : args) {
    // Help wins wherever it stands, even after a bad word, since this loop runs before parse.
    if (word == "--help" || word == "-h") {
      out << kHelp;
      return kExitOk;
    }
  }

  std::string error;
  const std::optional<Request> request = parse(args, error);
  if (!request) {
    err << kProgram << ": " << error << '\n';
    return kExitBadInput;
  }

  // The answer is composed first, so that out receives all of it or nothing.
  std::ostringstream answer;
  // parse has already checked that the mode's number of cards is present, which the fixed-size
  // copies in both writers rely on.
  if (request->mode == Mode::Discards) {
    writeDiscards(*request, answer);
  } else {
    writeCount(*request, answer);
  }
  out << answer.str();
  return kExitOk;
}

}  // namespace vantrell
