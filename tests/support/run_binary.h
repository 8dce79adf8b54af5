// Runs the real tfion binary with standard input and output redirected to
// files, in a working directory of the test's choice, and collects what it
// wrote and its exit code.
#pragma once

#include <string>
#include <vector>

namespace tfion::testing {

struct BinaryRun {
  std::string out;  // every byte written to standard output
  int exitCode = -1;
};

// env entries are "NAME=value"; the child gets only these and PATH.
BinaryRun RunBinary(const std::string& input, const std::string& workDir,
                    const std::vector<std::string>& env = {});

// Runs the binary with args after its name, standard input from inPath and
// standard output (and standard error, unless errPath is empty) to files, in
// workDir, with env and PATH as its environment; returns the exit status.
int SpawnBinary(const std::vector<std::string>& args, const std::string& inPath,
                const std::string& outPath, const std::string& errPath,
                const std::string& workDir, const std::vector<std::string>& env);

// A fresh empty directory under the system's temporary directory.
std::string MakeTempDir();

// The whole contents of a file, or "<missing>" when it cannot be read.
std::string ReadFileBytes(const std::string& path);

}  // namespace tfion::testing
