// The table of run-time error numbers and their message texts.
#include "core/failure_code.h"

#include <array>
#include <utility>

namespace tfion {

// Looks a run-time error number up by scanning a small constant table from the top. The returned
// view points at a string literal, so it stays valid for the whole run.
std::string_view FailureText(int code) {
  // The size must equal the row count: a spare row would be {0, ""} and give code 0 an empty text.
  static constexpr std::array<std::pair<int, std::string_view>, 21> kTexts{{
      {5, "Illegal function call"},
      {6, "Overflow"},
      {7, "Out of memory"},
      {9, "Subscript out of range"},
      {11, "Division by zero"},
      {24, "Device timeout"},
      {25, "Device fault"},
      {27, "Out of paper"},
      {52, "Bad file name or number"},
      {54, "Bad file mode"},
      {57, "Device I/O error"},
      {61, "Disk full"},
      {62, "Input past end of file"},
      {64, "Bad file name"},
      {67, "Too many files"},
      {68, "Device unavailable"},
      {70, "Permission denied"},
      {71, "Disk not ready"},
      {72, "Disk-media error"},
      {75, "Path/File access error"},
      {76, "Path not found"},
  }};
  for (const auto& [number, text] : kTexts) {
    if (number == code) return text;
  }
  // Reached by unlisted numbers such as 53.
  return "Unprintable error";
}

}  // namespace tfion
