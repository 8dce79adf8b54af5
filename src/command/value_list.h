// The value lists of the commands' state options (--density and
// --temperature of `tfion cell` and `tfion eos`): one number, a range
// FROM:TO:COUNT, or a list of them between commas, rising, each number read
// by the library's decimal reading; and the values a list stands for.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "command/option_parser.h"

namespace tfion {

// The most states one table may hold (each state's row waits in memory
// until the rows before it are written).
inline constexpr std::size_t kMaxCellStates = 100000;

// One item of a value list: a number, or COUNT values from FROM to TO.
struct CellSpan {
  long double from = 0.0L;
  long double to = 0.0L;
  std::size_t count = 1;
  bool range = false;  // given as FROM:TO:COUNT
};

// A value of --density or --temperature: one number, a range FROM:TO:COUNT,
// or a list of them between commas, rising ("0,0.01:1e5:40").
struct CellValues {
  long double from = 0.0L;        // the first value
  long double to = 0.0L;          // the last value; every value lies between the two
  std::size_t count = 1;          // the values in all
  bool range = false;             // a range or a list: a table
  std::vector<CellSpan> items{};  // a list's items in order; empty: the one item above
};

// The option reader's action for a value list of `option`, its numbers named
// `name` in the library's reasons ("the density"): sets `given` and fills
// `target`, or gives the one-line refusal (items not rising, a range that
// runs downwards or gives one value, more than kMaxCellStates values).
OptionAction ValuesInto(CellValues& target, bool& given, std::string_view option,
                        std::string_view name);

// The values of each item in turn: a range from FROM to TO exactly, spaced
// evenly in the logarithm (FROM > 0) or, with `linear`, evenly; a number
// itself (so is a range of COUNT 1, its FROM).
std::vector<long double> CellValueList(const CellValues& values, bool linear);

// The refusal of a list whose first item is a range that starts at 0, which
// a logarithmic range cannot (0 is a value of its own: "0,0.01:1e5:40");
// "" when there is none.
std::string LogStartRefusal(const CellValues& values, bool linear, std::string_view option);

// The action of --linear: the axes it names ("density", "temperature",
// "both"), both when it names none.
OptionAction LinearInto(bool& linearDensity, bool& linearTemperature);

}  // namespace tfion
