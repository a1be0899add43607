/*
 * Runs a parsed script against the program on the headless backend. RunReplay resets the platform,
 * starts the program and then, frame by frame, applies that frame's actions before the frame runs
 * (input through ApplyInput, inspector verbs through ApplyInspection). It then drains the queued
 * events, runs the frame, and handles the verbs that act after it: tap releases, dumps and
 * pictures. The output is either JSON lines or the inspector's value list.
 */
#include "tools/replay_driver/replay_run.h"

#include <fstream>

#include "engine/ox_draw.h"
#include "platform/headless/headless.h"
#include "tools/harness/program_harness.h"
#include "tools/png/png_writer.h"
#include "tools/replay_driver/replay_state.h"

namespace {

void ApplyInput(const ReplayAction& action) {
  using plat::EventType;
  // tap presses the key now like down; RunReplay releases it only after the frame has run, so that
  // frame sees the key held.
  if (action.verb == "down" || action.verb == "tap") harness::PressKey(action.a);
  if (action.verb == "up") harness::ReleaseKey(action.a);
  // Every action is passed to both ApplyInput and ApplyInspection, and each acts only on its own
  // verbs, so one never undoes the other.
  if (action.verb == "mouse") headless::PushEvent({EventType::MouseMove, action.a, action.b});
  if (action.verb == "lbutton") {
    headless::PushEvent({action.a ? EventType::LeftButtonDown : EventType::LeftButtonUp, 0, 0});
  }
  if (action.verb == "rbutton") {
    headless::PushEvent({action.a ? EventType::RightButtonDown : EventType::RightButtonUp, 0, 0});
  }
  if (action.verb == "activate") headless::PushEvent({EventType::Activate, action.a, 0});
}

// The inspector's verbs; false with a message when a value cannot be set.
bool ApplyInspection(const ReplayAction& action, int frame, std::FILE* out, std::string* error) {
  // With out null (Values output), print writes nothing, but set and call still run, so the
  // program's state matches a JSON run of the same script.
  if (action.verb == "print" && out != nullptr) {
    std::fprintf(out, "{\"frame\":%d,\"%s\":%s}\n", frame, action.name.c_str(),
                 inspector::Format(action.target).c_str());
  } else if (action.verb == "set") {
    std::string why;
    if (!inspector::Set(action.target, action.value, &why)) {
      *error = "line " + std::to_string(action.line) + ": " + why;
      return false;
    }
  } else if (action.verb == "call") {
    // The parser rejects a call line whose function cannot be found, so function is non-null here.
    action.function->call();
  }
  return true;
}

// Converts the back surface to 8-bit RGB rows for the PNG writer; with no back surface, width and
// height stay 0 and an empty image is encoded.
bool WritePicture(const std::string& path, std::string* error) {
  std::vector<std::uint8_t> rgb;
  int width = 0;
  int height = 0;
  if (BackSurface != nullptr) {
    width = BackSurface->width;
    height = BackSurface->height;
    rgb.reserve(static_cast<std::size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // pitch is used as an index into the pixel array, so it counts pixels, not bytes.
        const std::size_t at = static_cast<std::size_t>(y) * BackSurface->pitch + x;
        const std::uint32_t raw = BackSurface->pixels32 != nullptr ? BackSurface->pixels32[at] : BackSurface->pixels16[at];
        const std::uint32_t colour = oxDraw::RgbFromPixel(raw);
        // The colour is packed as 0xRRGGBB, so 0x123456 yields the bytes 0x12, 0x34, 0x56.
        rgb.push_back(static_cast<std::uint8_t>(colour >> 16));
        rgb.push_back(static_cast<std::uint8_t>(colour >> 8));
        rgb.push_back(static_cast<std::uint8_t>(colour));
      }
    }
  }
  const std::vector<std::uint8_t> bytes = png::EncodePng(width, height, rgb);
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // The stream's failed state covers both a file that could not be opened and a write that failed.
  if (!file) {
    *error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace

int RunReplay(const std::vector<ReplayAction>& actions, int frames, double frameMs, std::FILE* out,
              std::string* error, ReplayOutput output) {
  const bool json = output == ReplayOutput::Json;
  bool valuesPrinted = false;
  // Dumps hash the back buffer themselves; hashing every presented frame as
  // well would cost more than the frames of a whole-game run.
  headless::Config config;
  config.hashEveryPresent = false;
  harness::ResetPlatform(config);
  if (!harness::StartProgram()) {
    *error = "the program did not start";
    return 1;
  }
  std::size_t next = 0;
  // The loop stops early once the program has ended; the final state printed after it still
  // carries the label `frames`.
  for (int frame = 1; frame <= frames && !harness::Ended(); ++frame) {
    while (next < actions.size() && actions[next].frame < frame) ++next;
    // Marks where this frame's actions begin, for the pass after the frame.
    const std::size_t first = next;
    while (next < actions.size() && actions[next].frame == frame) {
      ApplyInput(actions[next]);
      if (!ApplyInspection(actions[next], frame, json ? out : nullptr, error)) return 1;
      ++next;
    }
    // Delivers the events ApplyInput queued, so the coming frame sees them.
    harness::DrainEvents();
    harness::RunFrame(frameMs);
    for (std::size_t i = first; i < next; ++i) {
      const ReplayAction& action = actions[i];
      if (action.verb == "tap") harness::ReleaseKey(action.a);
      if (action.verb == "dump" && json) PrintReplayState(out, frame);
      // Values output prints only at the last frame, and only at its first dump; the flag keeps
      // later dumps, and the print after the loop, from repeating it.
      if (action.verb == "dump" && !json && frame == frames && !valuesPrinted) {
        inspector::PrintValues(out);
        valuesPrinted = true;
      }
      if (action.verb == "picture" && json && !WritePicture(action.name, error)) return 1;
    }
  }
  // The closing JSON object is printed even when a dump at the last frame has already printed one.
  if (json) PrintReplayState(out, frames);
  if (!json && !valuesPrinted) inspector::PrintValues(out);
  return 0;
}
