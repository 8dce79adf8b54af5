// The key decoder, one row per byte sequence a terminal sends.
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/key.h"

namespace tfion {
namespace {

// Tables of byte sequences are run through DecodeKey, and each answer is compared on three points:
// that it is complete, which key it is, and how many bytes it took. The length matters as much as
// the key, because whatever is not taken remains as the start of the next key. With moreMayFollow
// true, a row must be settled by its own bytes; with false, an unfinished sequence must be settled
// as it stands. Refused input also has a length, so its bytes are used up and do not turn into
// typed characters.
struct Row {
  const char* name;
  // A std::string rather than a char pointer, so that the Ctrl+Space row can hold a NUL byte.
  std::string bytes;
  // Either a plain byte value, such as 13 for Enter, or one of the kKey constants.
  int key;
  std::size_t length;  // bytes taken
};

// Rows are checked with EXPECT, so one bad row does not hide the ones after it; the row's name
// tells which one failed.
void ExpectRows(const std::vector<Row>& rows, bool moreMayFollow) {
  for (const Row& row : rows) {
    const DecodedKey decoded = DecodeKey(row.bytes, moreMayFollow);
    EXPECT_TRUE(decoded.complete) << row.name;
    EXPECT_EQ(decoded.key, row.key) << row.name;
    EXPECT_EQ(decoded.length, row.length) << row.name;
  }
}

// Enter (13) and Ctrl+J (10) stay distinct, while DEL and Ctrl+H both become 8. For "ab" only one
// byte is taken, which leaves "b" for the next call.
TEST(KeyDecoderTest, CharactersAndControlBytesAreThemselves) {
  // clang-format off
  ExpectRows({
                 {"letter", "a", 'a', 1},
                 {"blank", " ", ' ', 1},
                 {"tilde", "~", '~', 1},
                 {"only the first of several keys", "ab", 'a', 1},
                 {"Enter", "\r", 13, 1},
                 {"Ctrl+J", "\n", 10, 1},
                 {"Tab", "\t", 9, 1},
                 {"Ctrl+A", "\x01", 1, 1},
                 {"Ctrl+C", "\x03", 3, 1},
                 {"Ctrl+S", "\x13", 19, 1},
                 {"Ctrl+T", "\x14", 20, 1},
                 {"Ctrl+Z", "\x1a", 26, 1},
                 {"Ctrl+backslash", "\x1c", 28, 1},
                 {"Ctrl+]", "\x1d", 29, 1},
                 {"Ctrl+H", "\x08", 8, 1},
                 {"Backspace sends DEL", "\x7f", 8, 1},
                 {"Ctrl+Space", std::string(1, '\0'), kKeyOther, 1},
             },
             true);
  // clang-format on
}

// The character is decoded first and then looked up in the code page: C3 BA is U+00FA, which is
// byte A3. The house character gives 7F, although a raw 7F byte means Backspace. The overlong E0
// 81 81 would work out to 41, the letter A, and must be refused instead. When "a" interrupts a
// character, only the lead byte is dropped and "a" survives as a key; its literal is split because
// the hex escape would otherwise swallow the "a".
TEST(KeyDecoderTest, Utf8CharactersOfTheCodePageBecomeTheirBytes) {
  // clang-format off
  ExpectRows({
                 {"u acute", "\xC3\xBA", 0xA3, 2},
                 {"i acute", "\xC3\xAD", 0xA1, 2},
                 {"a acute", "\xC3\xA1", 0xA0, 2},
                 {"e acute", "\xC3\xA9", 0x82, 2},
                 {"n tilde", "\xC3\xB1", 0xA4, 2},
                 {"pound sign", "\xC2\xA3", 0x9C, 2},
                 {"box corner", "\xE2\x94\x8C", 0xDA, 3},
                 {"house", "\xE2\x8C\x82", 0x7F, 3},
                 {"euro sign refused", "\xE2\x82\xAC", kKeyOther, 3},
                 {"emoji refused", "\xF0\x9F\x98\x80", kKeyOther, 4},
                 {"smiley (code 1) refused", "\xE2\x98\xBA", kKeyOther, 3},
                 {"stray continuation byte", "\x80", kKeyOther, 1},
                 {"invalid lead byte", "\xFF", kKeyOther, 1},
                 {"overlong form", "\xE0\x81\x81", kKeyOther, 3},
                 {"broken off by another key", "\xC3" "a", kKeyOther, 1},
             },
             true);
  // clang-format on
}

// Terminals send the same key in different forms, so Home must be recognised from a final H after
// either introducer and from the numbers 1 and 7 before a tilde. Keypad Enter and keypad 5 give
// the same codes as the main keys. In the last row the length 3 leaves "x" unread.
TEST(KeyDecoderTest, CursorAndEditingKeysInEveryForm) {
  // clang-format off
  ExpectRows({
                 {"Up", "\x1b[A", kKeyUp, 3},
                 {"Down", "\x1b[B", kKeyDown, 3},
                 {"Right", "\x1b[C", kKeyRight, 3},
                 {"Left", "\x1b[D", kKeyLeft, 3},
                 {"Home", "\x1b[H", kKeyHome, 3},
                 {"End", "\x1b[F", kKeyEnd, 3},
                 {"Up, application mode", "\x1bOA", kKeyUp, 3},
                 {"Left, application mode", "\x1bOD", kKeyLeft, 3},
                 {"Home, application mode", "\x1bOH", kKeyHome, 3},
                 {"End, application mode", "\x1bOF", kKeyEnd, 3},
                 {"Home, VT220", "\x1b[1~", kKeyHome, 4},
                 {"Ins", "\x1b[2~", kKeyInsert, 4},
                 {"Del", "\x1b[3~", kKeyDelete, 4},
                 {"End, VT220", "\x1b[4~", kKeyEnd, 4},
                 {"PgUp", "\x1b[5~", kKeyPageUp, 4},
                 {"PgDn", "\x1b[6~", kKeyPageDown, 4},
                 {"Home, rxvt", "\x1b[7~", kKeyHome, 4},
                 {"End, rxvt", "\x1b[8~", kKeyEnd, 4},
                 {"Shift+Tab", "\x1b[Z", kKeyShiftTab, 3},
                 {"keypad Enter", "\x1bOM", 13, 3},
                 {"keypad 5", "\x1bOu", '5', 3},
                 {"sequence then a letter", "\x1b[Dx", kKeyLeft, 3},
             },
             true);
  // clang-format on
}

// The number after the semicolon is 1 plus Shift 1, Alt 2 and Ctrl 4, so 5 is Ctrl alone and 6 is
// Ctrl+Shift. Only 5 is accepted, and only for keys with a Ctrl code of their own; Ctrl+Up is
// refused. Refused sequences are still taken whole, 6 bytes for Shift+Left, or their tail would
// arrive as typed text. A final "d" depends on its introducer: Ctrl+Left after ESC O, Shift+Left
// after ESC [.
TEST(KeyDecoderTest, CtrlWithCursorKeysHasItsOwnCodesAndOtherModifiersAreRefused) {
  // clang-format off
  ExpectRows({
                 {"Ctrl+Left", "\x1b[1;5D", kKeyCtrlLeft, 6},
                 {"Ctrl+Right", "\x1b[1;5C", kKeyCtrlRight, 6},
                 {"Ctrl+Home", "\x1b[1;5H", kKeyCtrlHome, 6},
                 {"Ctrl+End", "\x1b[1;5F", kKeyCtrlEnd, 6},
                 {"Ctrl+PgUp", "\x1b[5;5~", kKeyCtrlPageUp, 6},
                 {"Ctrl+PgDn", "\x1b[6;5~", kKeyCtrlPageDown, 6},
                 {"Ctrl+Home, VT220", "\x1b[1;5~", kKeyCtrlHome, 6},
                 {"Ctrl+Left, rxvt", "\x1bOd", kKeyCtrlLeft, 3},
                 {"Ctrl+Right, rxvt", "\x1bOc", kKeyCtrlRight, 3},
                 {"Ctrl+Home, rxvt", "\x1b[7^", kKeyCtrlHome, 4},
                 {"Ctrl+End, rxvt", "\x1b[8^", kKeyCtrlEnd, 4},
                 {"Ctrl+Up", "\x1b[1;5A", kKeyOther, 6},
                 {"Ctrl+Del", "\x1b[3;5~", kKeyOther, 6},
                 {"Shift+Left", "\x1b[1;2D", kKeyOther, 6},
                 {"Alt+Left", "\x1b[1;3D", kKeyOther, 6},
                 {"Ctrl+Shift+Left", "\x1b[1;6D", kKeyOther, 6},
                 {"Shift+Home, rxvt", "\x1b[7$", kKeyOther, 4},
                 {"Shift+Left, rxvt", "\x1b[d", kKeyOther, 3},
             },
             true);
  // clang-format on
}

// The tilde numbers have gaps, so they cannot be turned into keys by one subtraction: 15 is F5 but
// 17 is F6, and 21 is F10 but 23 is F11. In the Linux console form the second bracket is not the
// end of the sequence; the letter after it must be taken too. Every modified function key shares
// one code, whichever key and modifier were pressed.
TEST(KeyDecoderTest, FunctionKeysPlainAndModified) {
  // clang-format off
  ExpectRows({
                 {"F1", "\x1bOP", kKeyF1, 3},
                 {"F2", "\x1bOQ", kKeyF1 + 1, 3},
                 {"F3", "\x1bOR", kKeyF1 + 2, 3},
                 {"F4", "\x1bOS", kKeyF1 + 3, 3},
                 {"F1, VT220", "\x1b[11~", kKeyF1, 5},
                 {"F4, VT220", "\x1b[14~", kKeyF1 + 3, 5},
                 {"F5", "\x1b[15~", kKeyF1 + 4, 5},
                 {"F6", "\x1b[17~", kKeyF1 + 5, 5},
                 {"F7", "\x1b[18~", kKeyF1 + 6, 5},
                 {"F8", "\x1b[19~", kKeyF1 + 7, 5},
                 {"F9", "\x1b[20~", kKeyF1 + 8, 5},
                 {"F10", "\x1b[21~", kKeyF1 + 9, 5},
                 {"F11", "\x1b[23~", kKeyF1 + 10, 5},
                 {"F12", "\x1b[24~", kKeyF12, 5},
                 {"F1, Linux console", "\x1b[[A", kKeyF1, 4},
                 {"F5, Linux console", "\x1b[[E", kKeyF1 + 4, 4},
                 {"Shift+F1", "\x1b[1;2P", kKeyModifiedFunction, 6},
                 {"Ctrl+F1", "\x1b[1;5P", kKeyModifiedFunction, 6},
                 {"Alt+F4", "\x1b[1;3S", kKeyModifiedFunction, 6},
                 {"Ctrl+F5", "\x1b[15;5~", kKeyModifiedFunction, 7},
                 {"Shift+F12", "\x1b[24;2~", kKeyModifiedFunction, 7},
                 {"Ctrl+F1, SS3 form", "\x1bO5P", kKeyModifiedFunction, 4},
                 {"Shift+F1, VT220 (F13)", "\x1b[25~", kKeyModifiedFunction, 5},
                 {"Ctrl+F2, rxvt", "\x1b[12^", kKeyModifiedFunction, 5},
             },
             true);
  // clang-format on
}

// ESC before a letter or digit gives the single code kKeyAlt; before other characters both are
// taken and refused. A second ESC is never absorbed: the first is reported alone with length 1, so
// Esc followed by Up yields 27 and then kKeyUp. Enter inside a sequence ends it without being
// lost, since only the 3 bytes before it are taken.
TEST(KeyDecoderTest, AltKeysAndUnknownSequences) {
  // clang-format off
  ExpectRows({
                 {"Alt+x", "\x1bx", kKeyAlt, 2},
                 {"Alt+X", "\x1bX", kKeyAlt, 2},
                 {"Alt+5", "\x1b" "5", kKeyAlt, 2},
                 {"Alt+comma", "\x1b,", kKeyOther, 2},
                 {"Alt+Backspace", "\x1b\x7f", kKeyOther, 2},
                 {"Alt+Enter", "\x1b\r", kKeyOther, 2},
                 {"Alt+u acute", "\x1b\xC3\xBA", kKeyOther, 3},
                 {"Esc, then Esc", "\x1b\x1b", 27, 1},
                 {"Esc, then Up", "\x1b\x1b[A", 27, 1},
                 {"mouse report", "\x1b[<0;10;5M", kKeyOther, 10},
                 {"focus report", "\x1b[I", kKeyOther, 3},
                 {"unknown tilde key", "\x1b[99~", kKeyOther, 5},
                 {"unknown SS3 key", "\x1bOz", kKeyOther, 3},
                 {"sequence broken off by Enter", "\x1b[1\r", kKeyOther, 3},
             },
             true);
  // clang-format on
}

// The same bytes mean different things before and after the wait: ESC alone is incomplete while
// more may follow and the Esc key once nothing does. After the wait, ESC O counts as Alt+O, and a
// sequence cut short is refused with all its bytes taken, 5 for ESC [1;5.
TEST(KeyDecoderTest, APrefixWaitsForMoreUntilTheWaitIsOver) {
  const char* prefixes[] = {"\x1b",    "\x1b[",  "\x1bO", "\x1b[1",   "\x1b[1;", "\x1b[1;5",
                            "\x1b[15", "\x1b[[", "\xC3",  "\xE2\x94", "\x1b\xC3"};
  for (const char* prefix : prefixes) {
    // The message starts at the prefix's second byte, which keeps a leading ESC out of the test
    // output.
    EXPECT_FALSE(DecodeKey(prefix, true).complete) << prefix + 1;
  }
  // clang-format off
  ExpectRows({
                 {"lone Esc", "\x1b", 27, 1},
                 {"Alt+[", "\x1b[", kKeyOther, 2},
                 {"Alt+O", "\x1bO", kKeyAlt, 2},
                 {"sequence cut short", "\x1b[1;5", kKeyOther, 5},
                 {"character cut short", "\xE2\x94", kKeyOther, 2},
             },
             false);
  // clang-format on
}

}  // namespace
}  // namespace tfion
