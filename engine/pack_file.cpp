#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/error_messages.h"
#include "engine/ox_draw.h"
#include "engine/ox_system.h"
#include "platform/faults.h"
#include "platform/files.h"

std::string PackFilePath;

namespace {

constexpr std::size_t EntryNameMax = 127;  // characters before the NUL
constexpr std::size_t ObjectNameMax = ObjectNameSize - 1;
constexpr int ExpandTries = 10;

int PackFailed(const char* message) {
  oxSystem::ShowError(err::OpSwapPack, message);
  return 0;
}

std::string UpperCase(const char* name) {
  std::string upper = name;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

// False for a name cut short by the end of the file, or one longer than the
// format allows (a malformed pack).
bool ReadEntryName(plat::FileHandle* file, std::string* name) {
  name->clear();
  for (;;) {
    char c = 0;
    if (plat::ReadFile(file, &c, 1) != 1) return false;
    if (c == '\0') return true;
    if (name->size() == EntryNameMax) return false;
    name->push_back(c);
  }
}

// Positions the file at the pixels of the entry named `wanted`.
bool FindEntry(plat::FileHandle* file, const std::string& wanted, int* width, int* height) {
  std::string name;
  for (;;) {
    std::uint8_t size[4];
    if (plat::ReadFile(file, size, sizeof size) != sizeof size) return false;
    *width = size[0] | (size[1] << 8);
    *height = size[2] | (size[3] << 8);
    if (!ReadEntryName(file, &name)) return false;
    if (name == wanted) return true;
    const std::int64_t pixelBytes = static_cast<std::int64_t>(*width) * *height * 2;
    if (plat::ShouldFail(plat::Fault::FileSeek) || !plat::SkipInFile(file, pixelBytes)) return false;
  }
}

// Whether the file holds all of the entry's pixels, so that no surface is
// made for an entry whose size a broken pack overstates.
bool PixelsPresent(plat::FileHandle* file, int width, int height) {
  const std::int64_t start = plat::TellFile(file);
  const std::int64_t pixelBytes = static_cast<std::int64_t>(width) * height * 2;
  return start >= 0 && plat::SeekInFile(file, start + pixelBytes) && plat::SeekInFile(file, start);
}

// An X1R5G5B5 pixel in the surface's own format, each 5-bit level in the
// top five bits of its channel.
void PutPixel(Surface* surface, int x, int y, std::uint16_t p) {
  const std::uint32_t r = (p >> 10) & 31;
  const std::uint32_t g = (p >> 5) & 31;
  const std::uint32_t b = p & 31;
  if (surface->pixels16 != nullptr) {
    surface->pixels16[y * surface->pitch + x] = static_cast<std::uint16_t>((r << 11) | (g << 6) | b);
  } else {
    surface->pixels32[y * surface->pitch + x] = (r << 19) | (g << 11) | (b << 3);
  }
}

// Rows come from the top, each left to right; a short read fails.
bool ReadPixels(plat::FileHandle* file, Surface* surface, int width, int height) {
  std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * 2);
  for (int y = 0; y < height; ++y) {
    if (plat::ReadFile(file, row.data(), row.size()) != row.size()) return false;
    for (int x = 0; x < width; ++x) {
      PutPixel(surface, x, y, static_cast<std::uint16_t>(row[2 * x] | (row[2 * x + 1] << 8)));
    }
  }
  return true;
}

void CopyPixels(const Surface& from, Surface* to, int width, int height) {
  for (int y = 0; y < height; ++y) {
    if (from.pixels16 != nullptr && to->pixels16 != nullptr) {
      std::memcpy(to->pixels16 + y * to->pitch, from.pixels16 + y * from.pitch, width * sizeof(std::uint16_t));
    } else if (from.pixels32 != nullptr && to->pixels32 != nullptr) {
      std::memcpy(to->pixels32 + y * to->pitch, from.pixels32 + y * from.pitch, width * sizeof(std::uint32_t));
    }
  }
}

// The copy is retried over a lost display, as a blit would be.
bool ExpandInto(int scratch, int target, int width, int height) {
  for (int attempt = 0; attempt < ExpandTries; ++attempt) {
    Surface* from = DrawObjectTable[scratch].surface;
    Surface* to = DrawObjectTable[target].surface;
    if (from != nullptr && to != nullptr && from->lost == 0 && to->lost == 0) {
      CopyPixels(*from, to, width, height);
      return true;
    }
    oxDraw::RestoreSurfaces();
  }
  return false;
}

int LowestFreeSlot() {
  for (int object = FirstLoadedObject; object < DrawObjectCount; ++object) {
    if (DrawObjectTable[object].name[0] == '\0') return object;
  }
  return 0;
}

// CreateObject claims the lowest free slot before it makes the surface, and
// keeps the claim when the surface cannot be made; here that slot is given
// back, so a failed swap holds on to nothing.
int CreateOrGiveBack(int width, int height, int memoryKind) {
  const int claimed = LowestFreeSlot();
  const int object = oxDraw::CreateObject(width, height, memoryKind);
  if (object == 0 && claimed != 0 && DrawObjectTable[claimed].surface == nullptr &&
      std::strcmp(DrawObjectTable[claimed].name, "*") == 0) {
    DrawObjectTable[claimed].name[0] = '\0';
  }
  return object;
}

bool Usable(int object, int width, int height) {
  const Surface* s = DrawObjectTable[object].surface;
  return s != nullptr && s->width >= width && s->height >= height && s->pitch >= width &&
         (s->pixels16 != nullptr || s->pixels32 != nullptr);
}

}  // namespace

