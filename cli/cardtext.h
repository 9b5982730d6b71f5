// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the companion reads and writes cards. A card is written rank then suit
// (A, 2..10 or T, J, Q, K; then C, D, H or S; any case) or as its number 1..52.

#include <optional>
#include <string>
#include <string_view>

#include "game/cards.h"

namespace vantrell {

// The card a word names, or nothing when the word names no card.
std::optional<CardId> ParseCardWord(std::string_view word);

// "AS", "5H", "10D", "KC"; empty for no card.
std::string CardText(CardId c);

}  // namespace vantrell
