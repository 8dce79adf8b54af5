// The screen at the start and at the end of the program: the start-up
// notice of NO87, the set-up (blue on light grey, everything cleared, the
// cursor hidden at the top left), and the screen handed back at the end.
#pragma once

#include <string>

#include "state/session.h"

namespace tfion {

// Text colours: foreground 1 (blue) on background 7 (light grey).
inline constexpr std::uint8_t kDialogueAttribute = 0x71;

// The start-up notice for the value of NO87 (null when it is not set): the
// value from its first non-blank character to its end, then CR LF; empty
// when there is no value or only blanks.
std::string StartupNotice(const char* no87);

// Sets the colours, clears the text area and the legend row in them, puts
// the cursor at the top left and hides it, and shows the cleared screen.
void SetUpScreen(Session& session);

// The screen at the end: the legend row blank in the current colours, the
// cursor shown with its start-up shape, the text left on the terminal with
// the shell's prompt below the last output, the terminal settings restored.
// Safe to call more than once.
void RestoreScreen(Session& session);

}  // namespace tfion
