// The JSON goes through a temporary file, so that no quoting of the shell
// can change it.
#include "support/python_json.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "support/run_binary.h"

namespace tfion::testing {

bool HavePython() { return std::system("python3 -c pass >/dev/null 2>&1") == 0; }

std::string ParsedByPython(const std::string& json, const std::string& expression) {
  const std::string dir = MakeTempDir();
  const std::string path = dir + "/out.json";
  std::ofstream(path) << json;
  const std::string command =
      "python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); "
      "print(" +
      expression + ")' " + path + " 2>&1";
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    pclose(pipe);
  }
  std::remove(path.c_str());
  std::remove(dir.c_str());
  return output;
}

}  // namespace tfion::testing
