#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "projectiles/core/kind_registry.h"
#include "projectiles/shared/boss_state.h"

// What the aimed families' tests share: their kinds as the registry gives
// them, and the aimed heading worked out independently, in double.
namespace aimed {

inline constexpr double PiD = 3.14159265358979323846;

// A frame of 1/64 s: every speed of these kinds times it is exact in float,
// so straight-down flights can be checked to the bit.
inline constexpr float ExactFrame = 1.0f / 64.0f;

inline const kinds::Kind& Kind(const std::string& name) {
  const kinds::Kind* kind = kinds::FindKind(name);
  if (kind == nullptr) {
    ADD_FAILURE() << name << " is not registered";
    static const kinds::Kind none{};
    return none;
  }
  return *kind;
}

template <typename Record>
Record* Pool(const kinds::Kind& kind) {
  return static_cast<Record*>(kind.pool.address);
}

// A record's int field by name, whichever record type the kind keeps.
inline std::int32_t* IntField(const kinds::Kind& kind, int i, const char* name) {
  const registry::Field* field = registry::FindField(*kind.pool.record, name);
  if (field == nullptr) {
    ADD_FAILURE() << kind.name << " has no field " << name;
    static std::int32_t none = 0;
    return &none;
  }
  auto* record = static_cast<unsigned char*>(kind.pool.address) + static_cast<std::size_t>(i) * kind.pool.record->size;
  return reinterpret_cast<std::int32_t*>(record + field->offset);
}

// The kinds of one family, in its table's order.
inline std::vector<const kinds::Kind*> FamilyKinds(const std::string& family) {
  std::vector<const kinds::Kind*> found;
  for (const kinds::KindList* list = kinds::FirstKindList(); list != nullptr; list = list->next) {
    if (family != list->family) continue;
    for (int i = 0; i < list->count; ++i) found.push_back(&list->kinds[i]);
  }
  return found;
}

// The heading from the emitter to the aim point, turned by `degrees`: atan's
// branch, so anything to the left lies between pi/2 and 3pi/2, straight up
// is 3pi/2 and nothing is brought into one turn.
inline double AimedHeading(double x, double y, double targetX, double targetY, double degrees) {
  const double dx = targetX - x;
  const double dy = targetY - y;
  double heading;
  if (dx == 0.0) {
    heading = dy > 0.0 ? PiD / 2.0 : 3.0 * PiD / 2.0;
  } else {
    heading = std::atan2(dy, dx);
    if (heading < -PiD / 2.0) heading += 2.0 * PiD;
  }
  return heading + degrees * PiD / 180.0;
}

inline void PlaceBoss(BossRecord& boss, float x, float y) {
  boss.x = x;
  boss.y = y;
}

inline float Above(float v) { return std::nextafter(v, std::numeric_limits<float>::infinity()); }
inline float Below(float v) { return std::nextafter(v, -std::numeric_limits<float>::infinity()); }

}  // namespace aimed
