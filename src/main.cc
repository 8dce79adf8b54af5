// tfion: the Thomas-Fermi ion calculator. Answers the command line's options
// and command words; without arguments, sets up the platform for this
// process (which terminal is the screen, the keyboard in raw mode or a
// redirected standard input, a redirected standard output, the signals) and
// runs the dialogue on it; exit code 0 after a normal end, a failure and a
// stop alike. `tfion solve ...` runs the command-line solver instead, and
// `tfion cell ...` the cell model and `tfion eos ...` the equation of state.
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "command/cell_command.h"
#include "command/command_line.h"
#include "command/eos_command.h"
#include "command/solve_command.h"
#include "console/screen_setup.h"
#include "core/exit_status.h"
#include "files/host_file_system.h"
#include "files/standard_streams.h"
#include "platform/fd_sink.h"
#include "platform/key_wait_frame.h"
#include "platform/signals.h"
#include "platform/stream_keyboard.h"
#include "platform/system_clock.h"
#include "platform/terminal_keyboard.h"
#include "platform/terminal_renderer.h"
#include "platform/terminal_session.h"
#include "run/run_program.h"
#include "textout/console_channel.h"
#include "textout/standard_output.h"

int main(int argc, char** argv) {
  using namespace tfion;
  {
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    FdSink commandOut(STDOUT_FILENO);
    FdSink commandErr(STDERR_FILENO);
    // The commands that a first argument names.
    const std::vector<CommandWord> words{
        {"solve", RunSolveCommand}, {"cell", RunCellCommand}, {"eos", RunEosCommand}};
    if (const auto status = RunCommandLine(args, words, commandOut, commandErr)) {
      commandOut.Flush();
      if (commandOut.Lost() && *status == kExitOk) {
        commandErr.Write("tfion: cannot write to standard output\n");
        return kExitFailed;
      }
      return *status;
    }
  }
  const bool stdinTerminal = IsTerminal(StandardStream::kInput);
  const bool stdoutTerminal = IsTerminal(StandardStream::kOutput);
  InstallSignalHandlers();
  // The screen: standard output, else /dev/tty, else none; the keyboard's
  // terminal in raw mode until the end.
  TerminalSession terminal(STDIN_FILENO, STDOUT_FILENO);

  FdSink out(STDOUT_FILENO);
  ByteSink* redirected = stdoutTerminal ? nullptr : &out;
  // The start-up notice goes to the real standard output, before the set-up
  // clears the screen.
  const std::string notice = StartupNotice(std::getenv("NO87"));
  if (redirected != nullptr) {
    out.Write(notice);
  } else if (!notice.empty()) {
    FdWriter(STDOUT_FILENO).Write(notice);
  }

  Screen screen(terminal.Columns(), terminal.Rows());
  FdWriter screenOut(terminal.ScreenFd());
  TerminalRenderer renderer(screenOut);
  if (terminal.ScreenFd() >= 0) screen.SetRenderer(&renderer);

  TerminalKeyboard terminalKeys(STDIN_FILENO);
  StreamKeyboard streamKeys(STDIN_FILENO);
  // Before a read that may block (the keyboard, a pipe, a FIFO), a
  // redirected standard output gets what was written so far, so that a
  // program that drives this one waits for no prompt in vain (the key waits
  // bring the screen up to date themselves). A regular file as standard
  // input never blocks, and the output is written at the end in one go.
  KeyWaitFrame keyboard(stdinTerminal ? static_cast<Keyboard&>(terminalKeys) : streamKeys,
                        [&] { out.Flush(); });

  StandardOutput standardOutput(screen, redirected);
  ConsoleChannel console(standardOutput);
  SystemClock clock;
  HostFileSystem files;
  Session session{.screen = screen,
                  .standardOutput = standardOutput,
                  .console = console,
                  .keyboard = keyboard,
                  .stdinRedirected = !stdinTerminal,
                  .clock = clock,
                  .files = files};
  RunProgram(session);
  out.Flush();
  return kExitOk;
}
