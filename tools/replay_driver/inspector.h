#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "engine/state/registry.h"

// Reads and writes the registered state by name, for replay scripts:
//   StageClock               a global
//   Boss1.HitPoints          a field of a record
//   KeyStateTable[3]         an element of an array
//   PlayerShotPoolB[4].y     a field of one record of a pool
//   PlayerShotPoolB.active   how many records of a pool are active
namespace inspector {

struct Target {
  const registry::Entry* entry = nullptr;
  int index = -1;                          // an element of an array or pool
  const registry::Field* field = nullptr;  // a field of a record
  bool countActive = false;
};

// False, with a message, when NAME names nothing.
bool Resolve(std::string_view name, Target* target, std::string* error);
// The value as JSON: a number, a string, an object (a record) or an array.
std::string Format(const Target& target);
// Writes one number (or a string's text) into a single value; false, with a
// message, for anything else.
bool Set(const Target& target, std::string_view text, std::string* error);

// How many records of a pool are in flight by their active flag; -1 when its
// records have none.
int ActiveRecords(const registry::Entry& entry);

// The registered areas sorted by name: an order that does not depend on how
// the program was linked.
std::vector<const registry::Area*> AreasByName();

// Every value the state checksum covers, one line each: area, name, index,
// field and value, '-' where a value has no index or no field
// ("Weapons PlayerShotPoolB 4 y 7", "Session StageClock - - 0.5"). Areas by
// name, each in its list's order, so that two runs' lines compare one by one.
void PrintValues(std::FILE* out);

// Every global, array, pool, record type, callable function and projectile
// kind, one per line.
void List(std::FILE* out);

}  // namespace inspector
