// A dialogue session with no terminal, for running the dialogue's own steps
// inside the command-line solver: the screen is a bare model, standard output
// is collected in memory, and each answer comes from the caller when a
// question waits for it.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "files/host_file_system.h"
#include "platform/byte_sink.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/system_clock.h"
#include "state/session.h"
#include "textout/console_channel.h"
#include "textout/standard_output.h"

namespace tfion {

// Gives the text of the next answer (without its line end) when a question
// finds no key queued.
using AnswerSource = std::function<std::string()>;

// Answers typed as a redirected standard input would deliver them, one byte a
// key, each answer ending in CR LF. Without a source, an empty queue is the
// end of input.
class AnswerKeyboard : public Keyboard {
 public:
  void Queue(std::string_view answer);
  void SetSource(AnswerSource source) { source_ = std::move(source); }
  int WaitKey() override;
  bool KeyWaiting() override { return !keys_.empty(); }
  void DiscardTypeAhead() override { keys_.clear(); }

 private:
  std::deque<unsigned char> keys_;
  AnswerSource source_;
};

// Standard output kept in memory: the dialogue's transcript.
class TranscriptSink : public ByteSink {
 public:
  void Write(std::string_view bytes) override { text.append(bytes); }
  std::string text;
};

class QuietSession {
  // First, so that the session below can be wired from them.
  Screen screen_;
  TranscriptSink transcript_;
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

  AnswerKeyboard keyboard;
  Session session;
};

}  // namespace tfion
