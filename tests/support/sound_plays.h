#pragma once

#include "engine/ox_sound.h"
#include "platform/headless/headless.h"

// How many plays of one sound the backend has logged since its log was cleared.
inline int PlaysOf(int sound) {
  if (sound < 0 || sound >= SoundCount) return 0;
  int plays = 0;
  for (const headless::LogEntry& entry : headless::LogOf(headless::LogKind::SoundPlay)) {
    for (int buffer : SoundBufferTable[sound]) {
      if (buffer != EmptySoundBuffer && entry.a == buffer) ++plays;
    }
  }
  return plays;
}
