#pragma once

#include <cstring>
#include <utility>
#include <vector>

#include "engine/state/registry.h"

// A copy of every registered value but the strings, so that a test can run
// the same step twice from the same state (the random generator included).
class StateSnapshot {
 public:
  StateSnapshot() {
    for (const registry::Area* area = registry::FirstArea(); area != nullptr; area = area->next) {
      for (int i = 0; i < area->entryCount; ++i) {
        const registry::Entry& entry = area->entries[i];
        if (entry.type == registry::ValueType::String) continue;
        const auto* at = static_cast<const unsigned char*>(entry.address);
        saved_.push_back({&entry, std::vector<unsigned char>(at, at + entry.size)});
      }
    }
  }

  void Restore() const {
    for (const auto& [entry, bytes] : saved_) std::memcpy(entry->address, bytes.data(), bytes.size());
  }

 private:
  std::vector<std::pair<const registry::Entry*, std::vector<unsigned char>>> saved_;
};
