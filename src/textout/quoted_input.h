// A piece of the user's input as a message may quote it: on one printable
// line whatever bytes it holds, and short, so that a refusal of a long or
// binary argument stays one readable line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/echoed_input.h"

namespace tfion {

// Printable ASCII kept, other bytes as \xNN, in single quotes (a quote or
// backslash inside escaped), cut after `limit` bytes with "...".
std::string QuoteInput(std::string_view text, std::size_t limit = kEchoLimit);

}  // namespace tfion
