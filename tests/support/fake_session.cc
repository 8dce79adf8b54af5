// The fake session's wiring.
#include "support/fake_session.h"

namespace tfion::testing {

// Wires one set of fakes into sessions. The constructor and both SessionWith overloads go through
// SessionOn, which fills in the same screen, output, console and clock and takes the keys and file
// system as arguments.
FakeSession::FakeSession(FakeSessionOptions options)
    : options_(options),
      screen(options.columns, options.rows),
      standardOutput(screen, options.stdoutRedirected ? &out : nullptr),
      console(standardOutput),
      session(SessionOn(keyboard, files)) {}

void FakeSession::Type(std::string_view bytes) {
  // The cast makes byte 0xE9 the key 233, where a signed char would hold -23.
  for (char ch : bytes) keyboard.Push(static_cast<unsigned char>(ch));
}

Session FakeSession::SessionWith(Keyboard& keys) { return SessionOn(keys, files); }

Session FakeSession::SessionWith(FileSystem& fileSystem) { return SessionOn(keyboard, fileSystem); }

Session FakeSession::SessionOn(Keyboard& keys, FileSystem& fileSystem) {
  return Session{.screen = screen,
                 .standardOutput = standardOutput,
                 .console = console,
                 .keyboard = keys,
                 .stdinRedirected = options_.stdinRedirected,
                 .clock = clock,
                 .files = fileSystem};
}

}  // namespace tfion::testing
