#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "engine/bmp_reader.h"
#include "engine/error_messages.h"
#include "engine/ox_draw.h"
#include "engine/ox_system.h"
#include "platform/faults.h"
#include "platform/files.h"

DrawObject DrawObjectTable[DrawObjectCount];
int LoadColorKey = 0;
int LoadKeyFromPixel = 0;

namespace {

constexpr std::size_t NameMax = ObjectNameSize - 1;

int LoadFailed(const char* operation, const char* message) { return oxSystem::ShowError(operation, message); }

bool NameTooLong(const char* name) { return std::strlen(name) > NameMax; }

int FindFreeSlot() {
  for (int object = FirstLoadedObject; object < DrawObjectCount; ++object) {
    if (DrawObjectTable[object].name[0] == '\0') return object;
  }
  return 0;
}

void Claim(int object, const char* name) {
  DrawObject& slot = DrawObjectTable[object];
  std::snprintf(slot.name, sizeof slot.name, "%s", name);
  slot.fromPack = 0;
  slot.memoryKind = 2;
}

void GiveKey(int object) {
  DrawObject& slot = DrawObjectTable[object];
  if (LoadKeyFromPixel == 0) {
    oxDraw::SetSurfaceColorKey(slot.surface, LoadColorKey);
    slot.colorKey = LoadColorKey;
  } else {
    oxDraw::SetSurfaceColorKey(slot.surface, -1);
    slot.colorKey = -1;
  }
}

// The object's surface for a picture of that size, or null (the object keeps
// no surface). A failed copy is a failed load: the surface would hold no
// picture.
Surface* SurfaceForPicture(int object, int width, int height) {
  DrawObject& slot = DrawObjectTable[object];
  slot.width = static_cast<std::uint16_t>(width);
  slot.height = static_cast<std::uint16_t>(height);
  if (plat::ShouldFail(plat::Fault::SurfaceCreate)) return nullptr;
  Surface* surface = oxDraw::CreateSurfaceToFill(object, width, height);
  if (surface == nullptr) return nullptr;
  if (plat::ShouldFail(plat::Fault::ImageCopy)) {
    oxDraw::FreeSurface(object);
    return nullptr;
  }
  return surface;
}

// On a 32-bit screen a decoded colour is the pixel itself, so the picture is
// decoded straight into its surface, which the decoder writes whole.
std::uint32_t* SurfaceRoom(void* context, int width, int height) {
  const int object = *static_cast<const int*>(context);
  Surface* surface = SurfaceForPicture(object, width, height);
  return surface != nullptr && surface->pitch == width ? surface->pixels32 : nullptr;
}

// A 16-bit screen's pixels are converted from the decoded picture, which goes
// through an image of its own for the one load. The surface is made first, so
// that a picture the budget refuses takes no memory for its decoded pixels
// either.
struct Rgb565Room {
  int object;
  Surface* surface;
  BmpImage decoded;
};

std::uint32_t* ConvertedRoom(void* context, int width, int height) {
  Rgb565Room* room = static_cast<Rgb565Room*>(context);
  room->surface = SurfaceForPicture(room->object, width, height);
  if (room->surface == nullptr || room->surface->pixels16 == nullptr) return nullptr;
  room->decoded.xrgb.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  room->decoded.width = width;
  room->decoded.height = height;
  return room->decoded.xrgb.data();
}

void ConvertToRgb565(const BmpImage& image, Surface* surface) {
  for (int y = 0; y < image.height; ++y) {
    const std::uint32_t* from = image.xrgb.data() + static_cast<std::size_t>(y) * image.width;
    std::uint16_t* to = surface->pixels16 + static_cast<std::size_t>(y) * surface->pitch;
    for (int x = 0; x < image.width; ++x) to[x] = static_cast<std::uint16_t>(oxDraw::PixelFromRgb(from[x]));
  }
}

// A bitmap resource holds the bitmap without its file header (`packed`).
bool DecodeIntoObject(int object, const std::uint8_t* data, std::size_t size, bool packed) {
  auto decode = [&](const BmpTarget& into) {
    return packed ? DecodePackedBitmapTo(data, size, into) : DecodeBmpTo(data, size, into);
  };
  if (SurfaceFormat != plat::PixelFormat::Rgb565) {
    int target = object;
    return decode(BmpTarget{SurfaceRoom, &target});
  }
  Rgb565Room room{object, nullptr, {}};
  const bool decoded = decode(BmpTarget{ConvertedRoom, &room});
  if (decoded) ConvertToRgb565(room.decoded, room.surface);
  return decoded;
}

// A file's bytes are held only until they are decoded: a picture file may be
// as large as BmpMaxFileBytes, and the game would hold on to its largest.
bool LoadFile(int object, const std::string& path) {
  std::vector<std::uint8_t> bytes;
  if (plat::ShouldFail(plat::Fault::FileOpen) || !plat::ReadWholeFile(path, &bytes, BmpMaxFileBytes)) return false;
  if (plat::ShouldFail(plat::Fault::ImageDecode)) return false;
  return DecodeIntoObject(object, bytes.data(), bytes.size(), false);
}

// A bitmap resource that carries the file header anyway is read as a file.
bool LoadResource(int object, const char* name) {
  const plat::Resource* resource = plat::FindResource("BITMAP", name);
  if (resource == nullptr || resource->data == nullptr) return false;
  if (plat::ShouldFail(plat::Fault::ImageDecode)) return false;
  const bool file = resource->size >= 2 && resource->data[0] == 'B' && resource->data[1] == 'M';
  return DecodeIntoObject(object, resource->data, resource->size, !file);
}

// The file beside the program first, then a bitmap resource of the bare name.
// Memory that the picture's pixels cannot have is this picture's failure, as
// an unreadable file is; the surface it was to fill is then not made.
bool LoadInto(int object, const char* name) {
  try {
    if (!LoadFile(object, oxSystem::GetExeDir(0) + name) && !LoadResource(object, name)) return false;
  } catch (const std::bad_alloc&) {
    oxDraw::FreeSurface(object);
    return false;
  }
  GiveKey(object);
  return true;
}

}  // namespace

