// A dialogue session with no terminal, for running the dialogue's own steps
// inside the command-line solver: the screen is a bare model, standard output
// is collected in memory, and each answer comes from the caller when a
// question waits for it.
#pragma once

#include <string>

#include "files/host_file_system.h"
#include "platform/screen.h"
#include "platform/scripted_keyboard.h"
#include "platform/string_sink.h"
#include "platform/system_clock.h"
#include "state/session.h"
#include "textout/console_channel.h"
#include "textout/standard_output.h"

namespace tfion {

class QuietSession {
  // First, so that the session below can be wired from them.
  Screen screen_;
  StringSink transcript_;
  StandardOutput standardOutput_;
  ConsoleChannel console_;
  SystemClock clock_;
  HostFileSystem files_;  // never opened: no results file is written

 public:
  QuietSession();
  QuietSession(const QuietSession&) = delete;
  QuietSession& operator=(const QuietSession&) = delete;

  // What the dialogue wrote so far, CR LF line ends, answers echoed.
  const std::string& Transcript() const { return transcript_.text; }

  // The answers, as a redirected standard input delivers them.
  ScriptedKeyboard keyboard;
  Session session;
};

}  // namespace tfion
