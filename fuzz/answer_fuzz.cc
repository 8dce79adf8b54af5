// Fuzz target for typed answers: the number and text conversion on any line,
// and the line editor with the questions fed any keys on a model screen of
// several sizes and with every redirection, looking for crashes, hangs,
// sanitizer reports and broken invariants.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "console/answer_scan.h"
#include "console/ask_input.h"
#include "console/line_editor.h"
#include "console/questions.h"
#include "core/failure_code.h"
#include "platform/screen.h"
#include "support/fake_session.h"

namespace {

using namespace tfion;

void Check(bool condition) {
  if (!condition) std::abort();
}

void FuzzScans(std::string_view line) {
  const NumberScan number = ScanNumber(line);
  Check(number.end <= line.size());
  Check(number.failure.empty() || number.failure == kOverflowMessage ||
        number.failure == kTypeMismatchMessage);
  if (number.failure.empty()) Check(std::isfinite(number.value));
  const TextScan text = ScanText(line);
  Check(text.end <= line.size());
  Check(text.text.size() <= line.size());
}

// Each byte is the key of its character; 0xFF takes the next byte as one
// of the keys numbered outside the byte range.
void PushKeys(ScriptedKeyboard& keyboard, std::string_view bytes) {
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    const auto byte = static_cast<unsigned char>(bytes[n]);
    if (byte == 0xFF && n + 1 < bytes.size()) {
      const int count = kKeyOther - kKeyUp + 2;
      const int pick = static_cast<unsigned char>(bytes[++n]) % count;
      keyboard.Push(pick == count - 1 ? kKeyBreak : kKeyUp + pick);
    } else {
      keyboard.Push(byte);
    }
  }
}

void FuzzQuestions(std::uint8_t setup, std::string_view keys) {
  static constexpr int kColumns[] = {80, 40, 7, 1};
  static constexpr int kRows[] = {25, 3, 2, 25};
  tfion::testing::FakeSession fake({.stdoutRedirected = (setup & 0x10) != 0,
                                    .stdinRedirected = (setup & 0x20) != 0,
                                    .columns = kColumns[setup & 3],
                                    .rows = kRows[(setup >> 2) & 3]});
  PushKeys(fake.keyboard, keys);
  Session& session = fake.session;
  const Screen& screen = fake.screen;
  const InputRequest& request = (setup & 0x40) != 0 ? question::kFileName : question::kZ;
  try {
    // Every answer takes at least its Enter, so the keys run out in the end.
    for (;;) {
      const Answer answer = AskInput(session, request);
      Check(answer.text.size() <= kMaxAnswerLength);
      Check(std::isfinite(answer.number));
      Check(screen.CursorRow() < screen.TextRows());
    }
  } catch (const RunFailure& failure) {
    Check(failure.code == kInputPastEndOfFile);
  } catch (const StopRequest&) {
  }
  Check(screen.CursorRow() < screen.TextRows());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  FuzzScans(bytes);
  if (size > 0) FuzzQuestions(data[0], bytes.substr(1));
  return 0;
}
