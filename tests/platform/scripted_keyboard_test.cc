// The scripted keyboard: answers arrive as a redirected standard input
// delivers them, the source is asked only when no key is queued, and
// without a source the queue's end is the end of input.
#include "platform/scripted_keyboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tfion {
namespace {

std::string TakeLine(ScriptedKeyboard& keys) {
  std::string line;
  for (int key = keys.WaitKey(); key != '\n' && key != kKeyEndOfInput; key = keys.WaitKey()) {
    line.push_back(static_cast<char>(key));
  }
  return line;
}

TEST(ScriptedKeyboard, QueuedAnswersComeFirstThenTheSourceOneAnswerAtATime) {
  ScriptedKeyboard keys;
  keys.Answer("12.5");
  std::vector<std::string> asked;
  keys.SetSource([&] {
    asked.push_back("asked");
    return asked.size() == 1 ? std::string("0") : std::string("-1");
  });
  EXPECT_TRUE(keys.KeyWaiting());
  EXPECT_EQ(TakeLine(keys), "12.5\r");
  EXPECT_TRUE(asked.empty());
  EXPECT_FALSE(keys.KeyWaiting()) << "the source is asked only at a key wait";
  EXPECT_EQ(TakeLine(keys), "0\r");
  EXPECT_EQ(asked.size(), 1u);
  EXPECT_EQ(TakeLine(keys), "-1\r");
  EXPECT_EQ(asked.size(), 2u);
}

TEST(ScriptedKeyboard, WithoutASourceTheEndOfTheKeysIsTheEndOfInput) {
  ScriptedKeyboard keys({'a', kKeyBreak});
  keys.Push('b');
  EXPECT_EQ(keys.WaitKey(), 'a');
  keys.DiscardTypeAhead();
  EXPECT_EQ(keys.discards, 1);
  EXPECT_EQ(keys.WaitKey(), kKeyEndOfInput);
  EXPECT_EQ(keys.WaitKey(), kKeyEndOfInput);
}

}  // namespace
}  // namespace tfion
