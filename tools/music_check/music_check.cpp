// Plays a short MIDI piece of its own through oxSound's music functions on the
// real backend: it must play, end by itself, start again when looping, stop
// for good when stopped, and ignore the notice of a piece it replaced; then the
// game's own two pieces must play. Prints one line per check and
// "N passed, M failed"; exits 1 on any failure.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/ox_sound.h"
#include "engine/ox_system.h"
#include "platform/files.h"
#include "platform/music.h"
#include "platform/window.h"

namespace {

constexpr char PieceName[] = "music_check/CHECK.MID";
constexpr int EndWaitMs = 15000;  // far above the piece's length

int passed = 0;
int failed = 0;

void Check(bool ok, const char* what) {
  std::printf("%s: %s\n", ok ? "PASS" : "FAIL", what);
  std::fflush(stdout);
  ++(ok ? passed : failed);
}

void Put32(std::vector<std::uint8_t>* out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out->push_back(static_cast<std::uint8_t>(v >> shift));
}

// A format-0 file: a piano phrase of four eighth notes at 120 beats per
// minute, about one second long.
std::vector<std::uint8_t> Phrase() {
  std::vector<std::uint8_t> track = {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,  // tempo 500000 us per beat
                                     0x00, 0xC0, 0x00};                          // piano
  for (std::uint8_t note : {60, 64, 67, 72}) {
    track.insert(track.end(), {0x00, 0x90, note, 0x60, 0x30, 0x80, note, 0x40});  // on, 48 ticks, off
  }
  track.insert(track.end(), {0x60, 0xFF, 0x2F, 0x00});  // a rest, then the end of the track
  std::vector<std::uint8_t> file = {'M', 'T', 'h', 'd'};
  Put32(&file, 6);
  file.insert(file.end(), {0x00, 0x00, 0x00, 0x01, 0x00, 0x60});  // format 0, one track, 96 ticks per beat
  file.insert(file.end(), {'M', 'T', 'r', 'k'});
  Put32(&file, static_cast<std::uint32_t>(track.size()));
  file.insert(file.end(), track.begin(), track.end());
  return file;
}

bool WritePiece() {
  const std::filesystem::path path = plat::ProgramDir() + PieceName;
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  std::ofstream out(path, std::ios::binary);
  const auto bytes = Phrase();
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

// Hands every music notice to the engine as the window procedure does, until
// one with the wanted code has been handled or the time is up.
bool DeliverNoticesUntil(int wantedCode, int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (std::chrono::steady_clock::now() < deadline) {
    plat::WaitEventTimeout(20);
    plat::Event event;
    while (plat::PollEvent(&event)) {
      if (event.type != plat::EventType::MusicNotice) continue;
      std::printf("notice %d\n", event.a);
      oxSound::HandleMidiNotice(event.a);
      if (event.a == wantedCode) return true;
    }
  }
  return false;
}

}  // namespace

int main() {
  Check(WritePiece(), "the piece is written beside the program");
  oxSound::InitMidi();

  oxSound::PlayMidi(PieceName, 1);
  Check(plat::GetMusicMode() == plat::MusicMode::Playing, "a looping piece plays");
  Check(DeliverNoticesUntil(plat::MusicNoticeSuccessful, EndWaitMs), "it ends by itself with a successful notice");
  Check(plat::GetMusicMode() == plat::MusicMode::Playing, "it starts again from its beginning");
  Check(DeliverNoticesUntil(plat::MusicNoticeSuccessful, EndWaitMs), "the second round ends as well");
  Check(plat::GetMusicMode() == plat::MusicMode::Playing, "and starts a third time");

  oxSound::PlayMidi(PieceName, 1);
  DeliverNoticesUntil(-1, 300);
  Check(plat::GetMusicMode() == plat::MusicMode::Playing && MidiOpen == 1,
        "a newer piece keeps playing over the old one's notice");

  oxSound::StopMidi();
  DeliverNoticesUntil(-1, 500);
  Check(plat::GetMusicMode() == plat::MusicMode::NotOpen && MidiOpen == 0, "a stop is final");

  oxSound::PlayMidi(PieceName, 0);
  Check(DeliverNoticesUntil(plat::MusicNoticeSuccessful, EndWaitMs), "a piece that does not loop ends");
  Check(plat::GetMusicMode() == plat::MusicMode::NotOpen && MidiOpen == 0, "and is closed at its end");

  // The game's own pieces, as the stages and the ending start them.
  for (const char* piece : {"MIDI/QUOLT1.MID", "MIDI/QUOLT2.MID"}) {
    oxSound::PlayMidi(piece, 1);
    const bool started = plat::GetMusicMode() == plat::MusicMode::Playing;
    DeliverNoticesUntil(-1, 1000);
    const bool stillPlaying = plat::GetMusicMode() == plat::MusicMode::Playing;
    const std::string what = std::string("the game's ") + piece + " plays";
    Check(started && stillPlaying, what.c_str());
    oxSound::StopMidi();
    DeliverNoticesUntil(-1, 300);
  }

  oxSound::PlayMidi("music_check/NONE.MID", 1);
  Check(plat::GetMusicMode() == plat::MusicMode::NotOpen && MidiOpen == 1, "a missing piece is silent");
  oxSound::StopMidi();

  std::printf("music_check: %d passed, %d failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}
