// PC key identities as the line editor sees them: a character byte (code
// page 437), or one of the editing and function keys numbered above the byte
// range, so that one int names any key.
#pragma once

namespace tfion {

enum Key : int {
  // 0..255: the character with that code page 437 code; 1..31 are the
  // control characters (Ctrl+letter), 13 is Enter, 8 Backspace, 9 Tab,
  // 27 Esc, 3 Ctrl+C.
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
