// A session on fakes: a screen model, scripted keys, an in-memory standard
// output, an in-memory file system and a fixed clock, for tests of any
// stage of the run, and for benchmarks and fuzzing.
#pragma once

#include <string>
#include <string_view>

#include "files/file_system.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/scripted_keyboard.h"
#include "platform/string_sink.h"
#include "state/session.h"
#include "support/fake_file_system.h"
#include "support/fixed_clock.h"
#include "textout/console_channel.h"
#include "textout/standard_output.h"

namespace tfion::testing {

struct FakeSessionOptions {
  bool stdoutRedirected = true;
  bool stdinRedirected = true;
  int columns = 80;
  int rows = 25;
};

class FakeSession {
  // First, so that the sessions below can be wired from it.
  FakeSessionOptions options_;

 public:
  explicit FakeSession(FakeSessionOptions options = {});

  // Queues the bytes of an answer as keys, as a redirected standard input
  // would deliver them (give the CR LF yourself).
  void Type(std::string_view bytes);

  // A second session on the same screen, output and clock, with other keys
  // or another file system.
  Session SessionWith(Keyboard& keys);
  Session SessionWith(FileSystem& fileSystem);

  Screen screen;
  ScriptedKeyboard keyboard;
  StringSink out;  // standard output, when redirected
  FixedClock clock{LocalTime{2003, 3, 5, 14, 7, 33, 0}};
  FakeFileSystem files;
  StandardOutput standardOutput;
  ConsoleChannel console;
  Session session;

 private:
  Session SessionOn(Keyboard& keys, FileSystem& fileSystem);
};

}  // namespace tfion::testing
