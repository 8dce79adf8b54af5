// Comma-separated values as RFC 4180 writes them: a field holding a comma, a
// double quote, a CR or a LF is put in double quotes with its quotes doubled.
// Rows end in LF, which every CSV reader accepts. Numbers carry 17
// significant digits of the long double value itself, rounded once from the
// extended value rather than first narrowed to double: the printed text is
// within 5e-17 relative of the value, finer than the solver's accuracy.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tfion {

// The field as it stands in a row, quoted when it must be.
std::string CsvField(std::string_view text);

// A number with 17 significant digits in the shortest of fixed or exponent
// form ("0.5", "1.5880710226113753", "2.5e-05"); "inf",
// "-inf" and "nan" for the values that are not finite.
std::string CsvNumber(long double value);

// The fields joined by commas, each quoted when it must be, ending in LF.
std::string CsvRow(const std::vector<std::string>& fields);

}  // namespace tfion
