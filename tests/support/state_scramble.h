#pragma once

#include <cstring>
#include <initializer_list>
#include <string_view>

#include "engine/state/registry.h"

// Fills the registered state with a junk byte, so that a field a reset
// forgets, or one it should not write, shows afterwards. Areas named in
// `keep` (and every string) are left as they are.
namespace scramble {

inline constexpr unsigned char Junk = 0x41;
inline constexpr int JunkInt = 0x41414141;
inline const float JunkFloat = [] {
  float f;
  std::memset(&f, Junk, sizeof f);
  return f;
}();

inline void ScrambleState(std::initializer_list<std::string_view> keep = {}) {
  for (const registry::Area* area = registry::FirstArea(); area != nullptr; area = area->next) {
    bool kept = false;
    for (std::string_view name : keep) kept = kept || name == area->name;
    if (kept) continue;
    for (int i = 0; i < area->entryCount; ++i) {
      const registry::Entry& entry = area->entries[i];
      if (entry.type != registry::ValueType::String) std::memset(entry.address, Junk, entry.size);
    }
  }
}

}  // namespace scramble
