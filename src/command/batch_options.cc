// Taking the batch and file options out of the solve command's arguments.
// A value may follow as the next argument or after '='; a value that looks
// like an option ("--table --force") is refused, since it is almost always
// a forgotten value, except "-" for standard input.
#include "command/batch_options.h"

#include <string_view>

#include "command/count_option.h"
#include "textout/quoted_input.h"

namespace tfion {
namespace {

bool LooksLikeOption(std::string_view text) { return text.size() > 1 && text[0] == '-' &&
                                                     !(text[1] >= '0' && text[1] <= '9') &&
                                                     text[1] != '.'; }

// With --batch, takes "--format csv|json" (or "--format=...") out of the
// arguments left; the reason when its value is missing or another one.
std::string TakeBatchFormat(std::vector<std::string>& rest, bool& jsonLines) {
  for (std::size_t k = 0; k < rest.size() && rest[k] != "--"; ++k) {
    std::string value;
    std::size_t taken = 1;
    if (rest[k] == "--format") {
      if (k + 1 >= rest.size()) return "--format needs a value";
      value = rest[k + 1];
      taken = 2;
    } else if (rest[k].starts_with("--format=")) {
      value = rest[k].substr(9);
    } else {
      continue;
    }
    if (value != "csv" && value != "json") {
      return "--format with --batch must be csv or json, not " + QuoteInput(value);
    }
    jsonLines = value == "json";
    rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(k),
               rest.begin() + static_cast<std::ptrdiff_t>(k + taken));
    --k;
  }
  return "";
}

}  // namespace

SplitArguments SplitBatchOptions(const std::vector<std::string>& arguments) {
  SplitArguments split;
  BatchOptions& options = split.options;
  bool jobsGiven = false;
  bool pointsGiven = false;
  auto refuse = [&](std::string reason) {
    if (split.error.empty()) split.error = std::move(reason);
  };
  for (std::size_t k = 0; k < arguments.size() && split.error.empty(); ++k) {
    const std::string& argument = arguments[k];
    if (argument == "--") {
      split.rest.insert(split.rest.end(), arguments.begin() + static_cast<std::ptrdiff_t>(k),
                        arguments.end());
      break;
    }
    const std::size_t equals = argument.find('=');
    const std::string name = argument.substr(0, equals);
    const bool takesValue = name == "--batch" || name == "--jobs" || name == "--table" ||
                            name == "--plot" || name == "--points";
    if (name == "--force") {
      if (equals != std::string::npos) refuse("--force takes no value");
      options.force = true;
      continue;
    }
    if (!takesValue) {
      split.rest.push_back(argument);
      continue;
    }
    std::string value;
    if (equals != std::string::npos) {
      value = argument.substr(equals + 1);
    } else if (k + 1 < arguments.size() && !LooksLikeOption(arguments[k + 1])) {
      value = arguments[++k];
    } else {
      refuse(name == "--batch" ? "--batch needs a file name (- for standard input)"
             : name == "--jobs" || name == "--points" ? name + " needs a number"
                                                      : name + " needs a file name");
      break;
    }
    if (name == "--jobs" || name == "--points") {
      std::uint64_t count = 0;
      const bool jobs = name == "--jobs";
      if ((jobs ? jobsGiven : pointsGiven)) {
        refuse(name + " is given twice");
        break;
      }
      refuse(ParseCount(name, value, jobs ? 1 : 2, jobs ? kMaxJobs : kMaxTablePoints, count));
      (jobs ? jobsGiven : pointsGiven) = true;
      if (jobs) {
        options.jobs = static_cast<unsigned>(count);
      } else {
        options.points = static_cast<std::size_t>(count);
      }
      continue;
    }
    std::string& path = name == "--batch" ? options.batchPath
                        : name == "--table" ? options.tablePath
                                            : options.plotPath;
    if (!path.empty()) {
      refuse(name + " is given twice");
      break;
    }
    if (value.empty()) {
      refuse(name + " needs a file name, not an empty one");
      break;
    }
    path = value;
    if (name == "--batch") options.batch = true;
  }
  if (!split.error.empty()) return split;
  if (options.batch) {
    const std::string format = TakeBatchFormat(split.rest, options.jsonLines);
    if (!format.empty()) {
      refuse(format);
    } else if (!options.tablePath.empty() || !options.plotPath.empty()) {
      refuse("--table and --plot are for one ion; they cannot go with --batch");
    } else if (options.force) {
      refuse("--force is for --table and --plot; it cannot go with --batch");
    } else if (pointsGiven) {
      refuse("--points is for --table and --plot; it cannot go with --batch");
    } else if (!split.rest.empty() && (split.rest.front().starts_with("--method") ||
                                        split.rest.front().starts_with("--np"))) {
      refuse("--method and --np are for one ion; they cannot go with --batch");
    } else if (!split.rest.empty()) {
      refuse("--batch reads the ions from " +
             std::string(options.batchPath == "-" ? "standard input" : "the file") +
             "; " + QuoteInput(split.rest.front()) + " cannot go with it");
    }
    return split;
  }
  if (jobsGiven) refuse("--jobs is for --batch; one ion is solved on one thread");
  const bool files = !options.tablePath.empty() || !options.plotPath.empty();
  if (!files && pointsGiven) refuse("--points is for --table and --plot");
  if (!files && options.force) refuse("--force is for --table and --plot");
  if (files && options.tablePath == options.plotPath) {
    refuse("--table and --plot name the same file");
  }
  return split;
}

}  // namespace tfion
