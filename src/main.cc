// tfion: the Thomas-Fermi ion calculator. Sets up the platform for this
// process (the screen, the keyboard, standard input and output) and runs the
// program on it.
#include <unistd.h>

#include "platform/fd_sink.h"
#include "platform/host_file_system.h"
#include "platform/stream_keyboard.h"
#include "platform/system_clock.h"
#include "run/run_program.h"
#include "textout/console_channel.h"

int main() {
  const bool stdinRedirected = isatty(STDIN_FILENO) == 0;
  const bool stdoutRedirected = isatty(STDOUT_FILENO) == 0;
  tfion::Screen screen(80, 25);
  tfion::StreamKeyboard keyboard(STDIN_FILENO);
  tfion::FdSink out(STDOUT_FILENO);
  tfion::ByteSink* redirected = stdoutRedirected ? &out : nullptr;
  tfion::ConsoleChannel console(screen, redirected);
  tfion::SystemClock clock;
  tfion::HostFileSystem files;
  tfion::Session session{screen, keyboard, redirected, stdinRedirected, clock, files, console,
                         nullptr};
  tfion::RunProgram(session);
  out.Flush();
  return 0;
}
