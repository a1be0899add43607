#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

// The registry of the program's state: every global, record and pool that an
// area's state list declares (name, address, type, count, and each field of
// its record type), and the functions that tests and replay scripts may call
// by name. The state lists build it before main, so it names exactly what they
// declare; tests, the harness, replays and the inspector walk it instead of
// keeping lists of their own. Play never looks at it.
namespace registry {

// Char arrays hold text; String is a std::string.
enum class ValueType : std::uint8_t { Int32, UInt32, Int64, Float, Char, String, Record };

struct Field {
  const char* name;
  ValueType type;
  std::uint32_t offset;
};

struct RecordType {
  const char* name;
  std::uint32_t size;
  const Field* fields;
  int fieldCount;
};

struct Entry {
  const char* name;
  void* address;
  ValueType type;
  const RecordType* record;  // Record entries only
  int count;                 // 0: a single value; n: an array or pool of n
  std::uint32_t size;        // bytes of the whole entry
  void (*resetToStart)();    // gives it the value it has when the program starts
};

// A state list of one area and its entries.
struct Area {
  const char* name;
  const Entry* entries = nullptr;
  int entryCount = 0;
  Area* next = nullptr;
};

struct Function {
  const char* name;
  void (*call)();
};

struct FunctionList {
  const char* name;
  const Function* functions;
  int count;
  FunctionList* next = nullptr;
};

// Called by the static initialisers the lists generate; the order in which
// they run does not matter.
void Register(Area* area, const Entry* entries, int entryCount);
void Register(FunctionList* list);

const Area* FirstArea();
const FunctionList* FirstFunctionList();
const Entry* FindEntry(std::string_view name);
const Function* FindFunction(std::string_view name);
const Field* FindField(const RecordType& record, std::string_view name);

// Every value of the area, or every registered value, back to its start
// value, as in a new process.
void ResetToStart(const Area& area);
void ResetAllToStart();

// A 64-bit checksum of every registered value but the strings (which hold
// paths of the machine the program runs on). It does not depend on the order
// in which the lists were registered.
std::uint64_t Checksum();
// The same over one area's values; the areas' checksums add up to the whole.
std::uint64_t Checksum(const Area& area);

// The value type of a C++ type; records name their type through RecordTypeOf.
template <typename T>
constexpr ValueType ValueTypeOf() {
  if constexpr (std::is_same_v<T, std::int32_t>) {
    return ValueType::Int32;
  } else if constexpr (std::is_same_v<T, std::uint32_t>) {
    return ValueType::UInt32;
  } else if constexpr (std::is_same_v<T, std::int64_t>) {
    return ValueType::Int64;
  } else if constexpr (std::is_same_v<T, float>) {
    return ValueType::Float;
  } else if constexpr (std::is_same_v<T, char>) {
    return ValueType::Char;
  } else if constexpr (std::is_same_v<T, std::string>) {
    return ValueType::String;
  } else {
    return ValueType::Record;
  }
}

template <typename T>
const RecordType* RecordTypeFor() {
  if constexpr (ValueTypeOf<T>() == ValueType::Record) {
    return &RecordTypeOf(static_cast<const T*>(nullptr));
  } else {
    return nullptr;
  }
}

template <typename T>
struct ElementOf {
  using Type = T;
  static constexpr int count = 0;
};
template <typename T, std::size_t N>
struct ElementOf<T[N]> {
  using Type = T;
  static constexpr int count = static_cast<int>(N);
};

// The entry of one global, array or pool.
template <typename T>
Entry MakeEntry(const char* name, T& object, void (*resetToStart)()) {
  using Element = typename ElementOf<T>::Type;
  return {name,
          static_cast<void*>(&object),
          ValueTypeOf<Element>(),
          RecordTypeFor<Element>(),
          ElementOf<T>::count,
          static_cast<std::uint32_t>(sizeof(T)),
          resetToStart};
}

// The start of a value, an array or a pool that starts all zero.
template <auto& object>
void StartAtZero() {
  if constexpr (std::is_array_v<std::remove_reference_t<decltype(object)>>) {
    for (auto& element : object) element = {};
  } else {
    object = {};
  }
}

}  // namespace registry
