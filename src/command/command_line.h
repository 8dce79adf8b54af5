// The command line: with no arguments the dialogue runs; --help (or -h) and
// --version print the usage text or the version on standard output; a
// command word runs its own command with the arguments after it; anything
// else is refused with one line on standard error that points to --help.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/byte_sink.h"

namespace tfion {

// A command that its first argument names; it gets the arguments after the
// word and gives the exit status (an ExitStatus).
struct CommandWord {
  std::string_view word;
  std::function<int(const std::vector<std::string>& args)> run;
};

// Answers the arguments (without the program's name) and gives the exit
// status: kExitOk for a text printed, kExitBadInput for arguments not
// understood, or the command's; the texts go to out (standard output) and
// err (standard error).
// Empty when there are no arguments: the caller then runs the dialogue.
std::optional<int> RunCommandLine(const std::vector<std::string>& args,
                                  std::span<const CommandWord> words, ByteSink& out, ByteSink& err);

// The usage text of --help and the version line of --version.
std::string UsageText();
std::string VersionText();

}  // namespace tfion
