// The one reader of a command's options, for every command word (`tfion
// solve`, and the cell model's command next): the command gives a table of
// its options, each with whether it takes a value and what to do with it,
// and the reader walks the arguments in order in the GNU forms, "--name
// value" and "--name=value", "--" ending the options.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tfion {

// Takes an option's value ("" for an option that takes none); returns "" or
// the one-line reason why the value is refused.
using OptionAction = std::function<std::string(const std::string& value)>;

// One row of a command's table of options.
struct OptionRule {
  std::string_view name{};        // the long form, "--digits"
  std::string_view letter{};      // a short form such as "-h", or "" when there is none
  bool takesValue = false;        // the value is the next argument, or follows '='
  std::string_view needsValue{};  // the refusal of a missing value ("" gives "NAME needs a value")
  OptionAction take{};            // empty: left in `rest`, value and all, for a later reader
  bool ends = false;              // with `take`: read nothing after it (--help)
  // For an option without a value: words it may take all the same, as the
  // next argument or after '=' ("--linear density"); any other next
  // argument is left alone, so the option alone keeps its meaning.
  std::vector<std::string_view> valueWords{};
};

// What the reader does with an option that no row names, and with "--".
enum class OtherOptions {
  kRefuse,  // "unknown option '--x'"; the arguments after "--" are operands
  kLeave,   // left in `rest` as they are; so is "--" with everything after it
};

struct OptionReading {
  std::vector<std::string> rest;  // the arguments no row took, in order (the operands)
  std::string error;              // the first refusal, one line; "" when none
  bool ended = false;             // a row with `ends` was met
};

// Reads `args` against `rules`, calling each row's action in the order given
// and stopping at the first refusal. An option that takes a value takes the
// next argument unless that looks like an option ("--table --force" is a
// forgotten value, refused with `needsValue`); a value that starts with '-'
// is given after '=' ("--table=-t.csv"), except "-" and numbers. An option
// with a value may be given once; one without refuses "=value", unless it
// has value words: then the action gets the value after '=' (to refuse it),
// or the next argument when it is one of the words, or "".
OptionReading ReadOptions(const std::vector<std::string>& args, std::span<const OptionRule> rules,
                          OtherOptions others = OtherOptions::kRefuse);

// Whether a word is an option: it starts with '-' and is neither "-" alone
// (standard input, say) nor a number, blanks around it allowed (a negative
// Z reaches the ion checks).
bool LooksLikeOption(std::string_view word);

}  // namespace tfion
