// The names in a directory, for tests that check what a run left behind
// (a temporary file that should be gone, a file that should be untouched).
#pragma once

#include <string>
#include <vector>

namespace tfion::testing {

// Every name in `dir` but "." and "..", hidden ones included, in the order
// the directory gives them; none when it cannot be read.
std::vector<std::string> DirectoryNames(const std::string& dir);

}  // namespace tfion::testing
