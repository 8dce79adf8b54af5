// Taking the batch and file options out of the solve command's arguments,
// with the one option reader: it knows the options of the printed answer
// too, so that their values stay with them in what is left.
#include "command/batch_options.h"

#include <string_view>

#include "command/count_option.h"
#include "command/option_parser.h"
#include "command/solve_arguments.h"
#include "textout/quoted_input.h"

namespace tfion {
namespace {

// The action of an option that names a file.
OptionAction PathInto(std::string& path, std::string_view option) {
  return [&path, option](const std::string& value) {
    if (value.empty()) return std::string(option) + " needs a file name, not an empty one";
    path = value;
    return std::string();
  };
}

// The action of an option that counts: a whole number from `low` to `high`.
template <typename T>
OptionAction CountInto(T& target, bool& given, std::string_view option, std::uint64_t low,
                       std::uint64_t high) {
  return [&target, &given, option, low, high](const std::string& value) {
    std::uint64_t count = 0;
    const std::string refusal = ParseCount(option, value, low, high, count);
    if (refusal.empty()) target = static_cast<T>(count);
    given = true;
    return refusal;
  };
}

// With --batch, takes "--format csv|json" (or "--format=...") and
// "--corrections" out of the arguments left; the reason when the format's
// value is missing or another one.
std::string TakeBatchFormat(std::vector<std::string>& rest, bool& jsonLines, bool& corrections) {
  const OptionRule format[] = {
      {.name = "--format",
       .takesValue = true,
       .take =
           [&jsonLines](const std::string& value) {
             if (value != "csv" && value != "json") {
               return "--format with --batch must be csv or json, not " + QuoteInput(value);
             }
             jsonLines = value == "json";
             return std::string();
           }},
      {.name = "--corrections",
       .take =
           [&corrections](const std::string&) {
             corrections = true;
             return std::string();
           }},
  };
  OptionReading reading = ReadOptions(rest, format, OtherOptions::kLeave);
  rest = std::move(reading.rest);
  return reading.error;
}

}  // namespace

SplitArguments SplitBatchOptions(const std::vector<std::string>& arguments) {
  SplitArguments split;
  BatchOptions& options = split.options;
  bool jobsGiven = false;
  bool pointsGiven = false;
  std::vector<OptionRule> rules = {
      {.name = "--batch",
       .takesValue = true,
       .needsValue = "--batch needs a file name (- for standard input)",
       .take = PathInto(options.batchPath, "--batch")},
      {.name = "--jobs",
       .takesValue = true,
       .needsValue = "--jobs needs a number",
       .take = CountInto(options.jobs, jobsGiven, "--jobs", 1, kMaxJobs)},
      {.name = "--table",
       .takesValue = true,
       .needsValue = "--table needs a file name",
       .take = PathInto(options.tablePath, "--table")},
      {.name = "--plot",
       .takesValue = true,
       .needsValue = "--plot needs a file name",
       .take = PathInto(options.plotPath, "--plot")},
      {.name = "--points",
       .takesValue = true,
       .needsValue = "--points needs a number",
       .take = CountInto(options.points, pointsGiven, "--points", 2, kMaxTablePoints)},
      {.name = "--force",
       .take =
           [&options](const std::string&) {
             options.force = true;
             return std::string();
           }},
  };
  const std::vector<OptionRule> answer = AnswerOptionRows();
  rules.insert(rules.end(), answer.begin(), answer.end());
  OptionReading reading = ReadOptions(arguments, rules, OtherOptions::kLeave);
  split.rest = std::move(reading.rest);
  split.error = std::move(reading.error);
  options.batch = !options.batchPath.empty();
  if (!split.error.empty()) return split;
  auto refuse = [&](std::string reason) {
    if (split.error.empty()) split.error = std::move(reason);
  };
  if (options.batch) {
    const std::string format = TakeBatchFormat(split.rest, options.jsonLines, options.corrections);
    // A "--" ends the options: what follows it can only be operands.
    const bool ended = !split.rest.empty() && split.rest.front() == "--";
    if (ended) split.rest.erase(split.rest.begin());
    const std::vector<std::string>& left = split.rest;
    if (!format.empty()) {
      refuse(format);
    } else if (!options.tablePath.empty() || !options.plotPath.empty()) {
      refuse("--table and --plot are for one ion; they cannot go with --batch");
    } else if (options.force) {
      refuse("--force is for --table and --plot; it cannot go with --batch");
    } else if (pointsGiven) {
      refuse("--points is for --table and --plot; it cannot go with --batch");
    } else if (!ended && !left.empty() &&
               (left.front().starts_with("--method") || left.front().starts_with("--np"))) {
      refuse("--method and --np are for one ion; they cannot go with --batch");
    } else if (!left.empty()) {
      refuse("--batch reads the ions from " +
             std::string(options.batchPath == "-" ? "standard input" : "the file") + "; " +
             QuoteInput(left.front()) + " cannot go with it");
    }
    return split;
  }
  if (jobsGiven) refuse("--jobs is for --batch; one ion is solved on one thread");
  const bool files = !options.tablePath.empty() || !options.plotPath.empty();
  if (!files && pointsGiven) refuse("--points is for --table and --plot");
  if (!files && options.force) refuse("--force is for --table and --plot");
  if (files && options.tablePath == options.plotPath) {
    refuse(options.tablePath == "-" ? "--table - and --plot - cannot both take standard output"
                                    : "--table and --plot name the same file");
  }
  return split;
}

}  // namespace tfion
