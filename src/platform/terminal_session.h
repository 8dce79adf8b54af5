// The one owner of the user's terminal for a run: it decides which terminal
// is the screen, takes its size, puts the keyboard's terminal in raw mode
// and gives every setting back exactly as it was, on every way out (normal
// end, failure, stop, SIGTERM, SIGHUP, and a crash signal).
#pragma once

namespace tfion {

enum class ScreenPlace {
  kStandardOutput,       // standard output is a terminal
  kControllingTerminal,  // standard output redirected, standard input a terminal: /dev/tty
  kNone,                 // both redirected: only the screen model exists
};

// The screen for the two tests made at start.
ScreenPlace ChooseScreen(bool stdinTerminal, bool stdoutTerminal);

class TerminalSession {
 public:
  // inFd and outFd are standard input and output; ttyPath names the
  // controlling terminal. With both redirected nothing is opened and no
  // terminal setting is read or changed.
  TerminalSession(int inFd, int outFd, const char* ttyPath = "/dev/tty");
  ~TerminalSession();
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  ScreenPlace Place() const { return place_; }
  // Where the screen is drawn; -1 when there is no physical screen.
  int ScreenFd() const { return screenFd_; }
  // True when the keyboard is a terminal, now in raw mode.
  bool RawKeyboard() const { return raw_; }
  // The screen's size at start; 80 by 25 when there is none.
  int Columns() const { return columns_; }
  int Rows() const { return rows_; }

  // The settings back as they were at start; a second call does nothing.
  void Restore();

 private:
  ScreenPlace place_;
  int screenFd_ = -1;
  bool ownsScreenFd_ = false;
  bool raw_ = false;
  int columns_ = 80;
  int rows_ = 25;
};

// Restores the settings of the session in force, if any; idempotent. The
// end of the screen (RestoreScreen) calls it; so does the exit path.
void RestoreTerminalSettings();

// For the crash handlers: the saved settings back and the cursor, colours
// and scroll region reset, with async-signal-safe calls only.
void RestoreTerminalAfterCrash();

}  // namespace tfion
