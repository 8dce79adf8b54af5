// The command's whole run: nothing is printed before the ion is solved, so a
// refusal or a failure never leaves part of a report on standard output.
#include "solve/solve_command.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "solve/ion_report.h"
#include "solve/solve_arguments.h"
#include "solve/solve_ion.h"

namespace tfion {
namespace {

// Runs one solve from arguments to exit status. SolveCommand only fills two strings and returns
// the status; RunSolveCommand then sends them to standard output and standard error through
// WriteAll, which repeats the write until all bytes are out, so a short write or an interrupting
// signal loses nothing.
bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

int SolveCommand(const std::vector<std::string>& args, std::string* out, std::string* err) {
  const ParsedSolveArguments parsed = ParseSolveArguments(args);
  // Help comes before the error test: when a parse result carries both, the usage is printed and
  // the status is 0.
  if (parsed.request.help) {
    *out = SolveUsage();
    return 0;
  }
  if (!parsed.error.empty()) {
    *err = "tfion solve: " + parsed.error + "\n";
    return kSolveBadInput;
  }
  const SolveRequest& request = parsed.request;
  const IonSolution solution = SolveIon(request.z, request.n);
  if (solution.status == SolveStatus::kBadInput) {
    *err = "tfion solve: " + solution.reason + "\n";
    return kSolveBadInput;
  }
  if (solution.status != SolveStatus::kSolved) {
    *err = "tfion solve: no solution: " + solution.reason + "\n";
    return kSolveFailed;
  }
  *out = request.format == ReportFormat::kJson ? IonReportJson(solution.quantities)
                                               : IonReportText(solution.quantities, request.digits);
  return 0;
}

int RunSolveCommand(int argc, char** argv) {
  // ParseSolveArguments expects what follows "solve", so argv must already point past the command
  // name.
  std::vector<std::string> args(argv, argv + argc);
  std::string out, err;
  int status = SolveCommand(args, &out, &err);
  if (!out.empty() && !WriteAll(STDOUT_FILENO, out)) {
    err += "tfion solve: cannot write the output: " + std::string(std::strerror(errno)) + "\n";
    // The 0 from SolveCommand must not stand when its output was not fully written.
    status = kSolveFailed;
  }
  if (!err.empty()) WriteAll(STDERR_FILENO, err);
  return status;
}

}  // namespace tfion
