/*
 * Reads, writes and lists the registry's named state. Resolve turns a name into a Target, which
 * holds an entry, an optional element index and an optional field, or asks for a count of active
 * records. Format and Set then need that filled Target and reach the bytes at the entry's address
 * plus index times element size plus the field's offset. PrintValues and List walk the areas
 * sorted by name, so their output does not depend on link order; PrintValues writes the lines that
 * PrintChangedValues compares.
 */
#include "tools/replay_driver/inspector.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cinttypes>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "projectiles/core/kind_registry.h"

namespace inspector {

namespace {

using registry::Entry;
using registry::Field;
using registry::ValueType;

const char* TypeName(ValueType type) {
  switch (type) {
    case ValueType::Int32: return "int32";
    case ValueType::UInt32: return "uint32";
    case ValueType::Int64: return "int64";
    case ValueType::Float: return "float";
    case ValueType::Char: return "char";
    case ValueType::String: return "string";
    case ValueType::Record: return "record";
  }
  return "?";
}

// String and Record fall to the default of 4; a record's real size comes from ElementSize.
std::size_t SizeOf(ValueType type) {
  switch (type) {
    case ValueType::Int64: return 8;
    case ValueType::Char: return 1;
    default: return 4;
  }
}

std::size_t ElementSize(const Entry& entry) {
  return entry.type == ValueType::Record ? entry.record->size : SizeOf(entry.type);
}

// A negative index, meaning no element was named, maps to element 0, so a single global or record
// is read at the entry's own address.
unsigned char* ElementAddress(const Entry& entry, int index) {
  return static_cast<unsigned char*>(entry.address) + static_cast<std::size_t>(index < 0 ? 0 : index) * ElementSize(entry);
}

std::string FormatFloat(float value) {
  char text[32];
  // Nine significant digits read back as the same float, so 0.1f prints as 0.100000001.
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
  // JSON has no words for these.
  if (!std::isfinite(value)) return std::string("\"") + text + "\"";
  return text;
}

// The bytes are copied out with memcpy, so a field at any offset can be read. A char prints as its
// number, and strings and records give null.
std::string FormatScalar(ValueType type, const unsigned char* at) {
  switch (type) {
    case ValueType::Int32: {
      std::int32_t v;
      std::memcpy(&v, at, sizeof v);
      return std::to_string(v);
    }
    case ValueType::UInt32: {
      std::uint32_t v;
      std::memcpy(&v, at, sizeof v);
      return std::to_string(v);
    }
    case ValueType::Int64: {
      std::int64_t v;
      std::memcpy(&v, at, sizeof v);
      return std::to_string(v);
    }
    case ValueType::Float: {
      float v;
      std::memcpy(&v, at, sizeof v);
      return FormatFloat(v);
    }
    case ValueType::Char: return std::to_string(static_cast<int>(*reinterpret_cast<const char*>(at)));
    default: return "null";
  }
}

std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
      continue;
    }
    out += c;
  }
  return out + "\"";
}

std::string FormatRecord(const registry::RecordType& record, const unsigned char* at) {
  std::string out = "{";
  for (int i = 0; i < record.fieldCount; ++i) {
    const Field& field = record.fields[i];
    if (i > 0) out += ',';
    out += Quoted(field.name) + ":" + FormatScalar(field.type, at + field.offset);
  }
  return out + "}";
}

std::string FormatElement(const Entry& entry, const unsigned char* at) {
  if (entry.type == ValueType::Record) return FormatRecord(*entry.record, at);
  if (entry.type == ValueType::String) return Quoted(*reinterpret_cast<const std::string*>(at));
  return FormatScalar(entry.type, at);
}

// The field that says whether a record is in flight, whatever its case.
const Field* ActiveField(const registry::RecordType& record) {
  // Matches 'active' or 'Active' only: the first letter ignores case, but the rest must be exactly
  // 'ctive'. The first such field wins.
  for (int i = 0; i < record.fieldCount; ++i) {
    const char* name = record.fields[i].name;
    if (std::strlen(name) == 6 && std::tolower(static_cast<unsigned char>(name[0])) == 'a' &&
        std::strcmp(name + 1, "ctive") == 0) {
      return &record.fields[i];
    }
  }
  return nullptr;
}

