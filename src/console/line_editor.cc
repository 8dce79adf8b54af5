// The line editor as a state machine fed decoded keys: the answer text, the
// cursor within it and the insert flag, changed by the key table; after
// every change the echo is rewritten from the first changed position.
#include "console/line_editor.h"

#include <algorithm>

#include "console/answer_echo.h"
#include "core/failure_code.h"
#include "platform/ascii.h"
#include "platform/key.h"
#include "state/step.h"

namespace tfion {
namespace {

// Keys that stand for a character of the answer: the printable codes and
// the control characters the editor takes as text.
bool IsCharacterKey(int key) {
  if (key >= 32 && key <= 255) return true;
  switch (key) {
    case 1:
    case 4:
    case 15:
    case 16:
    case 17:
    case 19:
    case 22:
    case 23:
    case 24:
    case 25:
    case 26:
      return true;
    default:
      return false;
  }
}

// Words, for the word moves, are runs of letters and digits.
bool IsWordCharacter(char ch) { return IsAsciiLetterOrDigit(ch); }

class LineEditor {
 public:
  explicit LineEditor(Session& session)
      : session_(session),
        screen_(session.screen),
        echoing_(!(session.stdinRedirected && session.standardOutput.Redirected())),
        echo_(session.screen) {}

  int WaitForKey();
  int TakeWaitingKey() { return session_.keyboard.WaitKey(); }
  bool KeyWaiting() { return session_.keyboard.KeyWaiting(); }
  void Type(std::string_view characters);
  // Acts on a key that is not a character; true when it ends the line.
  bool Act(int key);
  const std::string& Text() const { return text_; }

 private:
  void Changed(std::size_t from);
  void Moved();
  void MoveTo(std::size_t position) {
    cursor_ = position;
    Moved();
  }
  void Erase(std::size_t from, std::size_t count) {
    text_.erase(from, count);
    cursor_ = std::min(cursor_, text_.size());
    Changed(from);
  }
  void WordLeft();
  void WordRight();
  void ToggleLegend();
  void Refuse() { screen_.Beep(); }

