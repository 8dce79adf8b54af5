// The shared option actions, so that both state commands read and refuse
// --format and --jobs in the same words.
#include "command/table_options.h"

#include <cstdint>

#include "command/batch_options.h"
#include "command/count_option.h"
#include "textout/quoted_input.h"

namespace tfion {

OptionAction Flag(bool& target) {
  return [&target](const std::string&) {
    target = true;
    return std::string();
  };
}

OptionAction FormatInto(CellFormat& format, bool& given) {
  return [&format, &given](const std::string& value) {
    if (value != "text" && value != "json" && value != "csv") {
      return "--format must be text, json or csv, not " + QuoteInput(value);
    }
    given = true;
    format = value == "json"  ? CellFormat::kJson
             : value == "csv" ? CellFormat::kCsv
                              : CellFormat::kText;
    return std::string();
  };
}

OptionAction JobsInto(unsigned& jobs, bool& given) {
  return [&jobs, &given](const std::string& value) {
    std::uint64_t count = 0;
    given = true;
    const std::string refusal = ParseCount("--jobs", value, 1, kMaxJobs, count);
    jobs = static_cast<unsigned>(count);
    return refusal;
  };
}

}  // namespace tfion
