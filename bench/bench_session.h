// A session for benchmarks that run stages of the program without a
// terminal: the screen model, no keys, standard output collected in memory,
// a fixed clock and a file system with nothing on it.
#pragma once

#include "platform/byte_sink.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "state/session.h"
#include "textout/console_channel.h"

namespace tfion {

struct BenchSession {
  Screen screen;
  ScriptedKeyboard keyboard;
  StringSink out;
  FixedClock clock{LocalTime{}};
  NullFileSystem files;
  ConsoleChannel console{screen, &out};
  Session session{screen, keyboard, &out, true, clock, files, console, nullptr};
};

}  // namespace tfion
