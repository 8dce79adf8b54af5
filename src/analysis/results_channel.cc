// Opening channel 1 and the date and time texts of the title line.
#include "analysis/results_channel.h"

#include <cerrno>
#include <cstdio>

#include "analysis/disk_channel.h"
#include "analysis/file_name.h"
#include "core/error_map.h"
#include "core/failure_code.h"
#include "platform/signals.h"
#include "state/session.h"

namespace tfion {
namespace {

// SCRN:: the screen, written as console output is (its width, its zones,
// its line end), through the console channel.
class ScreenDeviceChannel : public ResultsChannel {
 public:
  explicit ScreenDeviceChannel(OutputChannel& console) : console_(console) {}
  int Column() const override { return console_.Column(); }
  int Width() const override { return console_.Width(); }
  void PutChar(std::uint8_t ch) override { console_.PutChar(ch); }
  void LineEnd() override { console_.LineEnd(); }
  void Close() override {}

 private:
  OutputChannel& console_;
};

// CONS:: standard output with no line width and CR LF line ends, keeping
// its own column; when standard output is the screen the bytes go to the
// screen at the cursor.
class StandardOutputChannel : public ResultsChannel {
 public:
  explicit StandardOutputChannel(StandardOutput& out) : out_(out) {}
  int Column() const override { return column_; }
  int Width() const override { return 0; }
  void PutChar(std::uint8_t ch) override {
    out_.Put(ch);
    if (ch >= 0x20) ++column_;
  }
  void LineEnd() override {
    out_.LineEnd();
    column_ = 0;
  }
  void Close() override {}

 private:
  StandardOutput& out_;
  std::uint8_t column_ = 0;
};

}  // namespace

void ResultsChannelDeleter::operator()(ResultsChannel* channel) const { delete channel; }

void OpenResultsChannel(Session& session, std::string_view fileName) {
  const PreparedName name = PrepareFileName(fileName, session.files);
  if (name.target == NameTarget::kScreen) {
    session.results.reset(new ScreenDeviceChannel(session.console));
    return;
  }
  if (name.target == NameTarget::kStandardOutput) {
    session.results.reset(new StandardOutputChannel(session.standardOutput));
    return;
  }
  const HostPath host = FindOnHost(name, session.files);
  // The open may block for long (a FIFO waits for its reader): the terminal
  // shows the answer's line end and the hidden cursor first.
  Screen& screen = session.screen;
  screen.Refresh();
  int handle = -1;
  int error = host.exists ? session.files.OpenExisting(host.path, handle)
                          : session.files.Create(host.path, handle);
  // A name that is there but cannot be opened as it stands is a symbolic
  // link to nothing: it is created through the link, as a shell
  // redirection does.
  if (host.exists && error == ENOENT) error = session.files.Create(host.path, handle);
  if (error == EINTR) throw TerminationRequest{};
  if (error != 0) throw RunFailure{MapHostError(error, FileStep::kOpen)};
  session.results.reset(new DiskChannel(session.files, handle, [&screen] { screen.Refresh(); }));
}

namespace {

std::string TwoDigits(int value) {
  char text[4];
  std::snprintf(text, sizeof text, "%02d", value % 100);
  return text;
}

}  // namespace

std::string DateText(Clock& clock) {
  const LocalTime now = clock.Now();
  // "19" or "20" and the last two digits cover 1980 to 2099; a host clock
  // outside them shows its own century.
  return TwoDigits(now.month) + "-" + TwoDigits(now.day) + "-" + TwoDigits(now.year / 100 % 100) +
         TwoDigits(now.year);
}

std::string TimeText(Clock& clock) {
  const LocalTime now = clock.Now();
  int hour = now.hour;
  int minute = now.minute;
  int second = now.second;
  const bool lastHalfSecond = hour == 23 && minute == 59 && second == 59;
  if (now.hundredths >= 50 && !lastHalfSecond) {
    if (++second == 60) {
      second = 0;
      if (++minute == 60) {
        minute = 0;
        ++hour;
      }
    }
  }
  return TwoDigits(hour) + ":" + TwoDigits(minute) + ":" + TwoDigits(second);
}

}  // namespace tfion
