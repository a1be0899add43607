#pragma once

#include <cstddef>

#include "engine/state/registry.h"

// STATE_RECORD(Name, FIELDS) defines the record type Name from its field list
// and describes it to the registry, so a record's fields are written once.
// FIELDS is a macro that calls its argument once per field, in record order,
// as FIELD(type, name); comments inside it are block comments. See
// game/backgrounds/background_state.h for one.
//
// Every field is a 32-bit value and a record has no padding, so a pool is a
// plain array whose bytes can be compared and checksummed whole.
#define STATE_RECORD_MEMBER(type, name) type name;
#define STATE_RECORD_FIELD(type, name) \
  registry::Field{#name, registry::ValueTypeOf<type>(), static_cast<std::uint32_t>(offsetof(Self, name))},
#define STATE_RECORD_FIELD_SIZE(type, name) +sizeof(type)

#define STATE_RECORD(Name, FIELDS)                                                          \
  struct Name {                                                                             \
    FIELDS(STATE_RECORD_MEMBER)                                                             \
  };                                                                                        \
  static_assert(sizeof(Name) == 0 FIELDS(STATE_RECORD_FIELD_SIZE), #Name " has padding");   \
  inline const registry::RecordType& RecordTypeOf(const Name*) {                            \
    using Self = Name;                                                                      \
    static constexpr registry::Field fields[] = {FIELDS(STATE_RECORD_FIELD)};               \
    static constexpr registry::RecordType type{#Name, sizeof(Name), fields,                 \
                                               static_cast<int>(std::size(fields))};        \
    return type;                                                                            \
  }
