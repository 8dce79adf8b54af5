// Runs the real tfion binary with standard input and output on pipes, so
// that a test can answer as a driving program would: send some bytes, wait
// for a prompt, send a signal, close the input.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace tfion::testing {

class PipedBinary {
 public:
  // Starts the binary in workDir with only PATH in its environment.
  explicit PipedBinary(const std::string& workDir);
  ~PipedBinary();
  PipedBinary(const PipedBinary&) = delete;
  PipedBinary& operator=(const PipedBinary&) = delete;

  void Send(std::string_view bytes);
  void CloseInput();
  void Signal(int sig);
  // Reads standard output until it holds the text or timeoutMs passes;
  // true when the text came.
  bool WaitForOutput(std::string_view text, int timeoutMs);
  // Closes the input, reads to the end and waits for the exit; the exit
  // code, or 128 + the signal that killed it.
  int Finish();
  // Everything read from standard output so far.
  const std::string& Output() const { return out_; }
  pid_t Pid() const { return pid_; }

 private:
  bool ReadSome(int timeoutMs);

  pid_t pid_ = -1;
  int in_ = -1;    // our end of its standard input
  int from_ = -1;  // our end of its standard output
  std::string out_;
};

}  // namespace tfion::testing
