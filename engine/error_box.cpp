/*
 * Joins the operation and the message with " : ", brings the desktop forward while the display is
 * open, beeps and shows the box. It returns 0, so callers can return its result as a failure.
 */
#include <string>

#include "engine/error_messages.h"
#include "engine/ox_draw.h"
#include "engine/ox_system.h"
#include "platform/display.h"
#include "platform/message_box.h"

namespace oxSystem {

void Beep() { plat::Beep(); }

int ShowError(const char* operation, const char* message) {
  std::string text = operation;
  text += " : ";
  text += message;
  // A full-screen display would hide the box.
  if (DirectDrawObject) plat::ShowDesktopSurface();
  Beep();
  plat::ShowMessageBox(err::ErrorCaption, text.c_str());
  return 0;
}

}  // namespace oxSystem
