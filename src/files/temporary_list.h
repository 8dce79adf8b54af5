// Temporary files that must not outlive the program: while one is listed
// here, an ending signal (SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE and the
// like) removes it before the signal ends the program as it normally would.
// The handler removes the file itself, since the signal may arrive during a
// long computation that polls no flag; unlink is safe in a signal handler.
#pragma once

#include <string>

namespace tfion {

// Creates the file, which must not exist yet, open for writing with the
// usual permissions, and lists it, with the ending signals held meanwhile
// so that no signal can leave it behind. Returns 0 and the descriptor, or
// the errno: EEXIST for a name that is taken, EMFILE when the list is
// full, ENAMETOOLONG.
int CreateListedFile(const std::string& path, int& fd);

// Takes the path off the list, if it is there (it was renamed or removed).
void UnlistFile(const std::string& path);

}  // namespace tfion
