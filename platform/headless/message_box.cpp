#include <string>

#include "platform/headless/headless.h"
#include "platform/headless/headless_internal.h"
#include "platform/message_box.h"

namespace plat {

// Never blocks: the box is only recorded, as "caption|text".
void ShowMessageBox(const char* caption, const char* text) {
  std::string entry = caption != nullptr ? caption : "";
  entry += '|';
  entry += text != nullptr ? text : "";
  headless::internal::AddLog(headless::LogKind::MessageBox, 0, 0, entry);
}

void Beep() { headless::internal::AddLog(headless::LogKind::Beep); }

}  // namespace plat