namespace oxDraw {

// A failed load leaves its slot claimed (named, without a surface), so the
// later loads keep their numbers.
int LoadObject(const char* name, int memoryKind) {
  (void)memoryKind;  // every surface here lives in main memory
  if (name == nullptr) name = "";
  if (NameTooLong(name)) return LoadFailed(err::OpLoadObject, err::NameTooLong);
  const int object = FindFreeSlot();
  if (object == 0) return LoadFailed(err::OpLoadObject, err::TooManyObjects);
  Claim(object, name);
  if (!LoadInto(object, name)) return LoadFailed(err::OpLoadObject, err::CannotReadBmp);
  return object;
}

int SwapObject(const char* name, int object, int memoryKind) {
  (void)memoryKind;
  if (name == nullptr) name = "";
  if (NameTooLong(name)) return LoadFailed(err::OpSwapObject, err::NameTooLong);
  if (object < 0 || object >= DrawObjectCount) return 0;
  // The name may be the slot's own (a reload), which Claim overwrites.
  char wanted[ObjectNameSize];
  std::snprintf(wanted, sizeof wanted, "%s", name);
  FreeSurface(object);
  Claim(object, wanted);
  if (!LoadInto(object, wanted)) return LoadFailed(err::OpSwapObject, err::CannotReadBmp);
  return 1;
}

int CreateObject(int width, int height, int memoryKind) {
  (void)memoryKind;
  const int object = FindFreeSlot();
  if (object == 0) return LoadFailed(err::OpCreateObject, err::TooManyObjects);
  Claim(object, "*");
  DrawObject& slot = DrawObjectTable[object];
  slot.width = static_cast<std::uint16_t>(width);
  slot.height = static_cast<std::uint16_t>(height);
  if (plat::ShouldFail(plat::Fault::SurfaceCreate) || CreateSurface(object, width, height) == nullptr)
    return LoadFailed(err::OpCreateObject, err::CannotCreateSprite);
  GiveKey(object);
  return object;
}

void ReleaseObject(int object) {
  if (ObjectSurface(object) == nullptr) return;
  FreeSurface(object);
  DrawObject& slot = DrawObjectTable[object];
  slot.name[0] = '\0';
  slot.colorKey = 0;
  slot.width = 0;
  slot.height = 0;
}

void SetLoadColorKey(int colorRef) {
  LoadColorKey = colorRef;
  LoadKeyFromPixel = 0;
}

std::uint32_t GetColorValue(const Surface* surface, int colorRef) {
  if (surface == nullptr) return 0xFFFFFFFFu;
  if (colorRef != -1) {
    const std::uint32_t c = static_cast<std::uint32_t>(colorRef);
    return PixelFromRgb(((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF));
  }
  if (surface->pixels32 != nullptr) return surface->pixels32[0];
  if (surface->pixels16 != nullptr) return surface->pixels16[0];
  return 0xFFFFFFFFu;
}

void SetSurfaceColorKey(Surface* surface, int colorRef) {
  if (surface == nullptr) return;
  surface->colorKey = GetColorValue(surface, colorRef);
  surface->hasColorKey = 1;
}

}  // namespace oxDraw
