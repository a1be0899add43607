// The image pack reader on arbitrary pack files: every request must end in an
// image of the entry's size or in a failure, with no surface left behind and
// nothing read outside the file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/app_frame.h"
#include "engine//ox_draw.h"
#include "engine/ox_system.h"
#include "platform/files.h"
#include "platform/headless/headless.h"

namespace {

bool StartScreen() {
  headless::Reset();
  oxSystem::InitGlobals();
  SetWindowModeFromLayout();
  oxDraw::Screen(360, 480, 1);
  PackFilePath = plat::ProgramDir() + "FUZZ.PAK";
  return true;
}

// The first entry's name as stored, so that the found path is taken as often
// as the search to the end.
std::string FirstName(const std::uint8_t* data, std::size_t size) {
  std::string name;
  for (std::size_t i = 4; i < size && i < 4 + ObjectNameSize - 1 && data[i] != 0; ++i) {
    name.push_back(static_cast<char>(data[i]));
  }
  return name;
}

void CheckNothingLeft() {
  for (int object = FirstLoadedObject; object < DrawObjectCount; ++object) {
    if (DrawObjectTable[object].surface != nullptr || DrawObjectTable[object].name[0] != '\0') std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = StartScreen();
  (void)ready;
  headless::AddFile("FUZZ.PAK", std::vector<std::uint8_t>(data, data + size));
  for (const std::string& request : {FirstName(data, size), std::string("A")}) {
    const int object = oxDraw::SwapPack(request.c_str(), FirstLoadedObject, 1);
    if (object != 0) {
      const DrawObject& slot = DrawObjectTable[object];
      if (slot.surface == nullptr || slot.surface->width != slot.width || slot.surface->height != slot.height ||
          slot.fromPack != 1 || std::strlen(slot.name) != request.size()) {
        std::abort();
      }
      oxDraw::ReleaseObject(object);
    }
    CheckNothingLeft();
  }
  headless::ClearLog();
  return 0;
}
