// The library's version as it was built: project(VERSION ...) in
// CMakeLists.txt, through the generated public header.
#include <tfion/version.h>

namespace tfion {

const char* Version() noexcept { return TFION_VERSION_STRING; }

}  // namespace tfion
