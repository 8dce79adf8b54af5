// Formatted numeric fields: the fixed-width formats of the results table,
// "#####" for the row number and " ###.##^^^^" for each value. A format is
// literal characters around one numeric field; it is read afresh for every
// value of a request, and the fields have no width test and no trailing blank.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "textout/output_channel.h"

namespace tfion {

// A format text read into its parts.
struct FieldFormat {
  std::string_view before;   // literal characters before the field
  int integerPositions = 0;  // the "#" before the point (the sign's included)
  bool point = false;        // a "." follows the integer positions
  int decimalPlaces = 0;     // the "#" after the point
  bool exponent = false;     // the four marks "^^^^" end the field
  std::string_view after;    // literal characters after the field
};

// Reads a format: everything before the first "#" is literal, then the field,
// then the rest is literal. A text without "#" is all literal (no field).
FieldFormat ReadFieldFormat(std::string_view format);

// Room enough for any field text WriteField gives.
inline constexpr std::size_t kFieldTextCapacity = 96;

// The field's text for one value, without the literals; returns its length.
// With exponent marks: the sign position, the integer positions less one as
// digits, the decimal places and the exponent, 4 significant digits for the
// results table's format. Without them: the value rounded half away from
// zero to a whole number, right-aligned, or "%" and the whole text when it
// does not fit (a point and decimal places without exponent marks are not
// among the program's formats and are not written).
std::size_t WriteField(const FieldFormat& format, float value, char* out);

// Writes each value through the format, started again for each value; every
// value but the last is followed by Join, the last by lastSeparator.
void PrintFormatted(OutputChannel& channel, std::string_view format, std::span<const float> values,
                    ItemSeparator lastSeparator);

}  // namespace tfion
