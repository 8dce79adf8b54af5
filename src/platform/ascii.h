// ASCII letter case and letter-or-digit, as the program's own rules use
// them: independent of the host's locale, and never touching the bytes
// above 127, so the code page 437 letters keep their case.
#pragma once

namespace tfion {

// 'a'..'z' as 'A'..'Z'; every other byte unchanged.
inline constexpr char AsciiUpper(char ch) {
  return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
}

// '0'..'9', 'A'..'Z' and 'a'..'z'; ch is a char or an unsigned char.
inline constexpr bool IsAsciiLetterOrDigit(int ch) {
  return (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}

}  // namespace tfion
