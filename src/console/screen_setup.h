// Screen set-up at the start of the run: blue on light grey, the screen
// cleared, the cursor at the top left.
#pragma once

#include "run/session.h"

namespace tfion {

// Text colours: foreground 1 (blue) on background 7 (light grey).
inline constexpr std::uint8_t kDialogueAttribute = 0x71;

void SetUpScreen(Session& session);

}  // namespace tfion
