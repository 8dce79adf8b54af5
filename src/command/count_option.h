// The whole-number values of the solve command's options (--jobs, --points,
// --np): decimal digits only, within the option's limits, every refusal
// naming the option and what it accepts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tfion {

// Reads `text` as a whole number from `low` to `high`. Returns "" and sets
// `value`, or the reason, e.g. "--jobs wants a whole number from 1 to 1024,
// not \"0\"".
std::string ParseCount(std::string_view option, std::string_view text, std::uint64_t low,
                       std::uint64_t high, std::uint64_t& value);

// The value of --digits, the significant digits of a report: 1 to 21. Returns
// "" and sets `digits`, or "--digits needs a whole number from 1 to 21, not
// \"x\"".
std::string ReadDigits(std::string_view text, int& digits);

}  // namespace tfion
