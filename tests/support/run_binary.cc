// Spawning the binary under test with redirected standard streams.
#include "support/run_binary.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tfion::testing {

// Runs the binary under test once, passing its standard streams through files in the working
// directory. RunBinary writes the input, spawns the child, waits for it, then reads both outputs
// with ReadFileBytes and deletes the files. Their names are fixed, so runs at the same time need
// different directories. MakeTempDir can supply one, which is left for the caller to remove.
std::string MakeTempDir() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base != nullptr ? base : "/tmp") + "/tfion-test-XXXXXX";
  // mkdtemp replaces the six X's in place, so pattern holds the real path afterwards.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

std::string ReadFileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return "<missing>";
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

BinaryRun RunBinary(const std::string& input, const std::string& workDir,
                    const std::vector<std::string>& env, const std::vector<std::string>& args) {
  const std::string inPath = workDir + "/.stdin";
  const std::string outPath = workDir + "/.stdout";
  const std::string errPath = workDir + "/.stderr";
  std::ofstream(inPath, std::ios::binary) << input;

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, inPath.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  // File actions run in the order they were added: the opens above still resolve a relative
  // workDir from the test's own directory.
  posix_spawn_file_actions_addchdir_np(&actions, workDir.c_str());

  std::vector<std::string> environment = env;
  environment.push_back("PATH=/usr/bin:/bin");
  std::vector<char*> envp;
  // The pointers refer into the strings of environment, so it must be complete before this loop
  // and unchanged until the spawn.
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::string program = TFION_BINARY;
  std::vector<std::string> words = args;
  std::vector<char*> argv{program.data()};
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  pid_t pid = 0;
  BinaryRun run;
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    // A child killed by SIGSEGV, signal 11, gives 139; when the spawn fails, exitCode stays -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  run.out = ReadFileBytes(outPath);
  run.err = ReadFileBytes(errPath);
  unlink(inPath.c_str());
  unlink(outPath.c_str());
  unlink(errPath.c_str());
  return run;
}

}  // namespace tfion::testing
