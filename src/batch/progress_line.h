// The progress of a long job on standard error (the ions of a batch, the
// rows of a radial table): items done, the rate and the time left, redrawn
// in place on one terminal line. Nothing is drawn in the first half second,
// so a job that ends quickly prints nothing, and a caller whose standard
// error is not a terminal does not make one at all.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace tfion {

// "  1234/7260 ions  5210 ions/s  1.2 s left", `unit` naming the items (a
// short line, so it never wraps on a terminal of 50 columns or more).
std::string FormatProgress(std::size_t done, std::size_t total, double elapsedSeconds,
                           std::string_view unit = "ions");

// "0.4 s", "12 s", "3 min 05 s", "2 h 07 min".
std::string FormatDuration(double seconds);

class ProgressLine {
 public:
  using Write = std::function<void(std::string_view)>;
  using Now = std::function<double()>;  // seconds on a steady clock

  // `total` items, named `unit` on the line.
  ProgressLine(std::size_t total, Write write, Now now, std::string unit = "ions");
  // Redraws the line when it is due: from 0.5 s after the start, at most
  // ten times a second.
  void Update(std::size_t done);
  // Erases the line if one is shown (before other output on the same
  // terminal, and at the end).
  void Clear();

  static constexpr double kFirstDraw = 0.5;
  static constexpr double kRedrawEvery = 0.1;

 private:
  std::size_t total_;
  std::string unit_;
  Write write_;
  Now now_;
  double start_;
  double lastDraw_ = -1;
  bool shown_ = false;
};

}  // namespace tfion
