// Screen set-up at the start of the run and the screen handed back at its
// end.
#include "console/screen_setup.h"

#include "platform/terminal_session.h"

namespace tfion {

std::string StartupNotice(const char* no87) {
  if (no87 == nullptr) return {};
  const std::string value(no87);
  const std::size_t first = value.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return value.substr(first) + "\r\n";
}

void SetUpScreen(Session& session) {
  Screen& screen = session.screen;
  // A terminal already shows a colour text screen: nothing to switch.
  screen.SetAttribute(kDialogueAttribute);
  // Every row, the legend row too (the legend starts hidden), blank in the
  // new colours; the cursor to the top left, where the banner begins.
  screen.Clear();
  screen.SetCursorVisible(false);
  screen.SetCursorShape(CursorShape::kUnderline);
  screen.Refresh();
}

void RestoreScreen(Session& session) {
  Screen& screen = session.screen;
  screen.FillRow(screen.LegendRow(), "");
  screen.SetCursorShape(CursorShape::kStartup);
  screen.SetCursorVisible(true);
  screen.Finish();
  RestoreTerminalSettings();
}

}  // namespace tfion
