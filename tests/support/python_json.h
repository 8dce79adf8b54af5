// A JSON text checked by an independent parser: python3's json module reads
// it and prints an expression over the parsed object `d`.
#pragma once

#include <string>

namespace tfion::testing {

// True when python3 can be run here; tests skip without it.
bool HavePython();

// What python3 prints for `expression` over the parsed JSON (its error text
// when the JSON does not parse).
std::string ParsedByPython(const std::string& json, const std::string& expression);

}  // namespace tfion::testing
