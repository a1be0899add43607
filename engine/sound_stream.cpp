#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/error_messages.h"
#include "engine/ox_sound.h"
#include "engine/ox_system.h"
#include "platform/faults.h"
#include "platform/files.h"
#include "platform/sound.h"

namespace {

int StreamFailed(const char* message) {
  oxSystem::ShowError(err::OpResetStream, message);
  return 0;
}

}  // namespace

namespace oxSound {

// Refills buffer 0 of a streamed sound from its pack file. The platform's
// buffers take their samples when they are made, so the refill makes buffer 0
// anew with the same format and size and gives it back its settings. A refill
// never holds more than the buffer: a longer data size is cut to it, and what
// a short read leaves unfilled is silence.
int ResetStream(int sound) {
  if (SoundAvailable == 0) return 0;
  if (sound < 0 || sound >= SoundCount || SoundUsed[sound] == 0) return 0;
  StreamRecord& record = StreamTable[sound];

  plat::FileHandle* file = nullptr;
  if (!plat::ShouldFail(plat::Fault::FileOpen) && !record.packPath.empty()) file = plat::OpenFile(record.packPath);
  if (file == nullptr) return StreamFailed(err::NoPackFile);
  if (plat::ShouldFail(plat::Fault::FileSeek) || record.packOffset < 0 || !plat::SeekInFile(file, record.packOffset)) {
    plat::CloseFile(file);
    return StreamFailed(err::CannotStream);
  }

  const plat::PcmFormat& format = SoundFormat[sound];
  const std::uint32_t capacity = SoundDataSize[sound];
  const std::uint32_t wanted = std::min(static_cast<std::uint32_t>(std::max(record.dataSize, 0)), capacity);
  std::vector<std::uint8_t> block(capacity, format.bitsPerSample == 8 ? 0x80 : 0x00);
  plat::ReadFile(file, block.data(), wanted);
  record.filePosition = static_cast<int>(plat::TellFile(file));
  plat::CloseFile(file);

  record.bufferedBytes = record.dataSize;
  record.playedBytes = 0;
  record.bytesLeft = record.dataSize;
  record.refillBlock = -1;
  record.refillOffset = 0;
  record.endReached = 0;

  const int refilled = plat::CreateSoundBuffer(format, block.data(), capacity);
  if (refilled < 0) return 0;
  int& buffer = SoundBufferTable[sound][0];
  plat::StopSoundBuffer(buffer);
  plat::ReleaseSoundBuffer(buffer);
  buffer = refilled;
  plat::SetSoundFrequency(buffer, BufferFrequency[sound * SoundMixMax]);
  plat::SetSoundVolume(buffer, BufferVolume[sound * SoundMixMax]);
  plat::SetSoundPan(buffer, BufferPan[sound * SoundMixMax]);
  return 1;
}

}  // namespace oxSound
