// Everything a run talks to besides its RunState: the screen, the keyboard,
// standard input and output, the clock, the file system, the output channels
// and the line label of the step in progress.
#pragma once

#include <memory>

#include "platform/byte_sink.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "textout/output_channel.h"

namespace tfion {

class ResultsChannel;

// Destroys a results channel (without closing it) where its type is
// complete, so that the session needs only its name.
struct ResultsChannelDeleter {
  void operator()(ResultsChannel* channel) const;
};

struct Session {
  Screen& screen;
  Keyboard& keyboard;  // the terminal, or the bytes of a redirected standard input
  ByteSink* redirectedOut;  // standard output when it is not the screen, else null
  bool stdinRedirected;
  Clock& clock;
  FileSystem& files;
  OutputChannel& console;
  std::unique_ptr<ResultsChannel, ResultsChannelDeleter> results;  // channel 1 once the results file is open
  int label = 0;  // line label of the step in progress; 0 before the banner
  bool stopNoted = false;  // Ctrl+Break seen during a computation; acts at the next key wait
};

}  // namespace tfion