template <typename T>
bool ParseNumber(std::string_view text, T* value) {
  const char* end = text.data() + text.size();
  // from_chars takes no leading '+' or whitespace and fails on empty text or a value out of T's
  // range; the whole text must be used, so '3x' fails.
  auto [ptr, ec] = std::from_chars(text.data(), end, *value);
  return ec == std::errc() && ptr == end;
}

bool ParseFloat(std::string_view text, float* value) {
  // The copy supplies the terminator strtof needs. strtof accepts leading spaces, 'inf' and 'nan',
  // but any trailing character fails.
  std::string copy(text);
  char* end = nullptr;
  *value = std::strtof(copy.c_str(), &end);
  return !copy.empty() && end != nullptr && *end == '\0';
}

// Nothing is written when the text does not parse. A char must be a number from -128 to 127, and
// strings and records are refused.
bool WriteScalar(ValueType type, unsigned char* at, std::string_view text) {
  switch (type) {
    case ValueType::Int32: {
      std::int32_t v;
      if (!ParseNumber(text, &v)) return false;
      std::memcpy(at, &v, sizeof v);
      return true;
    }
    case ValueType::UInt32: {
      std::uint32_t v;
      if (!ParseNumber(text, &v)) return false;
      std::memcpy(at, &v, sizeof v);
      return true;
    }
    case ValueType::Int64: {
      std::int64_t v;
      if (!ParseNumber(text, &v)) return false;
      std::memcpy(at, &v, sizeof v);
      return true;
    }
    case ValueType::Float: {
      float v;
      if (!ParseFloat(text, &v)) return false;
      std::memcpy(at, &v, sizeof v);
      return true;
    }
    case ValueType::Char: {
      int v;
      if (!ParseNumber(text, &v) || v < -128 || v > 127) return false;
      *reinterpret_cast<char*>(at) = static_cast<char>(v);
      return true;
    }
    default: return false;
  }
}

}  // namespace

bool Resolve(std::string_view name, Target* target, std::string* error) {
  *target = Target();
  // The base name runs to the first '[' or '.', so 'PlayerShotPoolB[4].y' gives base
  // 'PlayerShotPoolB', then index 4, then field 'y'.
  const std::size_t end = name.find_first_of("[.");
  const std::string_view base = name.substr(0, end);
  const Entry* entry = registry::FindEntry(base);
  if (entry == nullptr) {
    *error = "no global, record or pool is called '" + std::string(base) + "'";
    return false;
  }
  target->entry = entry;
  std::string_view rest = end == std::string_view::npos ? std::string_view() : name.substr(end);

  if (!rest.empty() && rest[0] == '[') {
    const std::size_t close = rest.find(']');
    int index = -1;
    // Empty brackets or a missing ']' fail here; '-1' parses but is then refused by the range
    // check.
    if (close == std::string_view::npos || !ParseNumber(rest.substr(1, close - 1), &index)) {
      *error = "'" + std::string(name) + "': an index is a number in brackets";
      return false;
    }
    if (entry->count == 0) {
      *error = "'" + std::string(base) + "' is not an array";
      return false;
    }
    if (index < 0 || index >= entry->count) {
      *error = "'" + std::string(name) + "': " + std::string(base) + " has " + std::to_string(entry->count) +
               " elements";
      return false;
    }
    target->index = index;
    rest = rest.substr(close + 1);
  }

  if (rest.empty()) return true;
  // Whatever follows the name or its brackets must be a field of a record, so 'KeyStateTable[3]x'
  // fails here.
  if (rest[0] != '.' || entry->type != ValueType::Record) {
    *error = "'" + std::string(name) + "': only records have fields";
    return false;
  }
  const std::string_view field = rest.substr(1);
  // '.active' on a whole pool counts its active records instead of naming a field; with an index,
  // as in 'Pool[2].active', it is an ordinary field.
  if (field == "active" && entry->count > 0 && target->index < 0) {
    if (ActiveField(*entry->record) == nullptr) {
      *error = "'" + std::string(base) + "': a " + entry->record->name + " has no active flag";
      return false;
    }
    target->countActive = true;
    return true;
  }
  if (entry->count > 0 && target->index < 0) {
    *error = "'" + std::string(name) + "': name a record of the pool, as " + std::string(base) + "[0]." +
             std::string(field);
    return false;
  }
  target->field = registry::FindField(*entry->record, field);
  if (target->field == nullptr) {
    *error = "'" + std::string(name) + "': a " + entry->record->name + " has no field '" + std::string(field) + "'";
    return false;
  }
  return true;
}

