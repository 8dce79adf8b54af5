// Runs the real tfion binary with standard input, output and error
// redirected to files, in a working directory of the test's choice, and
// collects what it wrote and its exit code.
#pragma once

#include <string>
#include <vector>

namespace tfion::testing {

struct BinaryRun {
  std::string out;  // every byte written to standard output
  std::string err;  // every byte written to standard error
  int exitCode = -1;
};

// env entries are "NAME=value"; the child gets only these and PATH. args
// follow the program's name on its command line.
BinaryRun RunBinary(const std::string& input, const std::string& workDir,
                    const std::vector<std::string>& env = {},
                    const std::vector<std::string>& args = {});

// A fresh empty directory under the system's temporary directory.
std::string MakeTempDir();

// The whole contents of a file, or "<missing>" when it cannot be read.
std::string ReadFileBytes(const std::string& path);

}  // namespace tfion::testing
