// Spawning the binary under test on two pipes.
#include "support/piped_binary.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <vector>

namespace tfion::testing {

// Starts the child on two pipes and keeps the opposite ends. Send writes to in_, while ReadSome
// moves what arrives on from_ into out_, which WaitForOutput searches. Finish closes the input,
// drains the output and reaps the child. A positive pid_ marks a child not yet reaped, which is
// what Signal and the destructor check before sending a signal.
PipedBinary::PipedBinary(const std::string& workDir) {
  int input[2];
  int output[2];
  // With O_CLOEXEC the child keeps only the copies made on 0 and 1. If it inherited the write end
  // of its own input, CloseInput would not give it an end of file.
  if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) {
    throw std::runtime_error("pipe failed");
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input[0], 0);
  posix_spawn_file_actions_adddup2(&actions, output[1], 1);
  posix_spawn_file_actions_addchdir_np(&actions, workDir.c_str());
  std::string path = "PATH=/usr/bin:/bin";
  char* envp[] = {path.data(), nullptr};
  std::string program = TFION_BINARY;
  char* argv[] = {program.data(), nullptr};
  // The test process may hold signals that the child must not inherit.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
  if (posix_spawn(&pid_, program.c_str(), &actions, &attributes, argv, envp) != 0) pid_ = -1;
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  // The child's ends are closed here too; while output[1] stayed open in this process, reading
  // would never reach the end of the output.
  close(input[0]);
  close(output[1]);
  in_ = input[1];
  from_ = output[0];
}

PipedBinary::~PipedBinary() {
  if (pid_ > 0) {
    // The kill comes first, or Finish could wait on a child that does not exit when its input
    // closes.
    kill(pid_, SIGKILL);
    Finish();
  }
  if (from_ >= 0) close(from_);
}

void PipedBinary::Send(std::string_view bytes) {
  while (!bytes.empty() && in_ >= 0) {
    const ssize_t wrote = write(in_, bytes.data(), bytes.size());
    if (wrote <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(wrote));
  }
}

void PipedBinary::CloseInput() {
  if (in_ >= 0) close(in_);
  in_ = -1;
}

void PipedBinary::Signal(int sig) {
  if (pid_ > 0) kill(pid_, sig);
}

bool PipedBinary::ReadSome(int timeoutMs) {
  pollfd request{from_, POLLIN, 0};
  if (poll(&request, 1, timeoutMs) <= 0) return false;
  char bytes[4096];
  const ssize_t got = read(from_, bytes, sizeof bytes);
  if (got <= 0) return false;
  out_.append(bytes, static_cast<std::size_t>(got));
  return true;
}

bool PipedBinary::WaitForOutput(std::string_view text, int timeoutMs) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  // The search covers everything read so far, so a text that came before this call matches at
  // once.
  while (out_.find(text) == std::string::npos) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        end - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    ReadSome(static_cast<int>(left.count()));
  }
  return true;
}

int PipedBinary::Finish() {
  CloseInput();
  if (pid_ <= 0) return -1;
  // Draining comes before waitpid, since a child blocked on a full pipe would never exit. The loop
  // stops at end of file, on an error or after ten seconds of silence.
  while (ReadSome(10000)) {
  }
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace tfion::testing
