// The line editor: the one answer line of a question, typed and edited key
// by key with the full key table (overwrite and insert, cursor and word
// moves, deletions, the legend, the stop keys), echoed on the screen. It is
// the only place where the program waits for keys during a run.
#pragma once

#include <cstddef>
#include <string>

#include "state/session.h"

namespace tfion {

// The longest answer line; a key that would pass it is refused with a beep.
inline constexpr std::size_t kMaxAnswerLength = 255;
// Characters typed ahead are inserted together, at most this many at once.
inline constexpr std::size_t kTypeAheadGroup = 16;

// Reads one answer line until Enter and returns it whole, wherever the
// cursor stood. The screen cursor is left on the row where Enter was
// pressed, so the question's line end counts from there. Throws StopRequest
// for Ctrl+C, Ctrl+Break or a stop noted earlier, and
// RunFailure{kInputPastEndOfFile} when the keys run out.
std::string ReadAnswerLine(Session& session);

// The function-key legend: ten fields of 8 columns, "1" to "10".
std::string KeyLegendText();

}  // namespace tfion
