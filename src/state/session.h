// Everything a run talks to besides its RunState: the screen, the keyboard,
// standard input and output, the clock, the file system, the output channels
// and the line label of the step in progress.
#pragma once

#include <memory>

#include "files/file_system.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "textout/output_channel.h"
#include "textout/standard_output.h"

namespace tfion {

class ResultsChannel;

// Destroys a results channel (without closing it) where its type is
// complete, so that the session needs only its name.
struct ResultsChannelDeleter {
  void operator()(ResultsChannel* channel) const;
};

// Built with designated initialisers, every reference named:
//   Session session{.screen = screen, .standardOutput = out, .console = console,
//                   .keyboard = keys, .stdinRedirected = false, .clock = clock,
//                   .files = files};
struct Session {
  Screen& screen;
  StandardOutput& standardOutput;  // the screen, or the bytes of a redirected standard output
  OutputChannel& console;          // the console channel, through standardOutput
  Keyboard& keyboard;              // the terminal, or the bytes of a redirected standard input
  bool stdinRedirected;
  Clock& clock;
  FileSystem& files;
  // Channel 1 once the results file is open.
  std::unique_ptr<ResultsChannel, ResultsChannelDeleter> results{};
  int label = 0;           // line label of the step in progress; 0 before the banner
  bool stopNoted = false;  // Ctrl+Break seen during a computation; acts at the next key wait
};

}  // namespace tfion
