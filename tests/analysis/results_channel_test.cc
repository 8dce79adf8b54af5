// The results channel: opening on a name, the 512-byte buffer and the
// pending truncation, the one-byte buffer of a device, CR LF and the column,
// the failures with the file closed first, and the date and time texts.
#include "analysis/results_channel.h"

#include <gtest/gtest.h>

#include <optional>

#include "analysis/disk_channel.h"
#include "analysis/results_file.h"
#include "core/failure_code.h"
#include "platform/signals.h"
#include "platform/terminal_renderer.h"
#include "support/failure_of.h"
#include "support/fake_session.h"

namespace tfion {
namespace {

using testing::FakeSession;

using testing::FailureOf;

// Sends the bytes one at a time through PutChar, so a test can place a buffer boundary at an exact
// count.
void PutBytes(OutputChannel& channel, std::size_t count, char ch = 'a') {
  for (std::size_t n = 0; n < count; ++n) channel.PutChar(static_cast<std::uint8_t>(ch));
}

// Each test gets a fresh session on an in-memory file system whose working directory is /work, so
// a typed res.txt appears in the log and the contents as /work/RES.TXT.
class ResultsChannelTest : public ::testing::Test {
 protected:
  // The returned reference is good only until CloseAllFiles, which leaves session.results null. A
  // test that goes on after a close has to open again.
  OutputChannel& Open(std::string_view name) {
    OpenResultsChannel(fake.session, name);
    return *fake.session.results;
  }
  // Returned by reference, so that a caller sees later entries too and the terminal sink below can
  // add its own between the file operations.
  std::vector<std::string>& Log() { return fake.files.log; }
  FakeSession fake;
};

TEST_F(ResultsChannelTest, WritesInBlocksOf512AndTheRestAtTheClose) {
  OutputChannel& file = Open("res.txt");
  PutBytes(file, 512);
  // A buffer that has just become full is not written yet: 512 bytes leave only the creation in
  // the log.
  EXPECT_EQ(Log(), (std::vector<std::string>{"create /work/RES.TXT"}));
  file.PutChar('b');  // the 513th byte writes the full buffer out first
  PutBytes(file, 600);
  CloseAllFiles(fake.session);
  // 512 + 1 + 600 = 1113 bytes go out as 512, 512 and 89. The truncation comes once, directly
  // before the first write.
  EXPECT_EQ(Log(), (std::vector<std::string>{"create /work/RES.TXT", "truncate /work/RES.TXT",
                                             "write /work/RES.TXT 512", "write /work/RES.TXT 512",
                                             "write /work/RES.TXT 89", "close /work/RES.TXT"}));
  EXPECT_EQ(fake.files.Contents("/work/RES.TXT"),
            std::string(512, 'a') + "b" + std::string(600, 'a'));
  EXPECT_EQ(fake.session.results, nullptr);
  CloseAllFiles(fake.session);  // nothing left to close
  EXPECT_EQ(Log().size(), 6u);
}

TEST_F(ResultsChannelTest, KeepsAnExistingFileUntilTheFirstWriteOutAndThenHoldsOnlyTheNew) {
  fake.files.AddFile("/work/RES.TXT", std::string(5000, 'o'));
  OutputChannel& file = Open("RES.txt");
  PutBytes(file, 512);
  // The buffer is full but still waiting, so all 5000 old bytes are there. The first 'n' then cuts
  // the file and writes the block, and the close adds the ten bytes, which makes 522.
  EXPECT_EQ(fake.files.Contents("/work/RES.TXT"), std::string(5000, 'o'));
  PutBytes(file, 10, 'n');
  CloseAllFiles(fake.session);
  EXPECT_EQ(fake.files.Contents("/work/RES.TXT"), std::string(512, 'a') + std::string(10, 'n'));
}

TEST_F(ResultsChannelTest, CutsAnExistingFileAtTheCloseWhenNothingWasWritten) {
  fake.files.AddFile("/work/RES.TXT", "old table");
  Open("res.txt");
  // With no byte written there was no write-out to carry the truncation, so the close has to do
  // it; otherwise the old table would survive an empty run.
  CloseAllFiles(fake.session);
  EXPECT_EQ(fake.files.Contents("/work/RES.TXT"), "");
}

TEST_F(ResultsChannelTest, GivesACharacterDeviceAOneByteBuffer) {
  fake.files.AddCharacterDevice("/dev/null");
  OutputChannel& device = Open("/dev/null");
  PutBytes(device, 3);
  CloseAllFiles(fake.session);
  // Each byte waits in the buffer until the next one pushes it out, and the close writes the
  // third. Three bytes therefore give three writes of one.
  EXPECT_EQ(Log(), (std::vector<std::string>{"open /dev/null", "truncate /dev/null",
                                             "write /dev/null 1", "write /dev/null 1",
                                             "write /dev/null 1", "close /dev/null"}));
}

TEST_F(ResultsChannelTest, EndsLinesWithCrLfAndCountsOnlyPrintableBytesInTheColumn) {
  OutputChannel& file = Open("res.txt");
  EXPECT_EQ(file.Width(), 0);
  PutBytes(file, 20);
  EXPECT_EQ(file.Column(), 20);
  // Control bytes reach the file but leave the column at 20, even the line feed. The byte 0xA3
  // counts as printable and moves it to 21; LineEnd is what sets it back to 0.
  file.PutChar(0x07);
  file.PutChar('\n');
  EXPECT_EQ(file.Column(), 20);
  file.PutChar(0xA3);
  EXPECT_EQ(file.Column(), 21);
  file.LineEnd();
  EXPECT_EQ(file.Column(), 0);
  PutBytes(file, 2);
  CloseAllFiles(fake.session);
  EXPECT_EQ(fake.files.Contents("/work/RES.TXT"), std::string(20, 'a') + "\x07\n\xA3\r\naa");
}

TEST_F(ResultsChannelTest, ClosesTheFileBeforeReportingAFullDiskAndKeepsWhatWasStored) {
  fake.files.diskSpace = 1000;
  OutputChannel& file = Open("res.txt");
  // The 513th byte writes 512 and leaves room for 488. The 1025th starts the second block, of
  // which only those 488 fit: the failure comes there, with 1000 bytes stored.
  EXPECT_EQ(FailureOf([&] { PutBytes(file, 1600); }), kDiskFull);
  EXPECT_EQ(fake.files.OpenHandles(), 0u);
  EXPECT_EQ(fake.files.Contents("/work/RES.TXT"), std::string(1000, 'a'));
  // The end of the program finds the channel closed already.
  EXPECT_EQ(FailureOf([&] { CloseAllFiles(fake.session); }), std::nullopt);
  // The last entry is still the close made by the failing write, so the second CloseAllFiles added
  // nothing to the log.
  EXPECT_EQ(Log().back(), "close /work/RES.TXT");
}

TEST_F(ResultsChannelTest, ReportsTheFinalWriteOutAndTheCloseWithTheChannelClosed) {
  struct Row {
    std::size_t diskSpace;
    int writeError;
    int closeError;
    int runError;
  };
  // A disk space of -1 cast to size_t is the largest value and stands for no limit. The first row
  // fails for lack of space, the next two in the write and the last two in the close itself.
  const Row rows[] = {
      {100, 0, 0, kDiskFull},
      {static_cast<std::size_t>(-1), EIO, 0, kDeviceIoError},
      {static_cast<std::size_t>(-1), EBADF, 0, kPathFileAccessError},
      {static_cast<std::size_t>(-1), 0, EIO, kDeviceIoError},
      {static_cast<std::size_t>(-1), 0, EDQUOT, kDiskFull},
  };
  for (const Row& row : rows) {
    FakeSession session;
    session.files.diskSpace = row.diskSpace;
    session.files.writeError = row.writeError;
    session.files.closeError = row.closeError;
    OpenResultsChannel(session.session, "res.txt");
    // 300 bytes stay within the 512-byte buffer, so nothing can fail before the close.
    PutBytes(*session.session.results, 300);
    EXPECT_EQ(FailureOf([&] { CloseAllFiles(session.session); }), row.runError);
    EXPECT_EQ(session.files.OpenHandles(), 0u);
    // The failed close must still count as done: closing once more finds no channel and reports no
    // second error.
    EXPECT_EQ(FailureOf([&] { CloseAllFiles(session.session); }), std::nullopt);
  }
}

TEST_F(ResultsChannelTest, AWriteThatGaveWayToAnEndingSignalEndsTheRunAndTheCloseGivesUpQuietly) {
  OutputChannel& file = Open("res.txt");
  PutBytes(file, 512);
  fake.files.writeError = EINTR;  // what the host's write says after SIGTERM on a full FIFO
  // The 513th byte forces the write-out, and EINTR there becomes a TerminationRequest instead of
  // one of the run-time errors.
  EXPECT_THROW(file.PutChar('b'), TerminationRequest);
  EXPECT_EQ(fake.files.OpenHandles(), 1u) << "left for the end to close";
  // The write error is still set, yet neither these bytes nor the close may raise anything: after
  // the interrupted write the channel no longer insists on its output, and the close only releases
  // the handle.
  PutBytes(file, 10);
  EXPECT_EQ(FailureOf([&] { CloseAllFiles(fake.session); }), std::nullopt);
  EXPECT_EQ(fake.files.OpenHandles(), 0u);
  EXPECT_EQ(Log().back(), "close /work/RES.TXT");
}

// Lines of 0 to 130 printable bytes with other bytes between them, every
// eighth line ending exactly at a block's end, written once with PutLine and
// once byte by byte: the same write-outs at the same bytes and at the same
// moments (a full block waits for the next byte), the same column after each
// line, the same failure.
struct LinesOutcome {
  std::string contents;
  std::vector<std::string> log;
  std::vector<int> columns;
  std::vector<std::size_t> writeOuts;  // the log's length after each line
  // Empty when the whole run, including the close, went through. After a failure the vectors above
  // end with the last step completed, so they also show where it happened.
  std::optional<int> failure;
  bool operator==(const LinesOutcome&) const = default;
};

// Writes the same byte sequence on either path: whole sends each line with PutLine, otherwise its
// bytes go singly, followed by an explicit CR and LF. The device flag selects the one-byte buffer
// in place of the 512-byte one.
LinesOutcome WriteLines(bool whole, bool device, std::size_t diskSpace) {
  FakeSession fake;
  fake.files.diskSpace = diskSpace;
  if (device) fake.files.AddCharacterDevice("/dev/tty9");
  const std::string path = device ? "/dev/tty9" : "/work/RES.TXT";
  OpenResultsChannel(fake.session, device ? "/dev/tty9" : "res.txt");
  OutputChannel& file = *fake.session.results;
  LinesOutcome outcome;
  outcome.failure = FailureOf([&] {
    file.PutChar('\x07');  // a control byte first: the column does not count it
    // Counts every byte sent so far, beginning with the control byte above; the block arithmetic
    // below is right only while this stays exact.
    std::size_t written = 1;
    for (std::size_t length = 0; length <= 130; ++length) {
      std::string line;
      // The values run from 0x20 to 0xFF, so a line never holds a control byte, and the start
      // moves with the length so that neighbouring lines differ.
      for (std::size_t n = 0; n < length; ++n)
        line += static_cast<char>(0x20 + (length + n) % 0xE0);
      if (whole) {
        file.PutLine(line);
      } else {
        for (const char ch : line) file.PutChar(static_cast<std::uint8_t>(ch));
        file.PutChar('\r');
        file.PutChar('\n');
      }
      outcome.columns.push_back(file.Column());
      // A log of equal content could still hide a write-out made too early or too late; its length
      // after each line ties every write-out to the line that caused it.
      outcome.writeOuts.push_back(fake.files.log.size());
      // Bytes that shift the next line against the block; every eighth line
      // is made to end exactly at the block's end.
      written += length + 2;
      std::size_t shift = length % 3;
      // The next line has length + 1 characters and CR LF, hence length + 3. After the empty line
      // written is 3, so shift = (1024 - 6) % 512 = 506 and written becomes 509; the next line's 3
      // bytes end at 512. The remainder is at most 511, so the unsigned subtraction cannot wrap.
      if (length % 8 == 0) shift = (2 * 512 - (written + length + 3) % 512) % 512;
      for (std::size_t n = 0; n < shift; ++n) file.PutChar('#');
      written += shift;
      outcome.columns.push_back(file.Column());
    }
    CloseAllFiles(fake.session);
  });
  // Guarded because the path need not exist as a file; contents then stays empty and the log
  // carries the comparison.
  if (fake.files.HasFile(path)) outcome.contents = fake.files.Contents(path);
  outcome.log = fake.files.log;
  return outcome;
}

TEST(DiskChannelLines, AWholeLineMakesTheSameWriteOutsAsItsBytesOneByOne) {
  for (const bool device : {false, true}) {
    // The limits lie just below, on and beyond block boundaries. The lines alone come to 8777
    // bytes, so each finite limit is reached before the end, which the check on failure below
    // relies on.
    for (const std::size_t space : {static_cast<std::size_t>(-1), std::size_t{0}, std::size_t{511},
                                    std::size_t{512}, std::size_t{1024}, std::size_t{3000}}) {
      const LinesOutcome bytes = WriteLines(false, device, space);
      EXPECT_EQ(WriteLines(true, device, space), bytes)
          << "device " << device << " space " << space;
      if (!device) {
        EXPECT_EQ(bytes.failure.has_value(), space != static_cast<std::size_t>(-1)) << space;
      }
    }
  }
}

TEST_F(ResultsChannelTest, AnOpenThatGaveWayToAnEndingSignalEndsTheRun) {
  struct InterruptedOpen : testing::FakeFileSystem {
    // Fails every creation as if a signal had interrupted it, without touching the handle
    // argument. The rest of the fake file system stays as it is.
    int Create(const std::string&, int&) override { return EINTR; }
  } files;
  Session session = fake.SessionWith(files);
  EXPECT_THROW(OpenResultsChannel(session, "fifo"), TerminationRequest);
  // The open was given up before a channel was installed, so there is nothing for a later
  // CloseAllFiles to close.
  EXPECT_EQ(session.results, nullptr);
}

// A sink for the terminal that notes each refresh in the file system's log,
// to show where the terminal was brought up to date.
struct LoggedTerminal : ByteSink {
  // Keeps a reference to the log, not a copy, so that drawing and file operations stand in one
  // list in the order they happened.
  explicit LoggedTerminal(std::vector<std::string>& fileLog) : log(fileLog) {}
  void Write(std::string_view) override { log.push_back("draw"); }
  std::vector<std::string>& log;
};

TEST_F(ResultsChannelTest, TheTerminalIsBroughtUpToDateBeforeTheOpenAndBeforeAWriteOut) {
  LoggedTerminal terminal(Log());
  TerminalRenderer renderer(terminal);
  fake.screen.SetRenderer(&renderer);
  fake.screen.Refresh();
  // Put changes the screen without drawing it. The open that follows has to do the drawing, which
  // is the second "draw", before the file is created.
  fake.screen.Put('a');  // an answer's echo not yet drawn
  OutputChannel& file = Open("res.txt");
  PutBytes(file, 600);
  fake.screen.Put('b');  // a failure report, say
  CloseAllFiles(fake.session);
  // No "draw" stands before the write of 512, because the screen had not changed since the open.
  // The 'b' makes the close draw once more before it writes the remaining 600 - 512 = 88 bytes.
  EXPECT_EQ(Log(),
            (std::vector<std::string>{"draw", "draw", "create /work/RES.TXT",
                                      "truncate /work/RES.TXT", "write /work/RES.TXT 512", "draw",
                                      "write /work/RES.TXT 88", "close /work/RES.TXT"}));
  // The renderer is a local of this test while the screen belongs to the fixture and outlives it,
  // so it must be detached before it is destroyed.
  fake.screen.SetRenderer(nullptr);
}

TEST_F(ResultsChannelTest, RefusesToOpenWithTheErrorOfTheHostCondition) {
  struct Row {
    std::string_view name;
    // Null when the files common to all rows are enough to cause the error. The lambdas capture
    // nothing, which is what lets them convert to this pointer.
    void (*setUp)(testing::FakeFileSystem&);
    int runError;
  };
  const Row rows[] = {
      {"nodir\\res.txt", nullptr, kPathNotFound},
      {"locked.txt", nullptr, kPathFileAccessError},
      {"sub", nullptr, kPathFileAccessError},
      {"res.txt", [](testing::FakeFileSystem& f) { f.readOnlyFileSystem = true; },
       kPermissionDenied},
      {"res.txt", [](testing::FakeFileSystem& f) { f.noFreeDescriptor = true; }, kTooManyFiles},
  };
  for (const Row& row : rows) {
    // A new session for each row, so that a switch set by one row, such as the read-only file
    // system, does not reach the next.
    FakeSession session;
    session.files.AddFile("/work/LOCKED.TXT", "x", /*readOnly=*/true);
    session.files.AddDirectory("/work/sub");
    if (row.setUp != nullptr) row.setUp(session.files);
    EXPECT_EQ(FailureOf([&] { OpenResultsChannel(session.session, row.name); }), row.runError)
        << row.name;
    EXPECT_EQ(session.session.results, nullptr);
    // A refused open must not have cut the file: the truncation waits for a write-out that never
    // comes.
    EXPECT_EQ(session.files.Contents("/work/LOCKED.TXT"), "x");
  }
}

TEST_F(ResultsChannelTest, WritesScrnLikeConsoleOutputAndConsToStandardOutput) {
  OutputChannel& screen = Open("SCRN:");
  // SCRN: reports the 80 columns of a screen, whereas CONS: below reports 0, as a disk file does.
  // Standard output is redirected here, so the text of both ends up in fake.out.
  EXPECT_EQ(screen.Width(), 80);
  screen.PutChar('s');
  screen.LineEnd();
  CloseAllFiles(fake.session);
  OutputChannel& console = Open("CONS:");
  EXPECT_EQ(console.Width(), 0);
  PutBytes(console, 3, 'c');
  EXPECT_EQ(console.Column(), 3);
  console.LineEnd();
  CloseAllFiles(fake.session);
  EXPECT_EQ(fake.out.text, "s\r\nccc\r\n");
  // Device names are not taken for file names: nothing was created on the file system.
  EXPECT_TRUE(fake.files.FilePaths().empty());
}

TEST_F(ResultsChannelTest, WritesConsToTheScreenWhenStandardOutputIsTheScreen) {
  FakeSession session({.stdoutRedirected = false});
  OpenResultsChannel(session.session, "cons:");
  PutBytes(*session.session.results, 2, 'c');
  session.session.results->LineEnd();
  // The blank after the two letters shows that the line end was carried out as a cursor movement,
  // to row 1, and left no character in the row.
  EXPECT_EQ(session.screen.RowText(0).substr(0, 3), "cc ");
  EXPECT_EQ(session.screen.CursorRow(), 1);
}

struct TimeRow {
  // The initialisers below give year, month, day, hour, minute, second and hundredths, in that
  // order.
  LocalTime time;
  std::string_view date;
  std::string_view timeText;
};

// From 50 hundredths on, the time moves up a second and the carry runs on: 9:05:59.99 gives
// 09:06:00 and 14:59:59.50 gives 15:00:00. At the end of a day there is no carry, so the time
// never turns to midnight beside the old date.
TEST(DateAndTimeTexts, RoundTheHundredthsIntoTheSecondsAndWriteTheFullYear) {
  const TimeRow rows[] = {
      {{2003, 3, 5, 14, 7, 33, 0}, "03-05-2003", "14:07:33"},
      {{2003, 3, 5, 14, 7, 33, 49}, "03-05-2003", "14:07:33"},
      {{2003, 3, 5, 14, 7, 33, 50}, "03-05-2003", "14:07:34"},
      {{2003, 3, 5, 14, 59, 59, 50}, "03-05-2003", "15:00:00"},
      {{1999, 12, 31, 9, 5, 59, 99}, "12-31-1999", "09:06:00"},
      {{1980, 1, 1, 0, 0, 0, 0}, "01-01-1980", "00:00:00"},
      {{2099, 11, 30, 23, 58, 59, 50}, "11-30-2099", "23:59:00"},
      // The last half second of a day holds the day's last second.
      {{2003, 3, 5, 23, 59, 59, 49}, "03-05-2003", "23:59:59"},
      {{2003, 3, 5, 23, 59, 59, 50}, "03-05-2003", "23:59:59"},
      {{2003, 3, 5, 23, 59, 59, 99}, "03-05-2003", "23:59:59"},
  };
  for (const TimeRow& row : rows) {
    // Both texts read the same fixed moment, so a row can check the date and the time as a pair.
    FixedClock clock(row.time);
    EXPECT_EQ(DateText(clock), row.date);
    EXPECT_EQ(TimeText(clock), row.timeText) << row.time.hour << ":" << row.time.minute << ":"
                                             << row.time.second << "." << row.time.hundredths;
  }
}

}  // namespace
}  // namespace tfion
