// How much of the user's input a message may repeat: every refusal that
// echoes a number, a word or a file name keeps at most this many characters
// of it, so that a 100,000-character argument still gives a one-line reason.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tfion {

// The most characters of one piece of input a message repeats.
inline constexpr std::size_t kEchoLimit = 40;

// `text` as a message repeats it: whole when it has at most `limit`
// characters, else its first `limit` followed by "...". Bytes are kept as
// they are (a caller that needs printable text escapes them itself).
std::string EchoedInput(std::string_view text, std::size_t limit = kEchoLimit);

}  // namespace tfion
