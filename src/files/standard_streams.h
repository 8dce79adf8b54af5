// The process's standard input, output and error as the commands use them:
// whether each is a terminal, and whole writes to output and error through
// the program's one write loop.
#pragma once

#include <string_view>

namespace tfion {

enum class StandardStream { kInput = 0, kOutput = 1, kError = 2 };

// Whether the stream is a terminal.
bool IsTerminal(StandardStream stream);

// Writes all the bytes to the stream. Returns 0, or the errno of the
// refused write (EIO for a write that stored nothing and gave no reason).
int WriteStandard(StandardStream stream, std::string_view bytes);

}  // namespace tfion
