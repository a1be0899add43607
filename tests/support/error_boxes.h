#pragma once

#include <string>
#include <vector>

#include "engine/error_messages.h"
#include "platform/headless/headless.h"

// The engine's error boxes as the headless backend recorded them since its log
// was last cleared: "caption|operation : message".
inline std::vector<std::string> ErrorBoxes() {
  std::vector<std::string> texts;
  for (const headless::LogEntry& entry : headless::LogOf(headless::LogKind::MessageBox)) texts.emplace_back(entry.text);
  return texts;
}

// The same without the caption: "operation : message".
inline std::vector<std::string> ErrorTexts() {
  std::vector<std::string> texts;
  for (const std::string& box : ErrorBoxes()) texts.push_back(box.substr(box.find('|') + 1));
  return texts;
}

// What the box of a failing operation reads.
inline std::string ErrorBox(const char* operation, const char* message) {
  return std::string(err::ErrorCaption) + "|" + operation + " : " + message;
}
