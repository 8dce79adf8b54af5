// Dropping privileges in a child process for checks of access rights.
#include "support/ordinary_user.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tfion::testing {

// Prepares a file for a check of access rights and runs that check without root's powers. When the
// tests are not root, the file keeps its owner and the check runs in this process.
void GiveToOrdinaryUser(const std::string& path, unsigned mode) {
  if (geteuid() == 0 && chown(path.c_str(), kNobody, kNobody) != 0) return;
  chmod(path.c_str(), static_cast<mode_t>(mode));
}

int AsOrdinaryUser(const std::function<int()>& check) {
  if (geteuid() != 0) return check();
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    // The group changes first, because after setuid the process may no longer change it.
    if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(255);
    _exit(check() & 0xFF);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status) == 255 ? -1 : WEXITSTATUS(status);
}

}  // namespace tfion::testing
