// Spawning the binary with arguments; its three standard streams are files in
// a temporary directory, removed afterwards.
#include "support/run_command.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "support/run_binary.h"

namespace tfion::testing {

// Hands the child its input as a file and collects both outputs in files, so neither side can
// stall on a full pipe and the parent only has to wait. The input is written and closed before the
// spawn, the outputs are read after the wait, and the three files are unlinked first because rmdir
// takes only an empty directory. When the spawn fails, exitCode keeps its -1.
CommandRun RunCommand(const std::vector<std::string>& args, const std::string& input) {
  const std::string dir = MakeTempDir();
  const std::string inPath = dir + "/.stdin";
  const std::string outPath = dir + "/.stdout";
  const std::string errPath = dir + "/.stderr";
  std::ofstream(inPath, std::ios::binary) << input;

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, inPath.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());

  std::string path = "PATH=/usr/bin:/bin";
  char* envp[] = {path.data(), nullptr};
  std::string program = TFION_BINARY;
  std::vector<std::string> words = args;
  std::vector<char*> argv{program.data()};
  // argv points into words, a writable copy of args, so words must not change after this loop.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  CommandRun run;
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal gives 128 plus the signal's number, as shells do: signal 9 becomes
    // 137.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  run.out = ReadFileBytes(outPath);
  run.err = ReadFileBytes(errPath);
  unlink(inPath.c_str());
  unlink(outPath.c_str());
  unlink(errPath.c_str());
  rmdir(dir.c_str());
  return run;
}

}  // namespace tfion::testing
