// The key decoder: printable ASCII and control bytes as themselves, UTF-8
// characters as their code page 437 bytes, and the xterm, VT220, rxvt and
// Linux console sequences of the editing and function keys.
#include "platform/key_decoder.h"

#include <string>

#include "platform/ascii.h"
#include "platform/cp437.h"
#include "platform/key.h"

namespace tfion {
namespace {

constexpr char kEsc = '\x1b';

DecodedKey Done(int key, std::size_t length) { return {true, key, length}; }
DecodedKey NeedMore() { return {false, kKeyNone, 0}; }

bool IsContinuation(unsigned char ch) { return (ch & 0xC0) == 0x80; }

DecodedKey DecodeUtf8(std::string_view bytes, bool moreMayFollow) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  std::size_t length = 0;
  char32_t cp = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    cp = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    cp = lead & 0x0Fu;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    cp = lead & 0x07u;
  } else {
    return Done(kKeyOther, 1);  // a stray continuation byte or an invalid lead
  }
  for (std::size_t at = 1; at < length; ++at) {
    if (at >= bytes.size()) return moreMayFollow ? NeedMore() : Done(kKeyOther, at);
    const auto next = static_cast<unsigned char>(bytes[at]);
    if (!IsContinuation(next)) return Done(kKeyOther, at);
    cp = (cp << 6) | (next & 0x3Fu);
  }
  const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
  if (overlong || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return Done(kKeyOther, length);
  const int byte = Cp437FromCodePoint(cp);
  return Done(byte >= 0 ? byte : kKeyOther, length);
}

// The keys whose sequences end in a letter (CSI or SS3 with that letter).
int LetterKey(char final) {
  switch (final) {
    case 'A':
      return kKeyUp;
    case 'B':
      return kKeyDown;
    case 'C':
      return kKeyRight;
    case 'D':
      return kKeyLeft;
    case 'H':
      return kKeyHome;
    case 'F':
      return kKeyEnd;
    case 'P':
      return kKeyF1;
    case 'Q':
      return kKeyF1 + 1;
    case 'R':
      return kKeyF1 + 2;
    case 'S':
      return kKeyF1 + 3;
    default:
      return kKeyOther;
  }
}

// The keys of the VT220 form CSI n ~.
int TildeKey(int code) {
  switch (code) {
    case 1:
    case 7:
      return kKeyHome;
    case 2:
      return kKeyInsert;
    case 3:
      return kKeyDelete;
    case 4:
    case 8:
      return kKeyEnd;
    case 5:
      return kKeyPageUp;
    case 6:
      return kKeyPageDown;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
      return kKeyF1 + code - 11;
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
      return kKeyF1 + 5 + code - 17;
    case 23:
    case 24:
      return kKeyF1 + 10 + code - 23;
    // F13 to F20: the shifted function keys of VT220 and rxvt terminals.
    case 25:
    case 26:
    case 28:
    case 29:
    case 31:
    case 32:
    case 33:
    case 34:
      return kKeyModifiedFunction;
    default:
      return kKeyOther;
  }
}

bool IsFunctionKey(int key) { return key >= kKeyF1 && key <= kKeyF12; }

// A key with Shift, Alt or Ctrl: Ctrl with the cursor keys that the line
// editor knows keeps its own code; function keys with any modifier are one
// kind of key; everything else is refused.
int WithModifier(int key, bool ctrlOnly) {
  if (IsFunctionKey(key) || key == kKeyModifiedFunction) return kKeyModifiedFunction;
  if (!ctrlOnly) return kKeyOther;
  switch (key) {
    case kKeyLeft:
      return kKeyCtrlLeft;
    case kKeyRight:
      return kKeyCtrlRight;
    case kKeyHome:
      return kKeyCtrlHome;
    case kKeyEnd:
      return kKeyCtrlEnd;
    case kKeyPageUp:
      return kKeyCtrlPageUp;
    case kKeyPageDown:
      return kKeyCtrlPageDown;
    default:
      return kKeyOther;
  }
}

// The keypad in application mode: SS3 followed by j to y.
int KeypadKey(char final) {
  static constexpr std::string_view kKeypad = "*+,-./0123456789";
  if (final == 'M') return 13;
  if (final == 'X') return '=';
  if (final >= 'j' && final <= 'y') return kKeypad[static_cast<std::size_t>(final - 'j')];
  return kKeyNone;
}

// CSI or SS3 sequences: ESC [ or ESC O, parameters, a final byte.
DecodedKey DecodeSequence(std::string_view bytes, bool moreMayFollow) {
  const bool ss3 = bytes[1] == 'O';
  // The Linux console's F1 to F5: ESC [ [ A to E.
  if (!ss3 && bytes.size() >= 3 && bytes[2] == '[') {
    if (bytes.size() < 4) return moreMayFollow ? NeedMore() : Done(kKeyOther, 3);
    const char letter = bytes[3];
    return Done(letter >= 'A' && letter <= 'E' ? kKeyF1 + (letter - 'A') : kKeyOther, 4);
  }
  std::string params;
  std::size_t at = 2;
  for (;; ++at) {
    if (at >= bytes.size()) {
      if (moreMayFollow) return NeedMore();
      // The wait is over: ESC and one byte is Alt with it; more is unknown.
      if (at == 2) return Done(ss3 ? kKeyAlt : kKeyOther, 2);
      return Done(kKeyOther, at);
    }
    const auto ch = static_cast<unsigned char>(bytes[at]);
    // rxvt ends its Shift forms with '$', otherwise an intermediate byte.
    const bool rxvtShift = ch == '$' && !params.empty();
    if (ch >= 0x40 && ch <= 0x7E) break;
    if (rxvtShift) break;
    if (ch < 0x20 || ch > 0x7E) return Done(kKeyOther, at);  // broken off by another key
    params.push_back(static_cast<char>(ch));
  }
  const char final = bytes[at];
  const std::size_t length = at + 1;
  if (!params.empty() && (params[0] < '0' || params[0] > ';')) {
    return Done(kKeyOther, length);  // private forms: mouse reports and the like
  }
  int first = 0;
  int modifier = 1;
  bool hasFirst = false;
  std::size_t semicolon = params.find(';');
  for (std::size_t i = 0; i < params.size() && i < semicolon; ++i) {
    if (params[i] < '0' || params[i] > '9') return Done(kKeyOther, length);
    first = first * 10 + (params[i] - '0');
    hasFirst = true;
    if (first > 9999) return Done(kKeyOther, length);
  }
  if (semicolon != std::string::npos) {
    modifier = 0;
    for (std::size_t i = semicolon + 1; i < params.size() && params[i] != ';'; ++i) {
      if (params[i] < '0' || params[i] > '9') return Done(kKeyOther, length);
      modifier = modifier * 10 + (params[i] - '0');
      if (modifier > 99) return Done(kKeyOther, length);
    }
    if (modifier == 0) modifier = 1;
  }

  int key = kKeyOther;
  if (ss3) {
    const int keypad = KeypadKey(final);
    if (keypad != kKeyNone && params.empty()) return Done(keypad, length);
    if (final == 'd' && params.empty()) return Done(kKeyCtrlLeft, length);   // rxvt
    if (final == 'c' && params.empty()) return Done(kKeyCtrlRight, length);  // rxvt
    key = LetterKey(final);
    // Some terminals put the modifier alone after SS3: ESC O 5 P.
    if (hasFirst && semicolon == std::string::npos) modifier = first;
  } else if (final == '~' || final == '^' || final == '@' || final == '$') {
    key = TildeKey(first);
    if (final == '^') return Done(key == kKeyOther ? kKeyOther : WithModifier(key, true), length);
    if (final != '~') return Done(key == kKeyOther ? kKeyOther : WithModifier(key, false), length);
  } else if (final == 'Z' && params.empty()) {
    return Done(kKeyShiftTab, length);
  } else if (!hasFirst || first == 1) {
    key = LetterKey(final);
  }
  if (key == kKeyOther || modifier == 1) return Done(key, length);
  return Done(WithModifier(key, modifier == 5), length);
}

DecodedKey DecodeEscape(std::string_view bytes, bool moreMayFollow) {
  if (bytes.size() == 1) return moreMayFollow ? NeedMore() : Done(kKeyEscape, 1);
  const auto next = static_cast<unsigned char>(bytes[1]);
  if (next == '[' || next == 'O') return DecodeSequence(bytes, moreMayFollow);
  if (next == kEsc) return Done(kKeyEscape, 1);  // Esc pressed, then another key
  if (IsAsciiLetterOrDigit(next)) return Done(kKeyAlt, 2);
  if (next >= 0x80) {
    // Alt with a character beyond ASCII: take the whole character.
    const DecodedKey rest = DecodeUtf8(bytes.substr(1), moreMayFollow);
    if (!rest.complete) return rest;
    return Done(kKeyOther, 1 + rest.length);
  }
  return Done(kKeyOther, 2);  // Alt with a sign or a control key
}

}  // namespace

DecodedKey DecodeKey(std::string_view bytes, bool moreMayFollow) {
  const auto first = static_cast<unsigned char>(bytes[0]);
  if (first == kEsc) return DecodeEscape(bytes, moreMayFollow);
  if (first == 0x7F) return Done(kKeyBackspace, 1);  // the Backspace key of most terminals
  if (first == 0) return Done(kKeyOther, 1);
  if (first < 0x80) return Done(first, 1);
  return DecodeUtf8(bytes, moreMayFollow);
}

}  // namespace tfion
