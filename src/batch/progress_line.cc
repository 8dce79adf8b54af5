// The progress line: carriage return, the text, erase to the end of the
// line (ECMA-48 EL), so a shorter text leaves no tail of the longer one.
#include "batch/progress_line.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace tfion {

std::string FormatDuration(double seconds) {
  char text[48];
  if (!(seconds >= 0) || seconds > 3.6e8) return "?";
  if (seconds < 10) {
    std::snprintf(text, sizeof text, "%.1f s", seconds);
  } else if (seconds < 60) {
    std::snprintf(text, sizeof text, "%.0f s", std::floor(seconds));
  } else if (seconds < 3600) {
    const auto whole = static_cast<long>(seconds);
    std::snprintf(text, sizeof text, "%ld min %02ld s", whole / 60, whole % 60);
  } else {
    const auto minutes = static_cast<long>(seconds / 60);
    std::snprintf(text, sizeof text, "%ld h %02ld min", minutes / 60, minutes % 60);
  }
  return text;
}

std::string FormatProgress(std::size_t done, std::size_t total, double elapsedSeconds,
                           std::string_view unit) {
  char text[128];
  const std::string name(unit.substr(0, 16));
  int length = std::snprintf(text, sizeof text, "  %zu/%zu %s", done, total, name.c_str());
  if (done > 0 && elapsedSeconds > 0) {
    const double rate = static_cast<double>(done) / elapsedSeconds;
    const double left = static_cast<double>(total - done) / rate;
    length += std::snprintf(text + length, sizeof text - static_cast<std::size_t>(length),
                            rate < 10 ? "  %.1f %s/s  %s left" : "  %.0f %s/s  %s left", rate,
                            name.c_str(), FormatDuration(left).c_str());
  }
  // snprintf counts what it would have written: a cut line ends at the buffer.
  const std::size_t kept = std::min(static_cast<std::size_t>(length), sizeof text - 1);
  return std::string(text, kept);
}

ProgressLine::ProgressLine(std::size_t total, Write write, Now now, std::string unit)
    : total_(total),
      unit_(std::move(unit)),
      write_(std::move(write)),
      now_(std::move(now)),
      start_(now_()) {}

void ProgressLine::Update(std::size_t done) {
  const double now = now_();
  const double elapsed = now - start_;
  if (elapsed < kFirstDraw || (shown_ && now - lastDraw_ < kRedrawEvery)) return;
  // Appended piece by piece: g++ 12 at -O3 reports a false -Wrestrict on
  // "literal" + std::string.
  std::string line = "\r";
  line += FormatProgress(done, total_, elapsed, unit_);
  line += "\x1b[K";
  write_(line);
  lastDraw_ = now;
  shown_ = true;
}

void ProgressLine::Clear() {
  if (!shown_) return;
  write_("\r\x1b[K");
  shown_ = false;
}

}  // namespace tfion
