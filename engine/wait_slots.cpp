#include <cstdint>

#include "engine/error_messages.h"
#include "engine/ox_system.h"
#include "platform/clock.h"


namespace oxSystem {

int SetWait(int slot, std::uint32_t milliseconds) {
  if (slot < 1 || slot > WaitSlotCount) {
    ShowError(err::OpSetWait, err::WaitSlotOutOfRange);
    return 0;
  }
  WaitTable[slot].deadline = plat::TimeMs() + milliseconds;
  WaitTable[slot].armed = 1;
  return 1;
}

int IsWaitOver(int slot) {
  if (slot < 1 || slot > WaitSlotCount) return 0;
  const WaitSlot& wait = WaitTable[slot];
  if (!wait.armed) return 0;
  // Compared as a signed distance so that a deadline on the far side of the
  // millisecond clock's wrap is still in the future.
  return static_cast<std::int32_t>(plat::TimeMs() - wait.deadline) >= 0 ? 1 : 0;
}

}  // namespace oxSystem
