// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/wordquote.h"

namespace vantrell {
namespace {

// No card or option is this long; a longer word is shown cut to its start.
constexpr std::size_t kShownCharacters = 24;

// The length of the UTF-8 character that starts the text, its code point in
// `code`; 0 when the text does not start with one (a stray or missing
// continuation byte, an overlong form, a surrogate, a value past U+10FFFF).
std::size_t utf8Character(std::string_view text, char32_t& code) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) {
    code = lead;
    return 1;
  }
  // The lead byte gives the length, the smallest code point that needs it and
  // the code point's first bits.
  std::size_t length = 0;
  char32_t least = 0;
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
    least = 0x80;
    code = lead & 0x1fu;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    least = 0x800;
    code = lead & 0x0fu;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    least = 0x10000;
    code = lead & 0x07u;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xc0u) != 0x80u) return 0;
    code = code << 6 | (next & 0x3fu);
  }
  if (code < least || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return 0;
  return length;
}

bool printable(char32_t c) {
  if (c < 0x20 || (c >= 0x7f && c <= 0x9f)) return false;  // C0, DEL, C1
  if (c == 0x2028 || c == 0x2029) return false;            // line and paragraph separators
  // Direction marks, embeddings, overrides and isolates reorder what follows.
  return !(c == 0x200e || c == 0x200f || (c >= 0x202a && c <= 0x202e) ||
           (c >= 0x2066 && c <= 0x2069));
}

void appendEscaped(std::string& text, std::string_view bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  for (char ch : bytes) {
    const auto byte = static_cast<unsigned char>(ch);
    text += "\\x";
    text += kHex[byte >> 4];
    text += kHex[byte & 0xf];
  }
}

}  // namespace

std::string QuotedWord(std::string_view word) {
  std::string text = "\"";
  std::string_view rest = word;
  for (std::size_t shown = 0; !rest.empty(); ++shown) {
    if (shown == kShownCharacters) {
      return text + "\"... (" + std::to_string(word.size()) + " bytes)";
    }
    char32_t code = 0;
    const std::size_t length = utf8Character(rest, code);
    if (length == 0) {
      appendEscaped(text, rest.substr(0, 1));
      rest.remove_prefix(1);
      continue;
    }
    if (!printable(code)) {
      appendEscaped(text, rest.substr(0, length));
    } else {
      if (code == '"' || code == '\\') text += '\\';
      text += rest.substr(0, length);
    }
    rest.remove_prefix(length);
  }
  return text + "\"";
}

}  // namespace vantrell
