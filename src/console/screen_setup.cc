// Screen set-up (foundation version: colours and clearing only).
#include "console/screen_setup.h"

namespace tfion {

void SetUpScreen(Session& session) {
  session.screen.SetAttribute(kDialogueAttribute);
  session.screen.Clear();
  session.screen.SetCursorVisible(false);
}

}  // namespace tfion
