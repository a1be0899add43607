// Lays every generated picture out on one PNG with its name, size and the
// cells the game cuts from it, so the whole art set can be looked at at once.
//
//   quoltvirn_contact_sheet_tool <data folder> <icon bitmap> <sheet.png> [zoom] [path parts, comma-separated]

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/assets/asset_table.h"
#include "tools/assets/byte_writer.h"
#include "tools/assets/lettering.h"
#include "tools/contact_sheet/bmp_reader.h"
#include "tools/png/png_writer.h"

namespace {

constexpr int kSheetWidth = 1900;
constexpr int kMargin = 10;
constexpr int kLabelHeight = 16;

// An RGB canvas of fixed width that only grows in height.
struct Sheet {
  int width = kSheetWidth, height = 0;
  std::vector<std::uint8_t> rgb;
  void Grow(int h) {
    if (h <= height) return;
    // resize keeps the existing rows, and only the new rows are painted grey below.
    rgb.resize(static_cast<std::size_t>(width) * h * 3, 0);
    for (std::size_t i = static_cast<std::size_t>(width) * height * 3; i < rgb.size(); i += 3) {
      rgb[i] = 58;
      rgb[i + 1] = 62;
      rgb[i + 2] = 70;
    }
    height = h;
  }
  void Blend(int x, int y, int r, int g, int b, float a) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    std::uint8_t* p = rgb.data() + (static_cast<std::size_t>(y) * width + x) * 3;
    // Linear blend: a = 1 replaces the pixel and a = 0 leaves it.
    p[0] = static_cast<std::uint8_t>(p[0] + (r - p[0]) * a);
    p[1] = static_cast<std::uint8_t>(p[1] + (g - p[1]) * a);
    p[2] = static_cast<std::uint8_t>(p[2] + (b - p[2]) * a);
  }
};

struct Item {
  std::string name;
  sheet::Picture picture;
  // Points into assets::kImages and supplies the cell rows outlined by Place.
  const assets::ImageEntry* entry;  // null for the icon
  int boxW = 0, boxH = 0, x = 0, y = 0;
};

void Label(Sheet& s, const std::string& text, int x, int y) {
  art::Mask mask = art::RenderText(text, art::Face::kGothic, 12, false, 0);
  for (int my = 0; my < mask.height; ++my) {
    // The mask values serve as alpha for light grey text.
    for (int mx = 0; mx < mask.width; ++mx) s.Blend(x + mx, y + my, 240, 240, 240, mask.At(mx, my));
  }
}

void Place(Sheet& s, const Item& item, int zoom) {
  Label(s, item.name + "  " + std::to_string(item.picture.width) + "x" + std::to_string(item.picture.height),
        item.x, item.y + 2);
  int top = item.y + kLabelHeight;
  for (int y = 0; y < item.picture.height * zoom; ++y) {
    for (int x = 0; x < item.picture.width * zoom; ++x) {
      const std::uint8_t* p = item.picture.rgb.data() +
                              (static_cast<std::size_t>(y / zoom) * item.picture.width + x / zoom) * 3;
      // Pure black is the colour key.
      if (p[0] == 0 && p[1] == 0 && p[2] == 0) {
        // The colour key shows as a dark checkerboard, so opaque near-black
        // art stays distinguishable from holes.
        bool dark = ((x / 8) + (y / 8)) % 2 == 0;
        s.Blend(item.x + x, top + y, dark ? 44 : 30, dark ? 22 : 14, dark ? 52 : 38, 1.0f);
      } else {
        s.Blend(item.x + x, top + y, p[0], p[1], p[2], 1.0f);
      }
    }
  }
  if (!item.entry) return;
  for (const assets::CellRow& row : item.entry->cuts) {
    for (int c = 0; c < row.count; ++c) {
      // A row's cells sit side by side, each w wide from row.x. With x = 0, w = 16 and c = 2, the
      // cell starts 32 * zoom in.
      int x0 = item.x + (row.x + c * row.w) * zoom, y0 = top + row.y * zoom;
      int x1 = x0 + row.w * zoom - 1, y1 = y0 + row.h * zoom - 1;
      for (int x = x0; x <= x1; ++x) {
        s.Blend(x, y0, 255, 220, 0, 0.6f);
        s.Blend(x, y1, 255, 220, 0, 0.6f);
      }
      for (int y = y0; y <= y1; ++y) {
        s.Blend(x0, y, 255, 220, 0, 0.6f);
        s.Blend(x1, y, 255, 220, 0, 0.6f);
      }
    }
  }
}

