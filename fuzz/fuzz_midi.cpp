// The check of a MIDI piece on arbitrary bytes: it must answer without reading
// outside the input, the same way every time, and with figures that agree
// with its answer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/common/midi_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const plat::MidiPieceReading reading = plat::ReadMidiPiece(data, size);
  if (reading.trouble != nullptr && reading.trouble[0] == '\0') std::abort();
  if (plat::MidiPieceTrouble(data, size) != reading.trouble) std::abort();
  if (reading.tracks < 0 || reading.tracks > plat::MidiMaxTracks) std::abort();
  if (reading.noteStarts > reading.sentEvents || reading.sentEvents > reading.events) std::abort();
  if (reading.overLimit && reading.trouble == nullptr) std::abort();
  // A piece that may be handed over is loaded whole, plays a note, and fits
  // what the synthesizer loads at once.
  if (reading.trouble == nullptr &&
      (reading.tracks == 0 || reading.noteStarts == 0 || reading.events > plat::MidiLoadEvents)) {
    std::abort();
  }
  return 0;
}
