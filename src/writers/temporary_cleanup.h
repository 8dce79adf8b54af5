// Temporary files that must not outlive the program: while one is listed
// here, an ending signal (SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE and the
// like) removes it before the signal ends the program as it normally would.
// The handler removes the file itself, since the signal may arrive during a
// long computation that polls no flag; unlink is safe in a signal handler.
#pragma once

#include <string>

namespace tfion {

// Installs the handlers (once; later calls do nothing).
void InstallTemporaryCleanup();

// Creates a new file with a fresh name beginning with `prefix` (for
// example "dir/.table.csv.") in `prefix`'s directory, open for writing,
// with the ending signals held until it is listed, so no signal can leave
// it behind. Returns the descriptor (or -1 with errno set), the name in
// `path` and the list slot in `slot`.
int CreateListedTemporary(const std::string& prefix, std::string& path, int& slot);

// Takes the temporary off the list (after it was renamed or removed).
void UnlistTemporary(int slot);

}  // namespace tfion
