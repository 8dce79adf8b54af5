// A session on fakes: a screen model, scripted keys, an in-memory standard
// output, an in-memory file system and a fixed clock, for tests of any
// stage of the run.
#pragma once

#include <string>
#include <string_view>

#include "platform/byte_sink.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "state/session.h"
#include "support/fake_file_system.h"
#include "textout/console_channel.h"

namespace tfion::testing {

struct FakeSessionOptions {
  bool stdoutRedirected = true;
  bool stdinRedirected = true;
  int columns = 80;
  int rows = 25;
};

class FakeSession {
 public:
  explicit FakeSession(FakeSessionOptions options = {});

  // Queues the bytes of an answer as keys, as a redirected standard input
  // would deliver them (give the CR LF yourself).
  void Type(std::string_view bytes);

  Screen screen;
  ScriptedKeyboard keyboard;
  StringSink out;  // standard output, when redirected
  FixedClock clock{LocalTime{2003, 3, 5, 14, 7, 33, 0}};
  FakeFileSystem files;
  ConsoleChannel console;
  Session session;
};

}  // namespace tfion::testing
