// Stand-ins for sound and music until they are written; each goes away as the
// real function arrives.
#include "engine/ox_sound.h"

namespace oxSound {
void Release() {}
void StopMidi() {}
void HandleMidiNotice(int) {}
}  // namespace oxSound
