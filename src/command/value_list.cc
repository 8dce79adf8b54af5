// The value lists of the state options: each item read with the library's
// decimal reading, the items rising so that no value comes twice, and the
// values of a range spaced in the decimal logarithm or evenly.
#include "command/value_list.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <tfion/cell.h>

#include "command/count_option.h"
#include "core/blank_text.h"
#include "textout/quoted_input.h"

namespace tfion {
namespace {

// The bytes of an item that the longer refusals quote, so that a refusal
// stays within a few terminal lines even when every byte is shown escaped.
constexpr std::size_t kItemEcho = 24;
constexpr std::size_t kPairEcho = 16;  // each of two items in one refusal

// One item of a value of --density or --temperature, a number or
// FROM:TO:COUNT, into `span`; "" or the refusal.
std::string ReadSpan(std::string_view option, std::string_view name, const std::string& item,
                     CellSpan& span) {
  const std::size_t first = item.find(':');
  if (first == std::string::npos) {
    const std::string refusal = ReadCellNumber(name, item, &span.from).reason;
    span.to = span.from;
    return refusal;
  }
  const std::size_t second = item.find(':', first + 1);
  if (second == std::string::npos || item.find(':', second + 1) != std::string::npos) {
    return std::string(option) + " wants a number or FROM:TO:COUNT, not " + QuoteInput(item);
  }
  span.range = true;
  std::string refusal = ReadCellNumber(name, item.substr(0, first), &span.from).reason;
  if (refusal.empty()) {
    refusal = ReadCellNumber(name, item.substr(first + 1, second - first - 1), &span.to).reason;
  }
  std::uint64_t count = 0;
  if (refusal.empty()) {
    refusal = ParseCount(std::string(option) + " COUNT", item.substr(second + 1), 1, kMaxCellStates,
                         count);
  }
  if (!refusal.empty()) return refusal;
  span.count = static_cast<std::size_t>(count);
  if (span.from > span.to) {
    return std::string(option) + " FROM:TO:COUNT runs upwards: FROM must not exceed TO, not " +
           QuoteInput(item);
  }
  // Neither is a range: one value, or the same value again and again.
  if (span.count == 1) {
    return std::string(option) + " FROM:TO:1 is one value: give it as a number, or COUNT 2 " +
           "or more, not " + QuoteInput(item, kItemEcho);
  }
  if (span.from == span.to) {
    return std::string(option) + " FROM:TO:COUNT with FROM = TO gives one value again and " +
           "again: give it as a number, or TO above FROM, not " + QuoteInput(item, kItemEcho);
  }
  return "";
}

std::vector<long double> SpanList(const CellSpan& span, bool linear) {
  if (!span.range || span.count <= 1) return {span.from};
  std::vector<long double> list(span.count);
  const long double last = static_cast<long double>(span.count - 1);
  // In the decimal logarithm, so that a range over whole decades lands on
  // the powers of ten themselves.
  const long double low = linear ? span.from : std::log10(span.from);
  const long double high = linear ? span.to : std::log10(span.to);
  for (std::size_t k = 0; k < span.count; ++k) {
    const long double at = low + (high - low) * (static_cast<long double>(k) / last);
    list[k] = linear ? at : std::pow(10.0L, at);
  }
  list.front() = span.from;
  list.back() = span.to;
  return list;
}

}  // namespace

OptionAction ValuesInto(CellValues& target, bool& given, std::string_view option,
                        std::string_view name) {
  return [&target, &given, option, name](const std::string& value) {
    given = true;
    if (value.find_first_of(",:") == std::string::npos) {
      const std::string refusal = ReadCellNumber(name, value, &target.from).reason;
      target.to = target.from;
      return refusal;
    }
    target.range = true;
    target.count = 0;
    std::string previous;
    for (std::size_t at = 0; at <= value.size();) {
      const std::size_t comma = std::min(value.find(',', at), value.size());
      const std::string item = value.substr(at, comma - at);
      at = comma + 1;
      if (TrimBlanks(item).empty() && value.find(',') != std::string::npos) {
        return std::string(option) + " wants a number or FROM:TO:COUNT between its commas, not " +
               QuoteInput(value);
      }
      CellSpan span;
      const std::string refusal = ReadSpan(option, name, item, span);
      if (!refusal.empty()) return refusal;
      if (!target.items.empty() && !(span.from > target.items.back().to)) {
        return std::string(option) + " lists its values upwards, each item above the one " +
               "before: not " + QuoteInput(item, kPairEcho) + " after " +
               QuoteInput(previous, kPairEcho);
      }
      target.items.push_back(span);
      target.count += span.count;
      previous = item;
      // Bounded here, so that the two counts' product cannot overflow.
      if (target.count > kMaxCellStates) {
        return std::string(option) + " gives more than " + std::to_string(kMaxCellStates) +
               " values, the most states a table holds";
      }
    }
    target.from = target.items.front().from;
    target.to = target.items.back().to;
    return std::string();
  };
}

std::vector<long double> CellValueList(const CellValues& values, bool linear) {
  if (values.items.empty()) {
    return SpanList({values.from, values.to, values.count, values.range}, linear);
  }
  std::vector<long double> list;
  for (const CellSpan& span : values.items) {
    const std::vector<long double> part = SpanList(span, linear);
    list.insert(list.end(), part.begin(), part.end());
  }
  return list;
}

std::string LogStartRefusal(const CellValues& values, bool linear, std::string_view option) {
  const bool range = values.items.empty() ? values.range : values.items.front().range;
  if (!range || values.from != 0.0L || linear) return "";
  return std::string(option) +
         " starts at 0, which a logarithmic range cannot; give --linear or a "
         "FROM above 0, or 0 as a value of its own (0,0.01:1e5:40)";
}

OptionAction LinearInto(bool& linearDensity, bool& linearTemperature) {
  return [&linearDensity, &linearTemperature](const std::string& value) {
    const bool both = value.empty() || value == "both";
    if (!both && value != "density" && value != "temperature") {
      return "--linear takes density, temperature or both, not " + QuoteInput(value);
    }
    linearDensity = linearDensity || both || value == "density";
    linearTemperature = linearTemperature || both || value == "temperature";
    return std::string();
  };
}

}  // namespace tfion
