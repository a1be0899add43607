#include "platform/sdl/sound_conversion.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <numeric>

namespace {

// The converter gets the samples a piece at a time, each about this many of
// the device's frames, so that what it holds while converting stays small at
// any rate.
constexpr std::uint64_t PieceDeviceFrames = 2048;

// SDL 2.26's stream resamples each piece it is given on its own. It holds
// back the last frames of what it has been given, for its resampler to see
// past the piece's end, until more come: 512 when it raises the rate,
// 512 × rate / device rate rounded up when it lowers it (1,115 at 96 kHz,
// 2,322 at 200 kHz), none at the device's own rate. Of the frames before those
// it makes the whole output frames, rounded down, counting their positions
// afresh from the first: a piece whose frames make part of an output frame
// loses it, and moves the next piece's output by it. A piece smaller than what
// it holds back is not resampled at once but collected, and resampled in runs
// of that length.
std::uint64_t HeldBackFrames(std::uint64_t rate, std::uint64_t deviceRate) {
  if (rate == deviceRate) return 0;
  constexpr std::uint64_t heldWhenRaising = 512;
  return rate < deviceRate ? heldWhenRaising : (heldWhenRaising * rate + deviceRate - 1) / deviceRate;
}

// A run of rate / gcd(rate, device rate) frames makes a whole number of output
// frames, so a piece whose resampled part is whole runs ends exactly on an
// output frame, and the next piece's positions carry on where one conversion
// of the whole sound would have them: no frame is lost and none is moved. The
// first piece is what the stream holds back and whole runs, every later one
// whole runs, none smaller than what is held back. At the common rates a
// piece is about PieceDeviceFrames (2,240 frames at 48 kHz, 4,480 at 96 kHz);
// where a run or what is held back is longer, it is one run (44,099 frames at
// 44,099 Hz) or 512 frames (5 s at 100 Hz), and the stream's working memory
// still stays within a few megabytes.
struct Pieces {
  std::uint64_t first;
  std::uint64_t later;
};

Pieces PiecesFor(int rate, int deviceRate) {
  const auto from = static_cast<std::uint64_t>(rate);
  const auto to = static_cast<std::uint64_t>(deviceRate);
  const std::uint64_t run = from / std::gcd(from, to);
  const std::uint64_t heldBack = HeldBackFrames(from, to);
  const std::uint64_t wanted = std::max(PieceDeviceFrames * from / to, heldBack);
  const std::uint64_t later = std::max<std::uint64_t>(1, (wanted + run - 1) / run) * run;
  return Pieces{heldBack + later, later};
}

}  // namespace

namespace sdlb {

// The block is the only memory taken in proportion to the sound: the stream
// converts a piece at a time into it, so its own working memory stays a few
// pieces whatever the sound's length.
Uint8* ConvertSoundToDevice(const plat::PcmFormat& format, const std::uint8_t* samples, std::uint32_t size,
                            const DeviceAudio& device, std::uint64_t kept) {
  const SDL_AudioFormat source = format.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
  SDL_AudioStream* stream = SDL_NewAudioStream(source, static_cast<Uint8>(format.channels), format.samplesPerSecond,
                                               device.format, static_cast<Uint8>(device.channels), device.rate);
  if (stream == nullptr) return nullptr;
  Uint8* converted = static_cast<Uint8*>(SDL_malloc(static_cast<std::size_t>(kept)));
  if (converted == nullptr) {
    SDL_FreeAudioStream(stream);
    return nullptr;
  }
  // Only whole sample frames are played.
  const std::uint64_t frameBytes = static_cast<std::uint64_t>(format.blockAlign);
  const std::uint64_t frames = size / frameBytes;
  const Pieces pieces = PiecesFor(format.samplesPerSecond, device.rate);
  // SDL 2.26's flush pushes out only frames collected from small pieces: what
  // the stream holds back after a piece it resampled at once stays there.
  // Pieces therefore carry on past the sound's end with silence, which gives
  // everything out as a longer sound would; a stream that still owes frames
  // after what it holds back and two more pieces has failed.
  const std::uint64_t lastFrame = frames + pieces.first + pieces.later;
  const int silence = format.bitsPerSample == 8 ? 0x80 : 0;
  // The pieces that reach past the sound's end: its last frames, if any, and
  // then silence. Taken only then.
  Uint8* tail = nullptr;
  std::uint64_t given = 0;
  std::uint64_t taken = 0;
  bool failed = false;
  while (!failed && taken < kept && given < lastFrame) {
    const std::uint64_t pieceFrames = given == 0 ? pieces.first : pieces.later;
    const Uint8* piece = nullptr;
    if (given + pieceFrames <= frames) {
      piece = samples + given * frameBytes;
    } else {
      if (tail == nullptr) tail = static_cast<Uint8*>(SDL_malloc(static_cast<std::size_t>(pieces.first * frameBytes)));
      if (tail == nullptr) break;
      const std::uint64_t soundBytes = given < frames ? (frames - given) * frameBytes : 0;
      if (soundBytes > 0) std::memcpy(tail, samples + given * frameBytes, soundBytes);
      std::memset(tail + soundBytes, silence, pieceFrames * frameBytes - soundBytes);
      piece = tail;
    }
    given += pieceFrames;
    failed = SDL_AudioStreamPut(stream, piece, static_cast<int>(pieceFrames * frameBytes)) != 0;
    const int ready = failed ? 0 : SDL_AudioStreamAvailable(stream);
    const std::uint64_t want = std::min<std::uint64_t>(static_cast<std::uint64_t>(std::max(ready, 0)), kept - taken);
    if (want > 0) {
      const int got = SDL_AudioStreamGet(stream, converted + taken, static_cast<int>(want));
      failed = got <= 0;
      taken += static_cast<std::uint64_t>(std::max(got, 0));
    }
  }
  SDL_free(tail);
  SDL_FreeAudioStream(stream);
  if (taken != kept) {
    SDL_free(converted);
    return nullptr;
  }
  return converted;
}

}  // namespace sdlb
