// PC key identities as the line editor sees them: a character byte (code
// page 437), or one of the editing and function keys numbered above the byte
// range, so that one int names any key.
#pragma once

namespace tfion {

enum Key : int {
  // 0..255: the character with that code page 437 code; 1..31 are the
  // control characters (Ctrl+letter). Those that the line editor acts on
  // are named here, with the editing key each stands for.
  kKeyCtrlB = 2,  // Ctrl+Left
  kKeyCtrlC = 3,  // stop
  kKeyCtrlE = 5,  // Ctrl+End
  kKeyCtrlF = 6,  // Ctrl+Right
  kKeyBackspace = 8,
  kKeyTab = 9,
  kKeyLineFeed = 10,
  kKeyCtrlK = 11,  // Home
  kKeyEnter = 13,
  kKeyCtrlN = 14,  // End
  kKeyCtrlR = 18,  // Ins
  kKeyCtrlT = 20,  // the key legend
  kKeyCtrlU = 21,  // Esc
  kKeyEscape = 27,
  kKeyCtrlBackslash = 28,  // Right
  kKeyCtrlBracket = 29,    // Left

  kKeyNone = -1,
  kKeyEndOfInput = -2,  // a redirected standard input has no more bytes
  kKeyBreak = -3,       // Ctrl+Break (the interrupt signal) noticed at a key wait
  kKeyTerminate = -4,   // SIGTERM or SIGHUP, or the terminal hung up: the run ends
                        // through the normal end sequence (see key_wait_frame.h)
  kKeyUp = 256,
  kKeyDown,
  kKeyLeft,
  kKeyRight,
  kKeyHome,
  kKeyEnd,
  kKeyPageUp,
  kKeyPageDown,
  kKeyInsert,
  kKeyDelete,
  kKeyCtrlLeft,
  kKeyCtrlRight,
  kKeyCtrlHome,
  kKeyCtrlEnd,
  kKeyCtrlPageUp,
  kKeyCtrlPageDown,
  kKeyShiftTab,
  kKeyF1,  // kKeyF1 + n - 1 is Fn, n = 1..12
  kKeyF12 = kKeyF1 + 11,
  kKeyModifiedFunction,  // Shift, Ctrl or Alt with F1..F12
  kKeyAlt,               // Alt with a letter or digit
  kKeyOther,             // any other key the editor refuses with a beep
};

}  // namespace tfion
