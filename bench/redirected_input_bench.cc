// The cost of each character of a redirected standard input, as the line
// editor takes it: one key at a time through the key-wait frame, with a
// redirected standard output to bring up to date before each wait as the
// program does, from a regular file and from a pipe that already holds the
// bytes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/fd_sink.h"
#include "platform/key_wait_frame.h"
#include "platform/stream_keyboard.h"

namespace tfion {
namespace {

constexpr int kBytes = 4096;  // fits in a pipe's buffer

void BM_RegularFileCharacter(benchmark::State& state) {
  char path[] = "/tmp/tfion-input-XXXXXX";
  const int fd = mkstemp(path);
  unlink(path);
  const std::string bytes(kBytes, '1');
  if (write(fd, bytes.data(), bytes.size()) != kBytes) state.SkipWithError("write");
  for (auto _ : state) {
    lseek(fd, 0, SEEK_SET);
    StreamKeyboard stream(fd);
    FdSink out(fd);  // never written: nothing is pending
    KeyWaitFrame keys(stream, [&] { out.Flush(); });
    for (int n = 0; n < kBytes; ++n) benchmark::DoNotOptimize(keys.WaitKey());
  }
  close(fd);
  state.SetItemsProcessed(state.iterations() * kBytes);
}
BENCHMARK(BM_RegularFileCharacter);

void BM_PipeCharacter(benchmark::State& state) {
  int ends[2];
  if (pipe(ends) != 0) state.SkipWithError("pipe");
  const std::string bytes(kBytes, '1');
  for (auto _ : state) {
    state.PauseTiming();
    if (write(ends[1], bytes.data(), bytes.size()) != kBytes) state.SkipWithError("write");
    StreamKeyboard stream(ends[0]);
    FdSink out(ends[1]);
    KeyWaitFrame keys(stream, [&] { out.Flush(); });
    state.ResumeTiming();
    for (int n = 0; n < kBytes; ++n) benchmark::DoNotOptimize(keys.WaitKey());
  }
  close(ends[0]);
  close(ends[1]);
  state.SetItemsProcessed(state.iterations() * kBytes);
}
BENCHMARK(BM_PipeCharacter);

}  // namespace
}  // namespace tfion
