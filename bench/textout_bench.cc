// Speed of the number texts: the free form, the results table's value field
// alone (through the general field and the table's own writer) and a whole
// five-value row through PrintFormatted, each beside the C library's "%.7e"
// conversion of the same values as the baseline to match.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "textout/formatted_field.h"
#include "textout/free_number.h"
#include "textout/table_field.h"

namespace {

// Magnitudes spread evenly over 1e-12 to 1e12, both signs, as a table holds.
const std::vector<float>& Values() {
  // Built once, on the first call, and then shared, so each benchmark formats the same numbers.
  // Callers fetch the reference before their timed loop, which keeps the generation out of the
  // measurement.
  static const std::vector<float> values = [] {
    // The fixed seed makes the sequence repeat from run to run, so timings stay comparable.
    std::mt19937 random(42);
    std::uniform_real_distribution<double> exponent(-12.0, 12.0);
    std::vector<float> result;
    // The count must remain a power of two: callers wrap their index with "& 4095", so that n =
    // 4096 reads element 0 again.
    for (int n = 0; n < 4096; ++n) {
      const double magnitude = std::pow(10.0, exponent(random));
      // Indices 0, 3, 6 and so on turn negative, about a third of the values.
      result.push_back(static_cast<float>((n % 3 == 0) ? -magnitude : magnitude));
    }
    return result;
  }();
  return values;
}

// A channel into a fixed buffer, emptied by the benchmark loop.
class BufferChannel : public tfion::OutputChannel {
 public:
  int Column() const override { return column_; }
  int Width() const override { return 0; }
  void PutChar(std::uint8_t ch) override {
    // Bytes gather from the last Clear onwards, and at most 256 may arrive before the next one.
    buffer_[used_++] = static_cast<char>(ch);
    ++column_;
  }
  void PutText(std::string_view text) override {
    for (char ch : text) buffer_[used_++] = ch;
    column_ += static_cast<int>(text.size());
  }
  // Stores two bytes but returns the column to 0, so used_ and column_ differ once a line has
  // ended.
  void LineEnd() override {
    buffer_[used_++] = '\r';
    buffer_[used_++] = '\n';
    column_ = 0;
  }
  void Clear() {
    used_ = 0;
    column_ = 0;
  }
  const char* Data() const { return buffer_; }

 private:
  char buffer_[256] = {};
  std::size_t used_ = 0;
  int column_ = 0;
};

void BM_FormatFreeNumber(benchmark::State& state) {
  const std::vector<float>& values = Values();
  std::size_t n = 0;
  for (auto _ : state) {
    // The result is a new string each time, so its construction is part of the figure;
    // BM_WriteFreeNumber fills a caller's buffer instead.
    std::string text = tfion::FormatFreeNumber(values[n++ & 4095]);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_FormatFreeNumber);

void BM_WriteFreeNumber(benchmark::State& state) {
  const std::vector<float>& values = Values();
  std::size_t n = 0;
  char text[tfion::kFreeNumberMaxLength];
  for (auto _ : state) {
    benchmark::DoNotOptimize(tfion::WriteFreeNumber(values[n++ & 4095], text));
    // Makes the compiler treat the characters in the buffer as read, so that storing them is not
    // dropped as dead work.
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_WriteFreeNumber);

void BM_SnprintfOneValue(benchmark::State& state) {
  const std::vector<float>& values = Values();
  std::size_t n = 0;
  char text[32];
  for (auto _ : state) {
    // The longest text here, such as "-1.2345678e+12", has 14 characters and fits easily.
    benchmark::DoNotOptimize(
        std::snprintf(text, sizeof text, "%.7e", static_cast<double>(values[n++ & 4095])));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SnprintfOneValue);

void BM_ExponentField(benchmark::State& state) {
  const std::vector<float>& values = Values();
  // Read once outside the loop, so only the writing of the field is timed.
  const tfion::FieldFormat format = tfion::ReadFieldFormat(" ###.##^^^^");
  std::size_t n = 0;
  char text[tfion::kFieldTextCapacity];
  for (auto _ : state) {
    benchmark::DoNotOptimize(tfion::WriteField(format, values[n++ & 4095], text));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ExponentField);

// The same field through the table's own writer, literal blank included.
void BM_TableValue(benchmark::State& state) {
  const std::vector<float>& values = Values();
  std::size_t n = 0;
  char text[tfion::kTableValueWidth + 8];
  for (auto _ : state) {
    benchmark::DoNotOptimize(tfion::WriteTableValue(values[n++ & 4095], text));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_TableValue);

void BM_PrintFormattedRow(benchmark::State& state) {
  const std::vector<float>& values = Values();
  BufferChannel channel;
  std::size_t n = 0;
  for (auto _ : state) {
    // Each row starts from an empty buffer; without this the rows would pile up past its end.
    channel.Clear();
    tfion::PrintFormatted(channel, " ###.##^^^^", std::span<const float>(&values[n & 4095], 5),
                          tfion::ItemSeparator::EndLine);
    n += 5;
    // Five values are read from n, so n must not pass 4091. It runs 0, 5, ..., 4090; the next step
    // gives 4095, which goes back to 0.
    if ((n & 4095) > 4090) n = 0;
    benchmark::DoNotOptimize(channel.Data());
  }
}
BENCHMARK(BM_PrintFormattedRow);

void BM_SnprintfRow(benchmark::State& state) {
  const std::vector<float>& values = Values();
  char text[256];
  std::size_t n = 0;
  for (auto _ : state) {
    const float* row = &values[n & 4095];
    benchmark::DoNotOptimize(std::snprintf(text, sizeof text, " %.7e %.7e %.7e %.7e %.7e\r\n",
                                           static_cast<double>(row[0]), static_cast<double>(row[1]),
                                           static_cast<double>(row[2]), static_cast<double>(row[3]),
                                           static_cast<double>(row[4])));
    // Steps exactly as BM_PrintFormattedRow does, so both format the same 819 rows in the same
    // order.
    n += 5;
    if ((n & 4095) > 4090) n = 0;
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SnprintfRow);

}  // namespace