// Reads the flag as a 32-bit integer in each element and counts the nonzero ones; a record with
// count 0 gives 0.
int ActiveRecords(const Entry& entry) {
  if (entry.type != ValueType::Record) return -1;
  const Field* active = ActiveField(*entry.record);
  if (active == nullptr) return -1;
  int count = 0;
  for (int i = 0; i < entry.count; ++i) {
    std::int32_t flag;
    std::memcpy(&flag, ElementAddress(entry, i) + active->offset, sizeof flag);
    if (flag != 0) ++count;
  }
  return count;
}

// Cases run from the narrowest: an active count, then one field (of element 0 when no index was
// given), then one element or non-array value, then a char array as text, and last the whole
// array.
std::string Format(const Target& target) {
  const Entry& entry = *target.entry;
  if (target.countActive) return std::to_string(ActiveRecords(entry));
  if (target.field != nullptr) {
    return FormatScalar(target.field->type, ElementAddress(entry, target.index) + target.field->offset);
  }
  if (target.index >= 0 || entry.count == 0) return FormatElement(entry, ElementAddress(entry, target.index));
  if (entry.type == ValueType::Char) {
    const char* text = static_cast<const char*>(entry.address);
    // The text stops at the first zero byte or after count characters.
    return Quoted(std::string(text, strnlen(text, static_cast<std::size_t>(entry.count))));
  }
  std::string out = "[";
  for (int i = 0; i < entry.count; ++i) {
    if (i > 0) out += ',';
    out += FormatElement(entry, ElementAddress(entry, i));
  }
  return out + "]";
}

bool Set(const Target& target, std::string_view text, std::string* error) {
  const Entry& entry = *target.entry;
  // Only one scalar can be set: a field, or an element or the value of an entry that is not a
  // record. Whole records, whole arrays, char arrays and active counts are refused.
  const bool single = target.field != nullptr || (entry.type != ValueType::Record && (target.index >= 0 || entry.count == 0));
  if (target.countActive || !single) {
    *error = "only a single value can be set: name a field or an element";
    return false;
  }
  if (entry.type == ValueType::String) {
    *reinterpret_cast<std::string*>(entry.address) = std::string(text);
    return true;
  }
  const ValueType type = target.field != nullptr ? target.field->type : entry.type;
  // Setting 'Boss1.HitPoints' to '12' stores 12, as the field's type, at that field's offset from
  // Boss1's address.
  unsigned char* at = ElementAddress(entry, target.index) + (target.field != nullptr ? target.field->offset : 0);
  if (!WriteScalar(type, at, text)) {
    *error = "'" + std::string(text) + "' is not a " + TypeName(type);
    return false;
  }
  return true;
}

std::vector<const registry::Area*> AreasByName() {
  std::vector<const registry::Area*> areas;
  for (const registry::Area* area = registry::FirstArea(); area != nullptr; area = area->next) areas.push_back(area);
  std::sort(areas.begin(), areas.end(), [](auto* a, auto* b) { return std::strcmp(a->name, b->name) < 0; });
  return areas;
}

// Every part before the last space locates the value, which is how PrintChangedValues splits these
// lines; string entries are left out.
void PrintValues(std::FILE* out) {
  for (const registry::Area* area : AreasByName()) {
    for (int i = 0; i < area->entryCount; ++i) {
      const Entry& entry = area->entries[i];
      if (entry.type == ValueType::String) continue;
      // A value with no elements starts at index -1 and prints '-' as its index; an array or pool
      // prints one index per element.
      for (int index = entry.count == 0 ? -1 : 0; index < entry.count; ++index) {
        const std::string where = std::string(area->name) + " " + entry.name + " " +
                                  (index < 0 ? std::string("-") : std::to_string(index));
        const unsigned char* at = ElementAddress(entry, index);
        // A non-record value prints '-' as its field; each record element prints one line per
        // field.
        if (entry.type != ValueType::Record) {
          std::fprintf(out, "%s - %s\n", where.c_str(), FormatScalar(entry.type, at).c_str());
          continue;
        }
        for (int f = 0; f < entry.record->fieldCount; ++f) {
          const Field& field = entry.record->fields[f];
          std::fprintf(out, "%s %s %s\n", where.c_str(), field.name, FormatScalar(field.type, at + field.offset).c_str());
        }
      }
    }
  }
}

