// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tablenews.h"

namespace vantrell {
namespace {

// Turns a TableView, the places a sighted player sees, into sentences for a screen reader.
// ReadTable reads the whole table on request, and TableNews compares two looks and tells only what
// changed. Both rely on cardList and faceCount, which skip empty and face-down places.
bool isFace(Picture p) { return p && *p != CardBack; }

// The face-up cards of some places, in their order, with those raised said so.
QString cardList(const Picture* places, std::size_t count, const bool* raised = nullptr) {
  QStringList names;
  for (std::size_t i = 0; i < count; ++i) {
    if (!isFace(places[i])) continue;
    // The raised array is indexed in step with places, so when given it needs at least count
    // entries.
    names << PictureName(places[i]) + (raised && raised[i] ? QStringLiteral(" raised") : QString());
  }
  return names.join(QStringLiteral(", "));
}

int faceCount(const Picture* places, std::size_t count) {
  int n = 0;
  for (std::size_t i = 0; i < count; ++i) n += isFace(places[i]) ? 1 : 0;
  return n;
}

}  // namespace

QString PictureName(Picture picture) {
  if (!picture) return QStringLiteral("empty");
  if (*picture == CardBack) return QStringLiteral("face-down card");
  // The card id is the picture's distance from CardPicture(0).
  return QString::fromStdString(CardName(static_cast<CardId>(*picture - CardPicture(0))));
}

QString CountersSentence(const TableView& table) {
  // A counter that shows nothing yet has counted nothing.
  const auto value = [](const QString& text) { return text.isEmpty() ? QStringLiteral("0") : text; };
  return QStringLiteral("Score: %1, Muggins: %2, Hands left: %3.")
      .arg(value(table.score), value(table.muggins), value(table.handsLeft));
}

QString ReadTable(const TableView& table) {
  QStringList parts;
  const QString hand = cardList(table.hand.data(), table.hand.size(), table.raised.data());
  if (!hand.isEmpty()) parts << QStringLiteral("Your hand: %1.").arg(hand);
  if (isFace(table.deck)) parts << QStringLiteral("Starter: %1.").arg(PictureName(table.deck));
  int faceDown = 0;
  // Face-down crib cards are counted apart because cardList skips them; two face-down and none up
  // gives "The crib: 2 face down."
  for (const Picture& p : table.crib) faceDown += p && *p == CardBack ? 1 : 0;
  QString crib = cardList(table.crib.data(), table.crib.size());
  if (faceDown > 0) {
    const QString down = faceDown == 1 ? QStringLiteral("one face down") : QStringLiteral("%1 face down").arg(faceDown);
    crib = crib.isEmpty() ? down : down + QStringLiteral(", ") + crib;
  }
  if (!crib.isEmpty()) parts << QStringLiteral("The crib: %1.").arg(crib);
  if (parts.isEmpty()) parts << QStringLiteral("No cards are dealt.");
  parts << CountersSentence(table);
  return parts.join(QLatin1Char(' '));
}

QStringList TableNews(const TableView& before, const TableView& after) {
  QStringList news;
  // A deal puts new cards in the hand places; sending to the crib only empties two.
  bool dealt = false;
  for (std::size_t i = 0; i < after.hand.size(); ++i)
    dealt = dealt || (isFace(after.hand[i]) && after.hand[i] != before.hand[i]);
  const QString hand = cardList(after.hand.data(), after.hand.size());
  if (dealt) news << QStringLiteral("Your hand: %1.").arg(hand) << QStringLiteral("Hands left: %1.").arg(after.handsLeft);
  if (isFace(after.deck) && after.deck != before.deck) {
    news << QStringLiteral("Starter: %1.").arg(PictureName(after.deck));
    // When the starter turns without a deal, the hand is read again after it.
    if (!dealt) news << QStringLiteral("Your hand: %1.").arg(hand);
  }
  const auto cribCards = static_cast<std::size_t>(after.crib.size());
  // The crib is told once, on the look where it first becomes all face up: 3 up before and 4 after
  // is told, but 4 and 4 is not.
  if (faceCount(after.crib.data(), cribCards) == static_cast<int>(cribCards) &&
      faceCount(before.crib.data(), cribCards) < static_cast<int>(cribCards))
    news << QStringLiteral("The crib: %1.").arg(cardList(after.crib.data(), cribCards));
  return news;
}

}  // namespace vantrell
