/*
 * Keeps the families' kind lists in one singly linked chain. Each list is pushed onto the chain's
 * front, so walks run from the last-registered family back to the first.
 */
#include "projectiles/core/kind_registry.h"

namespace kinds {

namespace {

// Constant-initialised, so the families can register in any order.
KindList* firstKindList = nullptr;

}  // namespace

void Register(KindList* list) {
  list->next = firstKindList;
  firstKindList = list;
}

const KindList* FirstKindList() { return firstKindList; }

const Kind* FindKind(std::string_view name) {
  for (const KindList* list = firstKindList; list != nullptr; list = list->next) {
    for (int i = 0; i < list->count; ++i) {
      // With a duplicate name, the kind in the most recently registered list is found.
      if (name == list->kinds[i].name) return &list->kinds[i];
    }
  }
  return nullptr;
}

int KindCount() {
  int count = 0;
  for (const KindList* list = firstKindList; list != nullptr; list = list->next) count += list->count;
  return count;
}

}  // namespace kinds