void List(std::FILE* out) {
  const std::vector<const registry::Area*> areas = AreasByName();
  for (const registry::Area* area : areas) {
    for (int i = 0; i < area->entryCount; ++i) {
      const Entry& e = area->entries[i];
      const char* type = e.type == ValueType::Record ? e.record->name : TypeName(e.type);
      // A count of zero marks a single value, a record or a global; with a count, the entry is a
      // pool or an array.
      const char* kind = e.count == 0 ? (e.type == ValueType::Record ? "record" : "global")
                                      : (e.type == ValueType::Record ? "pool" : "array");
      if (e.count == 0) {
        std::fprintf(out, "%-8s %-32s %s", kind, e.name, type);
      } else {
        std::fprintf(out, "%-8s %-32s %s[%d]", kind, e.name, type, e.count);
      }
      std::fprintf(out, "  (%s)\n", area->name);
    }
  }
  std::vector<const registry::RecordType*> records;
  for (const registry::Area* area : areas) {
    for (int i = 0; i < area->entryCount; ++i) {
      const registry::RecordType* record = area->entries[i].record;
      // Several entries can share a record type, so each type pointer is listed once.
      if (record != nullptr && std::find(records.begin(), records.end(), record) == records.end()) {
        records.push_back(record);
      }
    }
  }
  std::sort(records.begin(), records.end(), [](auto* a, auto* b) { return std::strcmp(a->name, b->name) < 0; });
  for (const registry::RecordType* record : records) {
    std::fprintf(out, "%-8s %-32s", "type", record->name);
    for (int i = 0; i < record->fieldCount; ++i) {
      std::fprintf(out, " %s:%s", record->fields[i].name, TypeName(record->fields[i].type));
    }
    std::fprintf(out, "\n");
  }
  std::vector<const registry::Function*> functions;
  for (const registry::FunctionList* list = registry::FirstFunctionList(); list != nullptr; list = list->next) {
    for (int i = 0; i < list->count; ++i) functions.push_back(&list->functions[i]);
  }
  std::sort(functions.begin(), functions.end(), [](auto* a, auto* b) { return std::strcmp(a->name, b->name) < 0; });
  for (const registry::Function* f : functions) std::fprintf(out, "%-8s %s\n", "function", f->name);

  std::vector<const kinds::KindList*> families;
  for (const kinds::KindList* list = kinds::FirstKindList(); list != nullptr; list = list->next) families.push_back(list);
  // Families are sorted by family name, but the kinds within a family keep their list's order.
  std::sort(families.begin(), families.end(), [](auto* a, auto* b) { return std::strcmp(a->family, b->family) < 0; });
  for (const kinds::KindList* family : families) {
    for (int i = 0; i < family->count; ++i) {
      const kinds::Kind& k = family->kinds[i];
      std::fprintf(out, "%-8s %-16s %s stage %d  %s %s[%d]", "kind", k.name, k.family, k.stage, k.pool.name,
                   k.pool.record->name, k.pool.count);
      if (k.clock.address != nullptr) std::fprintf(out, "  %s", k.clock.name);
      std::fprintf(out, " ");
      // The function names are built from the kind's name: Spawn only when a spawn function is
      // set, Arm with its parameter text when either arm form is set, and Move and Draw always.
      if (k.spawn != nullptr) std::fprintf(out, " Spawn%s", k.name);
      if (k.arm.withOne != nullptr || k.arm.withTwo != nullptr) std::fprintf(out, " Arm%s(%s)", k.name, k.arm.parameters);
      std::fprintf(out, " Move%s Draw%s\n", k.name, k.name);
    }
  }
}

}  // namespace inspector
