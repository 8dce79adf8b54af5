// The fake session's wiring.
#include "support/fake_session.h"

namespace tfion::testing {

FakeSession::FakeSession(FakeSessionOptions options)
    : screen(options.columns, options.rows),
      console(screen, options.stdoutRedirected ? &out : nullptr),
      session{screen,  keyboard, options.stdoutRedirected ? &out : nullptr,
              options.stdinRedirected, clock, files, console, nullptr} {}

void FakeSession::Type(std::string_view bytes) {
  for (char ch : bytes) keyboard.Push(static_cast<unsigned char>(ch));
}

}  // namespace tfion::testing
