// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a player who cannot see the table is told about it, in words: the
// table as it stands, and what one action changed on it. Pure text, so that
// the sentences can be checked without a window.

#include <QString>
#include <QStringList>
#include <array>

#include "game/cards.h"

namespace vantrell {

// What lies on the table, as a sighted player sees it.
struct TableView {
  std::array<Picture, 6> hand{};
  std::array<bool, 6> raised{};
  Picture deck;
  std::array<Picture, 4> crib{};
  QString score, muggins, handsLeft;  // the counters' texts
};

// "Jack of Diamonds", "face-down card", or "empty" for a place that shows nothing.
QString PictureName(Picture picture);

// "Score: 12, Muggins: 3, Hands left: 5."
QString CountersSentence(const TableView& table);

// The whole table, read on request: the hand, the starter and the crib where
// they show cards, then the counters.
QString ReadTable(const TableView& table);

// What a deal, a turned starter or the crib turning up changed between two
// looks at the table, in the order a player needs it; the counters are told
// apart, after each count.
QStringList TableNews(const TableView& before, const TableView& after);

}  // namespace vantrell
