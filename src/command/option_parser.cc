// Reading a command's options against its table. One rule for a value that
// starts with '-' everywhere: after "--name" such a word is taken for the
// next option, since it is almost always a forgotten value, and the
// refusal says which value is missing; "--name=value" takes any value.
// Refusals name options as the table spells them, so they are one line of
// printable text; only an unknown option is quoted from the input.
#include "command/option_parser.h"

#include <algorithm>

#include <tfion/ion.h>

#include "core/blank_text.h"
#include "textout/quoted_input.h"

namespace tfion {

bool LooksLikeOption(std::string_view word) {
  if (word.size() < 2 || word[0] != '-') return false;
  long double number = 0.0L;
  return ReadDecimal(TrimBlanks(word), &number).status != Status::kOk;
}

OptionReading ReadOptions(const std::vector<std::string>& args, std::span<const OptionRule> rules,
                          OtherOptions others) {
  OptionReading reading;
  std::vector<bool> given(rules.size(), false);
  for (std::size_t k = 0; k < args.size(); ++k) {
    const std::string& arg = args[k];
    if (arg == "--") {
      const std::size_t from = others == OtherOptions::kLeave ? k : k + 1;
      reading.rest.insert(reading.rest.end(), args.begin() + static_cast<std::ptrdiff_t>(from),
                          args.end());
      break;
    }
    if (!LooksLikeOption(arg)) {
      reading.rest.push_back(arg);
      continue;
    }
    const std::size_t equals = arg.find('=');
    const std::string_view name = std::string_view(arg).substr(0, equals);
    const auto rule = std::find_if(rules.begin(), rules.end(), [&](const OptionRule& row) {
      return name == row.name || (!row.letter.empty() && name == row.letter);
    });
    if (rule == rules.end()) {
      if (others == OtherOptions::kRefuse) {
        reading.error = "unknown option " + QuoteInput(arg);
        break;
      }
      reading.rest.push_back(arg);
      continue;
    }
    std::string value;
    const std::vector<std::string_view>& words = rule->valueWords;
    if (!rule->takesValue) {
      if (equals != std::string::npos && words.empty()) {
        reading.error = std::string(name) + " takes no value";
        break;
      }
      if (equals != std::string::npos) {
        value = arg.substr(equals + 1);
      } else if (k + 1 < args.size() &&
                 std::find(words.begin(), words.end(), args[k + 1]) != words.end()) {
        value = args[++k];
      }
    } else if (equals != std::string::npos) {
      value = arg.substr(equals + 1);
    } else if (k + 1 < args.size() && !LooksLikeOption(args[k + 1])) {
      value = args[++k];
    } else {
      reading.error = rule->needsValue.empty() ? std::string(rule->name) + " needs a value"
                                               : std::string(rule->needsValue);
      break;
    }
    const auto row = static_cast<std::size_t>(rule - rules.begin());
    if (rule->takesValue && given[row]) {
      reading.error = std::string(rule->name) + " is given twice";
      break;
    }
    given[row] = true;
    if (!rule->take) {
      // As typed, so that the later reader sees the same arguments.
      reading.rest.push_back(arg);
      if (rule->takesValue && equals == std::string::npos) reading.rest.push_back(value);
      continue;
    }
    reading.error = rule->take(value);
    if (!reading.error.empty()) break;
    if (rule->ends) {
      reading.ended = true;
      break;
    }
  }
  return reading;
}

}  // namespace tfion
