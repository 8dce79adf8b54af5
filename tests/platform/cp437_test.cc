// Code page 437 as the screen shows it: every byte's character, checked
// against the host's own IBM437 converter where it has one, and the way back
// from typed characters to bytes.
#include "platform/cp437.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

namespace tfion {
namespace {

// The host converter's UTF-8 for one byte, or empty when it has none.
std::string HostUtf8(iconv_t cd, unsigned char byte) {
  char in[1] = {static_cast<char>(byte)};
  char out[8] = {};
  char* inPtr = in;
  char* outPtr = out;
  std::size_t inLeft = 1;
  std::size_t outLeft = sizeof out;
  if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) return {};
  return std::string(out, sizeof out - outLeft);
}

TEST(Cp437Test, PrintableAndHighBytesMatchTheHostConverter) {
  iconv_t cd = iconv_open("UTF-8", "IBM437");
  if (cd == reinterpret_cast<iconv_t>(-1)) GTEST_SKIP() << "no IBM437 converter on this host";
  for (int byte = 32; byte < 256; ++byte) {
    if (byte == 127) continue;  // the converter gives DEL, the screen the house
    EXPECT_EQ(Cp437Utf8(static_cast<std::uint8_t>(byte)),
              HostUtf8(cd, static_cast<unsigned char>(byte)))
        << "byte " << byte;
  }
  iconv_close(cd);
}

TEST(Cp437Test, DialogueLettersAndControlSymbolsHaveTheirCharacters) {
  struct Row {
    std::uint8_t byte;
    const char* utf8;
  };
  const Row rows[] = {
      {0xA3, "\xC3\xBA"},      // ú
      {0xA1, "\xC3\xAD"},      // í
      {0xA0, "\xC3\xA1"},      // á
      {0x82, "\xC3\xA9"},      // é
      {0x01, "\xE2\x98\xBA"},  // white smiling face
      {0x0D, "\xE2\x99\xAA"},  // eighth note
      {0x13, "\xE2\x80\xBC"},  // double exclamation mark
      {0x14, "\xC2\xB6"},      // pilcrow
      {0x1B, "\xE2\x86\x90"},  // leftwards arrow
      {0x1F, "\xE2\x96\xBC"},  // black down-pointing triangle
      {0x7F, "\xE2\x8C\x82"},  // house
      {0x00, " "},
      {'A', "A"},
  };
  for (const Row& row : rows) EXPECT_EQ(Cp437Utf8(row.byte), row.utf8) << int{row.byte};
}

TEST(Cp437Test, EveryGraphicCharacterLeadsBackToItsByte) {
  for (int byte = 32; byte < 256; ++byte) {
    EXPECT_EQ(Cp437FromCodePoint(Cp437CodePoint(static_cast<std::uint8_t>(byte))), byte);
  }
  EXPECT_EQ(Cp437FromCodePoint(U'\u00FA'), 0xA3);
  EXPECT_EQ(Cp437FromCodePoint(U'\u03B2'), 0xE1);  // beta, drawn like the sharp s
}

TEST(Cp437Test, CharactersOutsideTheCodePageAndControlSymbolsHaveNoByte) {
  EXPECT_EQ(Cp437FromCodePoint(U'\u20AC'), -1);  // euro sign
  EXPECT_EQ(Cp437FromCodePoint(U'\u00E3'), -1);  // a with tilde
  EXPECT_EQ(Cp437FromCodePoint(U'\u263A'), -1);  // the smiley is code 1, an editing key
  EXPECT_EQ(Cp437FromCodePoint(U'\u266A'), -1);  // the note is code 13, Enter
}

}  // namespace
}  // namespace tfion