  Session& session_;
  Screen& screen_;
  bool echoing_;  // false with both standard input and output redirected
  AnswerEcho echo_;
  std::string text_;
  std::size_t cursor_ = 0;
  bool insert_ = false;
};

int LineEditor::WaitForKey() {
  PollConsoleEvents(session_);
  if (session_.stopNoted) throw StopRequest{};
  if (echoing_) {
    screen_.SetCursorShape(insert_ ? CursorShape::kBlock : CursorShape::kUnderline);
    screen_.SetCursorVisible(true);
  }
  screen_.Refresh();
  const int key = session_.keyboard.WaitKey();
  if (echoing_) screen_.SetCursorVisible(false);
  return key;
}

void LineEditor::Changed(std::size_t from) {
  if (!echoing_) return;
  echo_.Draw(text_, from);
  echo_.Place(cursor_, text_.size());
}

void LineEditor::Moved() {
  if (echoing_) echo_.Place(cursor_, text_.size());
}

void LineEditor::Type(std::string_view characters) {
  const std::size_t count = characters.size();
  const std::size_t length =
      insert_ ? text_.size() + count : std::max(text_.size(), cursor_ + count);
  if (length > kMaxAnswerLength) {
    Refuse();
    return;
  }
  const std::size_t from = cursor_;
  if (insert_) {
    text_.insert(cursor_, characters);
  } else {
    text_.replace(cursor_, std::min(count, text_.size() - cursor_), characters);
  }
  cursor_ += count;
  Changed(from);
}

void LineEditor::WordLeft() {
  std::size_t position = cursor_;
  while (position > 0 && !IsWordCharacter(text_[position - 1])) --position;
  while (position > 0 && IsWordCharacter(text_[position - 1])) --position;
  MoveTo(position);
}

void LineEditor::WordRight() {
  std::size_t position = cursor_;
  while (position < text_.size() && IsWordCharacter(text_[position])) ++position;
  while (position < text_.size() && !IsWordCharacter(text_[position])) ++position;
  MoveTo(position);
}

// The legend row itself tells whether the legend is shown: the dialogue
// never writes there, so the flag lives on from question to question.
void LineEditor::ToggleLegend() {
  const int row = screen_.LegendRow();
  std::string legend = KeyLegendText();
  legend.resize(static_cast<std::size_t>(screen_.Columns()), ' ');
  screen_.FillRow(row, screen_.RowText(row) == legend ? "" : legend);
}

bool LineEditor::Act(int key) {
  switch (key) {
    case kKeyEnter:
      insert_ = false;
      return true;
    case kKeyEndOfInput:
      throw RunFailure{kInputPastEndOfFile};
    case kKeyBreak:
      throw StopRequest{};
    case kKeyCtrlC:
      if (echoing_) echo_.Place(text_.size(), text_.size());
      throw StopRequest{};
    case kKeyBackspace:
      if (cursor_ > 0) {
        --cursor_;
        Erase(cursor_, 1);
      } else if (!text_.empty()) {
        Erase(0, 1);
      }
      return false;
    case kKeyDelete:
      if (cursor_ < text_.size()) Erase(cursor_, 1);
      return false;
    case kKeyTab:
      Type(std::string(8 - cursor_ % 8, ' '));
      return false;
    case kKeyInsert:
    case kKeyCtrlR:
      insert_ = !insert_;
      return false;
    case kKeyCtrlT:
      ToggleLegend();
      return false;
    default:
      break;
  }
  if (key >= kKeyF1 && key <= kKeyF12) return false;
  // The moving and deleting keys switch insert mode off first; any other
  // key is refused and changes nothing.
  switch (key) {
    case kKeyLeft:
    case kKeyCtrlBracket:
      insert_ = false;
      if (cursor_ > 0) MoveTo(cursor_ - 1);
      return false;
    case kKeyRight:
    case kKeyCtrlBackslash:
      insert_ = false;
      if (cursor_ < text_.size()) {
        MoveTo(cursor_ + 1);
      } else if (text_.size() >= kMaxAnswerLength) {
        Refuse();
      } else {
        text_.push_back(' ');
        ++cursor_;
        Changed(cursor_ - 1);
      }
      return false;
    case kKeyCtrlLeft:
    case kKeyCtrlB:
      insert_ = false;
      WordLeft();
      return false;
    case kKeyCtrlRight:
    case kKeyCtrlF:
      insert_ = false;
      WordRight();
      return false;
    case kKeyHome:
    case kKeyCtrlK:
      insert_ = false;
      MoveTo(0);
      return false;
    case kKeyEnd:
    case kKeyCtrlN:
      insert_ = false;
      MoveTo(text_.size());
      return false;
    case kKeyCtrlEnd:
    case kKeyCtrlE:
      insert_ = false;
      if (cursor_ < text_.size()) Erase(cursor_, text_.size() - cursor_);
      return false;
    case kKeyEscape:
    case kKeyCtrlU:
      insert_ = false;
      cursor_ = 0;
      if (!text_.empty()) Erase(0, text_.size());
      Moved();
      return false;
    case kKeyLineFeed:
      insert_ = false;
      return false;
    default:
      Refuse();
      return false;
  }
}

}  // namespace

std::string KeyLegendText() {
  std::string legend;
  for (int key = 1; key <= 10; ++key) {
    std::string field = std::to_string(key);
    field.resize(8, ' ');
    legend += field;
  }
  return legend;
}

std::string ReadAnswerLine(Session& session) {
  LineEditor editor(session);
  int pending = kKeyNone;
  for (;;) {
    const int key = pending != kKeyNone ? pending : editor.WaitForKey();
    pending = kKeyNone;
    if (!IsCharacterKey(key)) {
      if (editor.Act(key)) return editor.Text();
      continue;
    }
    // Characters typed on the keyboard while further keys wait are inserted
    // as one group; the first other key is acted on after the group. A
    // redirected standard input always has its next byte waiting, and its
    // characters are taken one at a time.
    std::string group(1, static_cast<char>(key));
    while (!session.stdinRedirected && group.size() < kTypeAheadGroup && editor.KeyWaiting()) {
      const int next = editor.TakeWaitingKey();
      if (!IsCharacterKey(next)) {
        pending = next;
        break;
      }
      group.push_back(static_cast<char>(next));
    }
    editor.Type(group);
  }
}

}  // namespace tfion