// The filter is a comma-separated list of parts of a path.
bool Matches(const std::string& path, const std::string& filter) {
  std::size_t start = 0;
  // Using <= visits a part after a trailing comma. Empty parts are skipped, and the loop ends once
  // start passes the end.
  while (start <= filter.size()) {
    std::size_t end = filter.find(',', start);
    if (end == std::string::npos) end = filter.size();
    std::string part = filter.substr(start, end - start);
    if (!part.empty() && path.find(part) != std::string::npos) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s <data folder> <icon bitmap> <sheet.png> [zoom] [path parts, comma-separated]\n", argv[0]);
    return 2;
  }
  std::string folder = argv[1];
  // Zoom is at least 1, so a non-numeric argument, read as 0, becomes 1.
  int zoom = argc > 4 ? std::max(1, std::atoi(argv[4])) : 1;
  std::string filter = argc > 5 ? argv[5] : "";
  if (!art::StartLettering()) return 1;

  std::vector<Item> drawn, placeholders;
  for (const assets::ImageEntry& entry : assets::kImages) {
    std::string path = entry.path;
    if (!filter.empty() && !Matches(path, filter)) continue;
    // The name is the text after the last slash. With no slash, rfind's npos + 1 wraps to 0 and
    // the whole path is used.
    Item item{path.substr(path.rfind('/') + 1), {}, &entry};
    if (!sheet::ReadBmp(folder + "/" + path, &item.picture)) {
      std::fprintf(stderr, "contact sheet: cannot read %s\n", path.c_str());
      return 1;
    }
    // Entries whose first cut row has no cells go with the placeholders, shown only when
    // unfiltered and at zoom 1.
    if (entry.cuts[0].count) {
      drawn.push_back(std::move(item));
    } else if (filter.empty()) {
      placeholders.push_back(std::move(item));
    }
  }
  Item icon{"window icon MAIN", {}, nullptr};
  // An unreadable icon is skipped quietly, unlike the data pictures, which stop the program.
  if (filter.empty() && sheet::ReadBmp(argv[2], &icon.picture)) drawn.push_back(std::move(icon));

  Sheet s;
  int x = kMargin, y = kMargin, shelf = 0;
  // Shelf packing: items go left to right and wrap when the next box would pass the right margin.
  // An item at the start of a row stays there however wide it is. shelf holds the tallest box in
  // the current row.
  auto layout = [&](std::vector<Item>& items, int itemZoom) {
    for (Item& item : items) {
      // At least 150 wide, so the label has room.
      item.boxW = std::max(item.picture.width * itemZoom, 150);
      item.boxH = kLabelHeight + item.picture.height * itemZoom;
      if (x + item.boxW > kSheetWidth - kMargin && x > kMargin) {
        x = kMargin;
        y += shelf + kMargin;
        shelf = 0;
      }
      item.x = x;
      item.y = y;
      x += item.boxW + kMargin;
      shelf = std::max(shelf, item.boxH);
    }
  };
  layout(drawn, zoom);
  x = kMargin;
  // Placeholders start a fresh shelf after a triple-margin gap.
  y += shelf + 3 * kMargin;
  shelf = 0;
  layout(placeholders, 1);
  // The height is known only after both layouts, so the sheet grows once before any painting.
  s.Grow(y + shelf + kMargin);
  for (const Item& item : drawn) Place(s, item, zoom);
  for (const Item& item : placeholders) Place(s, item, 1);
  // Every label has been rendered by now, so lettering can be stopped.
  art::StopLettering();

  if (!art::WriteWholeFile(argv[3], png::EncodePng(s.width, s.height, s.rgb))) {
    std::fprintf(stderr, "contact sheet: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
