// Runs a check as an ordinary user. Permission bits do not stop the
// superuser, so when the tests run as root (as in CI) the check runs in a
// child process that has given up its privileges to the user nobody.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

namespace tfion::testing {

inline constexpr uid_t kNobody = 65534;

// Makes the file belong to the user the check will run as, with the mode.
void GiveToOrdinaryUser(const std::string& path, unsigned mode);

// The check's result (0 to 255), or -1 when the child could not run it.
int AsOrdinaryUser(const std::function<int()>& check);

}  // namespace tfion::testing
