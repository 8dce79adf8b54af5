// The terminal's share of a typical session: the bytes the renderer writes
// against the characters of dialogue shown (prompts, answers and results,
// line ends not counted). Keys arrive one at a time, as typed, so that the
// screen is refreshed before each of them.
#include <benchmark/benchmark.h>

#include <string>

#include "console/screen_setup.h"
#include "platform/key_wait_frame.h"
#include "platform/terminal_renderer.h"
#include "run/run_program.h"
#include "support/fake_session.h"

namespace tfion {
namespace {

constexpr std::string_view kAnswers =
    "10\r9\r\r12.5\r12\r11\r11.5\r11.8\r11.7\r11.75\r-1\r5\r1\r2\r3\r0\rn\r";

// A keyboard on which no key is ever waiting in advance: a user typing.
class TypedKeys : public ScriptedKeyboard {
 public:
  TypedKeys() {
    for (char ch : kAnswers) Push(static_cast<unsigned char>(ch));
  }
  bool KeyWaiting() override { return false; }
};

struct CountingSink : ByteSink {
  void Write(std::string_view bytes) override {
    count += bytes.size();
    ++writes;
  }
  std::size_t count = 0;
  std::size_t writes = 0;
};

// The characters of dialogue: the same session with standard output
// redirected, its bytes without the CR LF line ends.
std::size_t DialogueCharacters() {
  testing::FakeSession fake;
  TypedKeys keys;
  Session session = fake.SessionWith(keys);
  RunProgram(session);
  std::size_t count = 0;
  for (char ch : fake.out.text) count += (ch != '\r' && ch != '\n') ? 1 : 0;
  return count;
}

void BM_TerminalBytesPerDialogueCharacter(benchmark::State& state) {
  const std::size_t characters = DialogueCharacters();
  std::size_t bytes = 0;
  std::size_t writes = 0;
  for (auto _ : state) {
    testing::FakeSession fake({.stdoutRedirected = false, .stdinRedirected = false});
    CountingSink terminal;
    TerminalRenderer renderer(terminal);
    fake.screen.SetRenderer(&renderer);
    TypedKeys typed;
    KeyWaitFrame keys(typed, nullptr);
    Session session = fake.SessionWith(keys);
    RunProgram(session);
    RestoreScreen(session);
    bytes = terminal.count;
    writes = terminal.writes;
  }
  state.counters["dialogue_chars"] = static_cast<double>(characters);
  state.counters["terminal_bytes"] = static_cast<double>(bytes);
  state.counters["writes"] = static_cast<double>(writes);
  state.counters["bytes_per_char"] =
      static_cast<double>(bytes) / static_cast<double>(characters == 0 ? 1 : characters);
}
BENCHMARK(BM_TerminalBytesPerDialogueCharacter);

}  // namespace
}  // namespace tfion
