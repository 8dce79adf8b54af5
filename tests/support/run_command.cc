// The binary with arguments in a fresh temporary directory; its three
// standard streams are files there, removed afterwards.
#include "support/run_command.h"

#include <unistd.h>

#include <fstream>

#include "support/run_binary.h"

namespace tfion::testing {

CommandRun RunCommand(const std::vector<std::string>& args, const std::string& input) {
  const std::string dir = MakeTempDir();
  const std::string inPath = dir + "/.stdin";
  const std::string outPath = dir + "/.stdout";
  const std::string errPath = dir + "/.stderr";
  std::ofstream(inPath, std::ios::binary) << input;
  CommandRun run;
  run.exitCode = SpawnBinary(args, inPath, outPath, errPath, dir, {});
  run.out = ReadFileBytes(outPath);
  run.err = ReadFileBytes(errPath);
  unlink(inPath.c_str());
  unlink(outPath.c_str());
  unlink(errPath.c_str());
  rmdir(dir.c_str());
  return run;
}

}  // namespace tfion::testing
