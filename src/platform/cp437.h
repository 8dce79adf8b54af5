// Code page 437, the character set of the text screen and of every dialogue
// text: each byte's Unicode character, so that the screen can be drawn on a
// UTF-8 terminal and typed UTF-8 characters can be turned back into bytes.
#pragma once

#include <cstdint>
#include <string_view>

namespace tfion {

// The Unicode code point shown for a byte: the graphic symbols for 1-31 and
// 127 (smileys, arrows, the house), the accented letters, box drawing and
// Greek above 127. Byte 0 shows as a blank.
char32_t Cp437CodePoint(std::uint8_t byte);

// The byte's character in UTF-8 (1 to 3 bytes).
std::string_view Cp437Utf8(std::uint8_t byte);

// The byte whose character is the code point, or -1 when code page 437 has
// no such character. Printable ASCII maps to itself; the symbols of the
// control codes 1-31 map to -1, since those codes are editing keys.
int Cp437FromCodePoint(char32_t codePoint);

}  // namespace tfion
