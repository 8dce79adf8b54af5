// The results channel: channel 1, opened on the name the user typed. A disk
// file gathers its bytes in a 512-byte buffer (one byte on a character
// device), cuts the old contents at the first write-out and ends lines with
// CR LF; SCRN: and CONS: write to the console instead. Also the date and
// time texts of the file's title line.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "textout/output_channel.h"

namespace tfion {

struct Session;

class ResultsChannel : public OutputChannel {
 public:
  // Writes out what is gathered and closes; a refusal ends the run with its
  // run-time error, the channel being closed first. Closing twice does
  // nothing.
  virtual void Close() = 0;
};

// Opens channel 1 on the typed name into session.results, or ends the run
// with the error of a refused name or a refused open.
void OpenResultsChannel(Session& session, std::string_view fileName);

// "MM-DD-YYYY" from one reading of the clock.
std::string DateText(Clock& clock);
// "HH:MM:SS" from one reading of the clock, the hundredths rounding the
// seconds; the last half second of a day stays at "23:59:59".
std::string TimeText(Clock& clock);

}  // namespace tfion
