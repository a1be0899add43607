/*
 * Owns the sound tables that the loaders and players share, and opens and closes the sound device
 * around them. Init sets SoundAvailable only after the device opens and every buffer slot is
 * emptied. ResetTables puts every sound and buffer slot back to unused defaults. Release stops and
 * frees each buffer of a used sound, then closes the device and clears the flags that the sound
 * calls check first.
 */
#include "engine/ox_sound.h"
#include "platform/faults.h"
#include "platform/sound.h"

int SoundAvailable = 0;
int DirectSoundObject = 0;

int SoundBufferTable[SoundCount][SoundMixMax];
int SoundUsed[SoundCount];
int SoundMixCount[SoundCount];
int SoundCurrent[SoundCount];
int SoundPanSweepState[SoundCount];
int SoundBaseFrequency[SoundCount];
char SoundNames[SoundCount][SoundNameSize];
// Indexed as sound * SoundMixMax + mix buffer, one slot for each buffer of each sound.
int BufferFrequency[SoundBufferSlots];
int BufferVolume[SoundBufferSlots];
int BufferPan[SoundBufferSlots];
StreamRecord StreamTable[SoundCount];

namespace {

void ClearBufferTable() {
  for (auto& buffers : SoundBufferTable) {
    for (int& buffer : buffers) buffer = EmptySoundBuffer;
  }
}

}  // namespace

namespace oxSound {

// Without a device the game is silent and says nothing about it.
int Init() {
  DirectSoundObject = 0;
  if (plat::ShouldFail(plat::Fault::SoundDevice) || !plat::OpenSoundDevice()) {
    SoundAvailable = 0;
    return 0;
  }
  DirectSoundObject = 1;
  ClearBufferTable();
  SoundAvailable = 1;
  return 1;
}

void ResetTables() {
  ClearBufferTable();
  for (int sound = 0; sound < SoundCount; ++sound) {
    SoundUsed[sound] = 0;
    SoundMixCount[sound] = 1;
    SoundCurrent[sound] = 0;
    // -1 means Play leaves the settings alone; LoadObject sets 0 when mix is above one, so that a
    // Play with -2 resets the settings.
    SoundPanSweepState[sound] = -1;
    SoundBaseFrequency[sound] = 0;
    SoundNames[sound][0] = '\0';
    StreamTable[sound].streamFlag = 0;
  }
  for (int slot = 0; slot < SoundBufferSlots; ++slot) {
    BufferFrequency[slot] = 0;
    BufferVolume[slot] = 0;
    BufferPan[slot] = 0;
  }
}

// Nothing may reach a released buffer afterwards, so the sound switches
// itself off as it goes.
void Release() {
  if (SoundAvailable == 0) return;
  for (int sound = 0; sound < SoundCount; ++sound) {
    if (SoundUsed[sound] == 0) continue;
    for (int& buffer : SoundBufferTable[sound]) {
      if (buffer == EmptySoundBuffer) continue;
      plat::StopSoundBuffer(buffer);
      plat::ReleaseSoundBuffer(buffer);
      buffer = EmptySoundBuffer;
    }
  }
  if (DirectSoundObject != 0) plat::CloseSoundDevice();
  DirectSoundObject = 0;
  SoundAvailable = 0;
}

}  // namespace oxSound
