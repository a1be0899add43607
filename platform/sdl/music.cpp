#include <SDL.h>
#include <SDL_mixer.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <cstdint>
#include <vector>

#include "platform/common/regular_file.h"
#include "platform/files.h"
#include "platform/music.h"
#include "platform/sdl/sdl_backend.h"

namespace {

Mix_Music* music = nullptr;
bool soundFontChosen = false;
bool midiStarted = false;

// The open piece's bytes. The piece is read as the game reads its data (a
// regular file, of a bounded size), so the mixer never opens a path itself;
// they are kept while the piece is open, for a decoder that reads as it plays.
std::vector<std::uint8_t> musicBytes;

// Each play gets a new generation. The mixer tells only that "the music"
// finished, so the notice carries the generation the mixer was playing and
// whether our own stop ended it; by the time the game reads it a newer play
// may have replaced that one. `latest` is only touched by the game's thread.
int latest = 0;
std::atomic<int> playing{0};
std::atomic<bool> stopRequested{false};

void PushMusicEnded(int ended, bool stopped) {
  SDL_Event event;
  SDL_zero(event);
  event.type = sdlb::MusicEndedEventType();
  event.user.code = ended;
  event.user.data1 = reinterpret_cast<void*>(static_cast<std::intptr_t>(stopped ? 1 : 0));
  SDL_PushEvent(&event);
}

// Runs on the audio thread at a natural end, or inside Mix_HaltMusic.
void OnMusicFinished() { PushMusicEnded(playing.load(), stopRequested.load()); }

// The General MIDI bank of timgm6mb-soundfont, or whatever the system made
// its default.
void ChooseSoundFont() {
  if (soundFontChosen) return;
  soundFontChosen = true;
  static const char* const soundFonts[] = {"/usr/share/sounds/sf2/TimGM6mb.sf2",
                                           "/usr/share/sounds/sf2/default-GM.sf2"};
  for (const char* path : soundFonts) {
    if (::access(path, R_OK) == 0 && plat::IsRegularFile(path)) {
      Mix_SetSoundFonts(path);
      break;
    }
  }
}

int NoteSoundFont(const char* path, void* allRegular) {
  if (plat::IsRegularFile(path)) return 1;
  *static_cast<bool*>(allRegular) = false;
  return 0;
}

// The mixer opens every SoundFont it names (ours, or the user's
// SDL_SOUNDFONTS in its place) when MIDI starts and for each piece, and one
// that is not a regular file, a FIFO, would hold the game there for good:
// then there is no music. With none named there is nothing to open.
bool SoundFontsAreFiles() {
  bool allRegular = true;
  Mix_EachSoundFont(NoteSoundFont, &allRegular);
  return allRegular;
}

void StartMidi() {
  if (midiStarted) return;
  midiStarted = true;
  Mix_Init(MIX_INIT_MID);
}

}  // namespace

namespace sdlb {

bool TranslateMusicEnded(const SDL_Event& event, plat::Event* out) {
  int code = plat::MusicNoticeSuccessful;
  if (event.user.code != latest) {
    code = plat::MusicNoticeSuperseded;
  } else if (event.user.data1 != nullptr) {
    code = plat::MusicNoticeAborted;
  }
  *out = {plat::EventType::MusicNotice, code, 0};
  return true;
}

}  // namespace sdlb

namespace plat {

bool OpenMusic(const char* path, std::size_t maxBytes) {
  CloseMusic();
  if (path == nullptr || !ReadWholeFile(path, &musicBytes, maxBytes) || musicBytes.size() > INT_MAX) return false;
  ChooseSoundFont();
  if (!SoundFontsAreFiles() || !sdlb::StartEvents() || !sdlb::AcquireAudio()) return false;
  StartMidi();
  SDL_RWops* source = SDL_RWFromConstMem(musicBytes.data(), static_cast<int>(musicBytes.size()));
  music = source != nullptr ? Mix_LoadMUSType_RW(source, MUS_MID, SDL_TRUE) : nullptr;
  if (music == nullptr) {
    sdlb::ReleaseAudio();
    return false;
  }
  Mix_HookMusicFinished(OnMusicFinished);
  return true;
}

// A play always starts from the beginning, so there is nothing to move.
void SeekMusicToStart() {}

void PlayMusic() {
  if (music == nullptr) return;
  // The piece being replaced ends without the mixer's hook; it is told as
  // superseded, as it would be if it finished while this play was starting.
  // Only a piece that ends the moment it starts could be mistaken for an older
  // one (and then not looped).
  if (Mix_PlayingMusic() != 0) PushMusicEnded(playing.load(), false);
  ++latest;
  stopRequested.store(false);
  Mix_PlayMusic(music, 0);
  playing.store(latest);
}

void StopMusic() {
  if (music == nullptr) return;
  stopRequested.store(true);
  Mix_HaltMusic();
}

void CloseMusic() {
  if (music == nullptr) return;
  StopMusic();
  Mix_FreeMusic(music);
  music = nullptr;
  sdlb::ReleaseAudio();
}

MusicMode GetMusicMode() {
  if (music == nullptr) return MusicMode::NotOpen;
  return Mix_PlayingMusic() != 0 ? MusicMode::Playing : MusicMode::Stopped;
}

}  // namespace plat
