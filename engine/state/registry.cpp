/*
 * Keeps the registered state areas and callable lists as two linked lists; each Register call
 * pushes onto the front. Lookups, resets and checksums all walk these lists. A lookup compares
 * whole names and returns the first match, or null when nothing matches.
 */
#include "engine/state/registry.h"

#include <cstring>

namespace registry {

namespace {

// Constant-initialised, so registration works whatever order the static
// initialisers of the lists run in.
Area* firstArea = nullptr;
FunctionList* firstFunctionList = nullptr;

// The 64-bit FNV-1a offset basis and prime.
constexpr std::uint64_t FnvOffset = 14695981039346656037ull;
constexpr std::uint64_t FnvPrime = 1099511628211ull;

// Each byte is xored in and then multiplied; starting from a given hash lets a name and its bytes
// chain into one value.
std::uint64_t Fnv(std::uint64_t hash, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) {
    hash ^= bytes[i];
    hash *= FnvPrime;
  }
  return hash;
}

}  // namespace

// The entries are not copied: the area keeps the caller's array, which must outlive it.
void Register(Area* area, const Entry* entries, int entryCount) {
  area->entries = entries;
  area->entryCount = entryCount;
  area->next = firstArea;
  firstArea = area;
}

void Register(FunctionList* list) {
  list->next = firstFunctionList;
  firstFunctionList = list;
}

const Area* FirstArea() { return firstArea; }
const FunctionList* FirstFunctionList() { return firstFunctionList; }

// A name shared by two areas gives the entry of the area registered last.
const Entry* FindEntry(std::string_view name) {
  for (const Area* area = firstArea; area != nullptr; area = area->next) {
    for (int i = 0; i < area->entryCount; ++i) {
      if (name == area->entries[i].name) return &area->entries[i];
    }
  }
  return nullptr;
}

const Function* FindFunction(std::string_view name) {
  for (const FunctionList* list = firstFunctionList; list != nullptr; list = list->next) {
    for (int i = 0; i < list->count; ++i) {
      if (name == list->functions[i].name) return &list->functions[i];
    }
  }
  return nullptr;
}

const Field* FindField(const RecordType& record, std::string_view name) {
  for (int i = 0; i < record.fieldCount; ++i) {
    if (name == record.fields[i].name) return &record.fields[i];
  }
  return nullptr;
}

void ResetToStart(const Area& area) {
  for (int i = 0; i < area.entryCount; ++i) area.entries[i].resetToStart();
}

void ResetAllToStart() {
  for (const Area* area = firstArea; area != nullptr; area = area->next) ResetToStart(*area);
}

// Each entry's hash covers its name and bytes; the entries' hashes are added,
// so the sum does not depend on the order of the list of areas.
std::uint64_t Checksum(const Area& area) {
  std::uint64_t sum = 0;
  for (int i = 0; i < area.entryCount; ++i) {
    const Entry& entry = area.entries[i];
    // String entries are skipped, so their contents never affect a checksum.
    if (entry.type == ValueType::String) continue;
    const std::uint64_t hash = Fnv(FnvOffset, entry.name, std::strlen(entry.name));
    // The bytes continue the name's hash, so two entries with equal bytes but different names hash
    // differently.
    sum += Fnv(hash, entry.address, entry.size);
  }
  return sum;
}

// Unsigned addition wraps modulo 2^64, so adding the areas in any order gives the same total.
std::uint64_t Checksum() {
  std::uint64_t sum = 0;
  for (const Area* area = firstArea; area != nullptr; area = area->next) sum += Checksum(*area);
  return sum;
}

}  // namespace registry
