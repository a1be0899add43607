// Writes the game's own data files: every picture of the asset table, both
// sound effects and both music pieces, or the source file that builds the
// window icon into the program.
//
//   quoltvirn_assetgen --data <folder> <stamp file>
//   quoltvirn_assetgen --icon <source file to write> <bitmap file to write>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "tools/assets/art.h"
#include "tools/assets/asset_table.h"
#include "tools/assets/bmp_writer.h"
#include "tools/assets/byte_writer.h"
#include "tools/assets/icon_source.h"
#include "tools/assets/lettering.h"
#include "tools/assets/music.h"
#include "tools/assets/sounds.h"

namespace {

// Every failed write is reported here, so callers only pass on the result.
bool Write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  if (art::WriteWholeFile(path, bytes)) return true;
  std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
  return false;
}

bool WritePictures(const std::string& folder) {
  art::Paintings paintings;
  art::AddShipArt(paintings);
  art::AddPlayerShotArt(paintings);
  art::AddEnemyArt(paintings);
  art::AddBossArt(paintings);
  art::AddBulletArt(paintings);
  art::AddEffectArt(paintings);
  art::AddBackgroundArt(paintings);
  art::AddPanelArt(paintings);
  art::AddTitleArt(paintings);

  bool ok = true;
  std::map<std::string, const art::Painting*> byPath;
  for (const art::Painting& p : paintings) {
    // A path painted twice stops the run before anything is written.
    if (!byPath.emplace(p.path, &p).second) {
      std::fprintf(stderr, "assetgen: %s is painted twice\n", p.path.c_str());
      return false;
    }
  }
  // Each table entry must either be cut by the game and have a painter, or be a placeholder
  // (cuts[0].count is 0) with none. Mismatches are reported and the loop goes on.
  for (const assets::ImageEntry& entry : assets::kImages) {
    auto it = byPath.find(entry.path);
    bool placeholder = entry.cuts[0].count == 0;
    bool painted = it != byPath.end();
    if (placeholder == painted) {
      // Keep going, so one run shows every gap; the stamp is still withheld.
      std::fprintf(stderr, "assetgen: %s %s\n", entry.path,
                   placeholder ? "is not cut by the game but has a painter" : "has no painter");
      ok = false;
    }
    art::Canvas picture = painted ? it->second->paint()
                                  : art::PlaceholderPicture(assets::kPlaceholderSize);
    // An entry the game cuts but nobody paints gets a blank canvas of the table's own size, so the
    // size check passes and a file is still written. ok already records the gap.
    if (!painted && !placeholder) picture = art::Canvas(entry.width, entry.height);
    // A size disagreement ends the run at once, before this entry is written.
    if (picture.width() != entry.width || picture.height() != entry.height) {
      std::fprintf(stderr, "assetgen: %s painted %dx%d, table says %dx%d\n", entry.path,
                   picture.width(), picture.height(), entry.width, entry.height);
      return false;
    }
    // Each painting that is matched is removed, so byPath ends up holding only paintings the table
    // never asks for.
    if (painted) byPath.erase(it);
    if (!Write(folder + "/" + entry.path, art::EncodeBmp(picture.width(), picture.height(), picture.ToRgb()))) {
      return false;
    }
  }
  for (const auto& [path, painting] : byPath) {
    std::fprintf(stderr, "assetgen: %s is painted but not in the asset table\n", path.c_str());
  }
  // Paintings left unmatched fail the run, as do the gaps found above.
  return ok && byPath.empty();
}

bool WriteData(const std::string& folder, const std::string& stamp) {
  // Fonts must be open before the paintings run, and they are released before the sounds and music
  // are written.
  if (!art::StartLettering()) return false;
  bool ok = WritePictures(folder);
  art::StopLettering();
  // Write comes first in each &&, so every file is attempted even after an earlier failure, and
  // one run reports every file it cannot write.
  ok = Write(folder + "/" + assets::kShotSound, art::ShotSound()) && ok;
  ok = Write(folder + "/" + assets::kBombSound, art::BombSound()) && ok;
  ok = Write(folder + "/" + assets::kStageMusic, art::StageTheme()) && ok;
  ok = Write(folder + "/" + assets::kEndingMusic, art::EndingTheme()) && ok;
  // The stamp goes last, so an interrupted run is repeated by the next build.
  return ok && Write(stamp, {});
}

// The bitmap file and the generated source hold the same bytes. If the bitmap write fails, the
// source is not written.
bool WriteIcon(const std::string& source, const std::string& bitmap) {
  art::Canvas icon = art::IconPicture();
  std::vector<std::uint8_t> bmp = art::EncodeBmp(icon.width(), icon.height(), icon.ToRgb());
  std::string text = art::IconSource(bmp);
  return Write(bitmap, bmp) && Write(source, std::vector<std::uint8_t>(text.begin(), text.end()));
}

}  // namespace

int main(int argc, char** argv) {
  // Exit codes are 0 on success, 1 when writing fails and 2 for wrong arguments.
  if (argc == 4 && std::strcmp(argv[1], "--data") == 0) return WriteData(argv[2], argv[3]) ? 0 : 1;
  if (argc == 4 && std::strcmp(argv[1], "--icon") == 0) return WriteIcon(argv[2], argv[3]) ? 0 : 1;
  std::fprintf(stderr,
               "usage: %s --data <folder> <stamp>\n"
               "       %s --icon <source.cpp> <icon.bmp>\n",
               argv[0], argv[0]);
  return 2;
}
