// The terminal session: raw mode in, the saved settings out. The saved
// settings live in file-level state, since the crash handlers must reach
// them; there is one session per process.
#include "platform/terminal_session.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

namespace tfion {
namespace {

termios gSaved{};
volatile std::sig_atomic_t gSavedValid = 0;  // gSaved holds settings still to restore
volatile std::sig_atomic_t gKeyboardFd = -1;
volatile std::sig_atomic_t gScreenFd = -1;

// Raw mode: every key reaches the program as its bytes, at once.
termios RawSettings(termios settings) {
  // Input: no CR-to-LF translation (Enter arrives as CR, Ctrl+J as LF), no
  // flow control (Ctrl+S and Ctrl+Q arrive as 19 and 17), no interrupt on a
  // line break, no parity check, no stripping of the eighth bit (UTF-8).
  settings.c_iflag &=
      ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR | IXON | IXOFF | BRKINT | INPCK | ISTRIP);
  // Output: no processing; the renderer writes every byte it means, CR LF
  // included.
  settings.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  // Eight-bit characters.
  settings.c_cflag |= CS8;
  // No echo (the program echoes answers itself), no canonical line input
  // (each key at once), no signal keys (Ctrl+C, Ctrl+Z and Ctrl+\ arrive as
  // 3, 26 and 28), no extended input processing (Ctrl+V and Ctrl+O arrive
  // as 22 and 15).
  settings.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | ISIG | IEXTEN);
  // A read returns as soon as one byte is there; the waits use poll.
  settings.c_cc[VMIN] = 1;
  settings.c_cc[VTIME] = 0;
  return settings;
}

void WriteAll(int fd, const char* bytes, std::size_t length) {
  while (length > 0) {
    const ssize_t wrote = write(fd, bytes, length);
    if (wrote <= 0) return;
    bytes += wrote;
    length -= static_cast<std::size_t>(wrote);
  }
}

}  // namespace

ScreenPlace ChooseScreen(bool stdinTerminal, bool stdoutTerminal) {
  if (stdoutTerminal) return ScreenPlace::kStandardOutput;
  if (stdinTerminal) return ScreenPlace::kControllingTerminal;
  return ScreenPlace::kNone;
}

TerminalSession::TerminalSession(int inFd, int outFd, const char* ttyPath)
    : place_(ChooseScreen(isatty(inFd) == 1, isatty(outFd) == 1)) {
  if (place_ == ScreenPlace::kStandardOutput) {
    screenFd_ = outFd;
  } else if (place_ == ScreenPlace::kControllingTerminal) {
    screenFd_ = open(ttyPath, O_RDWR | O_NOCTTY | O_CLOEXEC);
    ownsScreenFd_ = screenFd_ >= 0;
    if (screenFd_ < 0) place_ = ScreenPlace::kNone;  // no controlling terminal
  }
  if (screenFd_ >= 0) {
    winsize size{};
    if (ioctl(screenFd_, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row >= 2) {
      columns_ = size.ws_col;
      rows_ = size.ws_row;
    }
  }
  if (isatty(inFd) == 1 && tcgetattr(inFd, &gSaved) == 0) {
    const termios raw = RawSettings(gSaved);
    gKeyboardFd = inFd;
    gSavedValid = 1;
    static bool registered = false;
    if (!registered) std::atexit(RestoreTerminalSettings);
    registered = true;
    raw_ = tcsetattr(inFd, TCSADRAIN, &raw) == 0 ||
           (errno == EINTR && tcsetattr(inFd, TCSANOW, &raw) == 0);
    if (!raw_) gSavedValid = 0;
  }
  gScreenFd = screenFd_;
}

TerminalSession::~TerminalSession() {
  Restore();
  gScreenFd = -1;
  if (ownsScreenFd_) close(screenFd_);
}

void TerminalSession::Restore() { RestoreTerminalSettings(); }

void RestoreTerminalSettings() {
  if (gSavedValid == 0) return;
  gSavedValid = 0;
  // The drain waits for the output to reach the terminal; a signal that
  // interrupts it must not leave raw mode behind.
  if (tcsetattr(gKeyboardFd, TCSADRAIN, &gSaved) != 0 && errno == EINTR) {
    tcsetattr(gKeyboardFd, TCSANOW, &gSaved);
  }
}

void RestoreTerminalAfterCrash() {
  // The reset goes out first, while the bytes still pass unchanged; the
  // cursor is saved around the scroll-region reset, which would home it.
  if (gScreenFd >= 0) {
    static const char kReset[] =
        "\x1b"
        "7\x1b[r\x1b"
        "8\x1b[0m\x1b[?25h\x1b[0 q\r\n";
    WriteAll(gScreenFd, kReset, sizeof kReset - 1);
  }
  if (gSavedValid != 0) {
    gSavedValid = 0;
    tcsetattr(gKeyboardFd, TCSANOW, &gSaved);
  }
}

}  // namespace tfion
