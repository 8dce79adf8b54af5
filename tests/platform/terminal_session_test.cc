// The terminal session on a pseudo-terminal: which terminal is the screen,
// its size, raw mode in, and the settings given back exactly, once, also
// after a crash signal.
#include "platform/terminal_session.h"

#include <fcntl.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>

#include "platform/signals.h"

namespace tfion {
namespace {

// Compares field by field because padding in the struct may differ between two equal settings.
// Line speeds are not compared.
bool SameSettings(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

// A failed tcgetattr marks the test as failed but does not stop it; the caller then gets the
// zeroed settings.
termios SettingsOf(int fd) {
  termios settings{};
  EXPECT_EQ(tcgetattr(fd, &settings), 0);
  return settings;
}

// A pseudo-terminal pair: the slave end is the program's terminal, and the master end is the
// person's side, where typed bytes go in and screen output comes out. The settings in before are
// read ahead of any session and are the reference for every restore. The 100 by 30 size differs
// from the 80 by 25 fallback, so the two cannot be confused.
struct Pty : ::testing::Test {
  Pty() {
    winsize size{};
    size.ws_col = 100;
    size.ws_row = 30;
    EXPECT_EQ(openpty(&master, &slave, name, nullptr, &size), 0);
    before = SettingsOf(slave);
  }
  ~Pty() override {
    close(master);
    close(slave);
  }
  int master = -1;
  int slave = -1;
  char name[256] = {};
  termios before{};
};

// The arguments say whether standard input and standard output are terminals, in that order.
// Output decides first; the controlling terminal is used only when the keyboard is still a
// terminal.
TEST(ChooseScreenTest, TheScreenForEachRedirection) {
  EXPECT_EQ(ChooseScreen(true, true), ScreenPlace::kStandardOutput);
  EXPECT_EQ(ChooseScreen(false, true), ScreenPlace::kStandardOutput);
  EXPECT_EQ(ChooseScreen(true, false), ScreenPlace::kControllingTerminal);
  EXPECT_EQ(ChooseScreen(false, false), ScreenPlace::kNone);
}

TEST_F(Pty, RawModeTurnsOffEchoLineInputSignalKeysAndFlowControl) {
  {
    TerminalSession session(slave, slave, "/nonexistent");
    EXPECT_EQ(session.Place(), ScreenPlace::kStandardOutput);
    EXPECT_EQ(session.ScreenFd(), slave);
    EXPECT_TRUE(session.RawKeyboard());
    const termios raw = SettingsOf(slave);
    EXPECT_EQ(raw.c_lflag & (ECHO | ICANON | ISIG | IEXTEN), 0u);
    EXPECT_EQ(raw.c_iflag & (IXON | ICRNL | ISTRIP), 0u);
    // Without OPOST a line feed no longer brings a carriage return with it, so output has to send
    // both.
    EXPECT_EQ(raw.c_oflag & OPOST, 0u);
    EXPECT_EQ(raw.c_cc[VMIN], 1);
  }
  // The session's destructor has run at the end of the block, without a call to Restore.
  EXPECT_TRUE(SameSettings(SettingsOf(slave), before));
}

// In line mode the first four bytes would raise signals or stop the output, and the carriage
// return would become a line feed. Here all five arrive unchanged, without waiting for a line end.
TEST_F(Pty, CtrlCAndCtrlSArriveAsBytes) {
  TerminalSession session(slave, slave, "/nonexistent");
  ASSERT_EQ(write(master, "\x03\x13\x1a\x1c\r", 5), 5);
  char bytes[8] = {};
  ASSERT_EQ(read(slave, bytes, sizeof bytes), 5);
  EXPECT_EQ(std::string(bytes, 5), "\x03\x13\x1a\x1c\r");
}

TEST_F(Pty, SettingsAreRestoredOnceAndNotAgain) {
  TerminalSession session(slave, slave, "/nonexistent");
  session.Restore();
  EXPECT_TRUE(SameSettings(SettingsOf(slave), before));
  // Someone changes the terminal after the end: a second restore (and the
  // end of the session) must not undo that.
  termios later = before;
  // Echo off makes these settings differ from the saved ones, so a repeated restore would show.
  later.c_lflag &= ~static_cast<tcflag_t>(ECHO);
  ASSERT_EQ(tcsetattr(slave, TCSANOW, &later), 0);
  RestoreTerminalSettings();
  session.Restore();
  EXPECT_TRUE(SameSettings(SettingsOf(slave), later));
}

TEST_F(Pty, TheSizeComesFromTheTerminal) {
  TerminalSession session(slave, slave, "/nonexistent");
  EXPECT_EQ(session.Columns(), 100);
  EXPECT_EQ(session.Rows(), 30);
}

TEST_F(Pty, ATerminalWithoutASizeIsEightyByTwentyFive) {
  // The size request still succeeds but reports 0 by 0, which has to be treated as unknown.
  winsize none{};
  ASSERT_EQ(ioctl(slave, TIOCSWINSZ, &none), 0);
  TerminalSession session(slave, slave, "/nonexistent");
  EXPECT_EQ(session.Columns(), 80);
  EXPECT_EQ(session.Rows(), 25);
}

TEST_F(Pty, RedirectedOutputDrawsOnTheControllingTerminal) {
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  {
    TerminalSession session(slave, pipeFds[1], name);
    EXPECT_EQ(session.Place(), ScreenPlace::kControllingTerminal);
    EXPECT_NE(session.ScreenFd(), pipeFds[1]);
    EXPECT_EQ(isatty(session.ScreenFd()), 1);
    EXPECT_TRUE(session.RawKeyboard());
    EXPECT_EQ(session.Columns(), 100);
  }
  // The session opened the terminal by its path, yet the change is visible through slave because
  // settings belong to the terminal, not to a descriptor.
  EXPECT_TRUE(SameSettings(SettingsOf(slave), before));
  close(pipeFds[0]);
  close(pipeFds[1]);
}

TEST_F(Pty, BothRedirectedTouchesNoTerminal) {
  int in[2];
  int out[2];
  ASSERT_EQ(pipe(in), 0);
  ASSERT_EQ(pipe(out), 0);
  {
    // Even a readable terminal path is not opened.
    TerminalSession session(in[0], out[1], name);
    EXPECT_EQ(session.Place(), ScreenPlace::kNone);
    EXPECT_EQ(session.ScreenFd(), -1);
    EXPECT_FALSE(session.RawKeyboard());
    // The terminal at that path is 100 by 30, so the fallback size also shows that it was not
    // consulted.
    EXPECT_EQ(session.Columns(), 80);
    EXPECT_EQ(session.Rows(), 25);
  }
  for (int fd : {in[0], in[1], out[0], out[1]}) close(fd);
}

// The crash happens in a forked child that shares the terminal, so the parent survives to inspect
// it. std::abort runs no destructors, which leaves the signal handler as the only way back to the
// old settings.
TEST_F(Pty, ACrashSignalRestoresTheSettingsBeforeTheProgramDies) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    InstallSignalHandlers();
    TerminalSession session(slave, slave, "/nonexistent");
    std::abort();
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // After restoring, the handler must still let the process die of the same signal, so that the
  // parent sees SIGABRT and not a normal exit.
  EXPECT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGABRT);
  EXPECT_TRUE(SameSettings(SettingsOf(slave), before));
  // The screen got its reset: scroll region (with the cursor saved around
  // it, so the line end lands below the last output), colours, cursor.
  char bytes[64] = {};
  const ssize_t got = read(master, bytes, sizeof bytes);
  // A failed read returns -1, which must not become a huge length. The literals are split after
  // \x1b because a hex escape would otherwise swallow the digits 7 and 8 that follow.
  EXPECT_EQ(std::string(bytes, got > 0 ? static_cast<std::size_t>(got) : 0),
            "\x1b"
            "7\x1b[r\x1b"
            "8\x1b[0m\x1b[?25h\x1b[0 q\r\n");
}

}  // namespace
}  // namespace tfion