namespace oxDraw {

// Every failure closes the pack and releases the objects it made, so a failed
// swap leaves the given object's slot empty.
int SwapPack(const char* name, int object, int memoryKind) {
  const char* wantedName = name != nullptr ? name : "";
  if (std::strlen(wantedName) > ObjectNameMax) return PackFailed(err::NameTooLong);
  if (object < 0 || object >= DrawObjectCount) return 0;

  plat::FileHandle* file = nullptr;
  if (!plat::ShouldFail(plat::Fault::FileOpen) && !PackFilePath.empty()) file = plat::OpenFile(PackFilePath);
  if (file == nullptr) return PackFailed(err::NoPackFile);

  const std::string wanted = UpperCase(wantedName);
  int width = 0;
  int height = 0;
  if (!FindEntry(file, wanted, &width, &height) || !PixelsPresent(file, width, height)) {
    plat::CloseFile(file);
    return PackFailed(err::CannotReadBmp);
  }

  ReleaseObject(object);
  DrawObjectTable[object].name[0] = '\0';

  const int target = CreateOrGiveBack(width, height, memoryKind);
  const int scratch = target != 0 ? CreateOrGiveBack(width, height, 2) : 0;
  auto giveUp = [&](const char* message) {
    plat::CloseFile(file);
    if (scratch != 0) ReleaseObject(scratch);
    if (target != 0) ReleaseObject(target);
    return message != nullptr ? PackFailed(message) : 0;
  };
  if (target == 0 || scratch == 0) return giveUp(nullptr);
  if (!Usable(target, width, height) || !Usable(scratch, width, height)) return giveUp(err::CannotCreateSprite);
  if (plat::ShouldFail(plat::Fault::SurfaceLock)) return giveUp(nullptr);
  if (!ReadPixels(file, DrawObjectTable[scratch].surface, width, height)) return giveUp(err::CannotReadBmp);
  if (!ExpandInto(scratch, target, width, height)) return giveUp(err::CannotExpandPack);
  plat::CloseFile(file);
  ReleaseObject(scratch);

  DrawObject& slot = DrawObjectTable[target];
  std::snprintf(slot.name, sizeof slot.name, "%s", wanted.c_str());
  slot.width = static_cast<std::uint16_t>(width);
  slot.height = static_cast<std::uint16_t>(height);
  slot.fromPack = 1;
  slot.memoryKind = 2;
  return target;
}

}  // namespace oxDraw
