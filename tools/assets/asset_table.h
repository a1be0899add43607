#pragma once

// Every data file the game loads from beside the program, with the smallest
// size and the cells its drawers cut. The generator draws from this table and
// the tests check the written files against it, so the two cannot drift.
// Header-only: the tests include it without linking the generator.
namespace assets {

// A row of `count` equal cells, the first with its top-left corner at (x, y).
struct CellRow {
  int x, y, w, h, count;
};

struct ImageEntry {
  const char* path;
  // Smallest bitmap that holds every cut rectangle; 0 when nothing cuts it.
  int minWidth, minHeight;
  // The size the generator writes.
  int width, height;
  // What the drawers cut; rows with count 0 are unused.
  CellRow cuts[3];
};

constexpr int kPlaceholderSize = 16;

constexpr ImageEntry Strip(const char* path, int cellW, int cellH, int count) {
  return {path, cellW * count, cellH, cellW * count, cellH, {{0, 0, cellW, cellH, count}, {}, {}}};
}
constexpr ImageEntry Single(const char* path, int w, int h) { return Strip(path, w, h, 1); }
// Pictures that are loaded but never cut: any bitmap will do.
constexpr ImageEntry Placeholder(const char* path) {
  return {path, 0, 0, kPlaceholderSize, kPlaceholderSize, {{}, {}, {}}};
}

// The distinct image files in load order ("IMAGE/VAL402.BMP", loaded twice,
// appears once).
inline constexpr ImageEntry kImages[] = {
    Single("IMAGE/COIN1.BMP", 30, 30),
    Single("IMAGE/COIN2.BMP", 30, 30),
    Strip("IMAGE/COINBK1.BMP", 80, 80, 10),
    Strip("IMAGE/ZBAK1B.BMP", 60, 60, 10),
    Strip("IMAGE/ZBAK2B.BMP", 80, 80, 10),
    Strip("IMAGE/ZBAK3B.BMP", 80, 80, 10),
    Placeholder("IMAGE/ZBAK4B.BMP"),
    Placeholder("IMAGE/ZBAK5B.BMP"),
    Strip("IMAGE/ZBAK6B.BMP", 40, 40, 10),
    Strip("IMAGE/BBAK1B.BMP", 160, 160, 4),
    Placeholder("IMAGE/HOMINGL1.BMP"),
    Placeholder("IMAGE/MYRCL51.BMP"),
    Placeholder("IMAGE/MYRCL52.BMP"),
    Placeholder("IMAGE/MYRCL53.BMP"),
    Placeholder("IMAGE/MYRCL54.BMP"),
    Placeholder("IMAGE/MYRCL55.BMP"),
    Placeholder("IMAGE/MYRCL56.BMP"),
    Placeholder("IMAGE/MYRCL57.BMP"),
    Placeholder("IMAGE/MYRCL58.BMP"),
    Placeholder("IMAGE/MYRCL59.BMP"),
    Placeholder("IMAGE/MYRCL60.BMP"),
    Placeholder("IMAGE/MYRCL61.BMP"),
    Placeholder("IMAGE/MYRCL62.BMP"),
    Placeholder("IMAGE/MYRCL63.BMP"),
    Placeholder("IMAGE/MYRCL64.BMP"),
    Placeholder("IMAGE/MYRCL65.BMP"),
    Placeholder("IMAGE/MYRCL66.BMP"),
    Strip("IMAGE/MYRCL51G.BMP", 120, 280, 2),
    Strip("IMAGE/MYRCL52G.BMP", 120, 280, 2),
    Strip("IMAGE/MYRCL53G.BMP", 120, 280, 2),
    Strip("IMAGE/MYRCL54G.BMP", 120, 280, 2),
    Strip("IMAGE/MYRCL55G.BMP", 120, 280, 2),
    Strip("IMAGE/MYRCL56G.BMP", 120, 280, 2),
    Strip("IMAGE/MYRCL57G.BMP", 120, 280, 2),
    Strip("IMAGE/MYRCL58G.BMP", 120, 280, 2),
    Strip("IMAGE/MYRCL59G.BMP", 120, 280, 2),
    Strip("IMAGE/MYRCL60G.BMP", 120, 280, 2),
    Strip("IMAGE/MYRCL61G.BMP", 120, 280, 2),
    Strip("IMAGE/MYRCL62G.BMP", 120, 280, 2),
    Strip("IMAGE/MYRCL63G.BMP", 120, 280, 2),
    Strip("IMAGE/MYRCL64G.BMP", 120, 280, 2),
    Strip("IMAGE/MYRCL65G.BMP", 120, 280, 2),
    Strip("IMAGE/MYRCL66G.BMP", 120, 280, 2),
    Placeholder("IMAGE/MYRCL51TH.BMP"),
    Placeholder("IMAGE/MYRCL52TH.BMP"),
    Placeholder("IMAGE/MYRCL53TH.BMP"),
    Placeholder("IMAGE/MYRCL54TH.BMP"),
    Placeholder("IMAGE/MYRCL55TH.BMP"),
    Placeholder("IMAGE/MYRCL56TH.BMP"),
    Placeholder("IMAGE/MYRCL57TH.BMP"),
    Placeholder("IMAGE/MYRCL58TH.BMP"),
    Placeholder("IMAGE/MYRCL59TH.BMP"),
    Placeholder("IMAGE/MYRCL60TH.BMP"),
    Placeholder("IMAGE/MYRCL61TH.BMP"),
    Placeholder("IMAGE/MYRCL62TH.BMP"),
    Placeholder("IMAGE/MYRCL63TH.BMP"),
    Placeholder("IMAGE/MYRCL64TH.BMP"),
    Placeholder("IMAGE/MYRCL65TH.BMP"),
    Placeholder("IMAGE/MYRCL66TH.BMP"),
    Placeholder("IMAGE/MYRCL67TH.BMP"),
    Placeholder("IMAGE/MYRCL68TH.BMP"),
    Placeholder("IMAGE/MYRCL69TH.BMP"),
    Placeholder("IMAGE/MYRCL70TH.BMP"),
    Placeholder("IMAGE/MYRCL71TH.BMP"),
    // The death burst runs along row 0, then row 1 from its second cell.
    {"IMAGE/GFBAK1.BMP", 480, 120, 480, 120, {{0, 0, 60, 60, 8}, {60, 60, 60, 60, 7}, {}}},
    Placeholder("IMAGE/MYME1L1.BMP"),
    Placeholder("IMAGE/MYME1L2.BMP"),
    Placeholder("IMAGE/MYME1L3.BMP"),
    Placeholder("IMAGE/MYME1L4.BMP"),
    Placeholder("IMAGE/MYME1L5.BMP"),
    Placeholder("IMAGE/MYME1L6.BMP"),
    Placeholder("IMAGE/MYME1L7.BMP"),
    Placeholder("IMAGE/MYME1L8.BMP"),
    Placeholder("IMAGE/MYME1L9.BMP"),
    Placeholder("IMAGE/MYME1L10.BMP"),
    Placeholder("IMAGE/MYME1L11.BMP"),
    Placeholder("IMAGE/MYME1L12.BMP"),
    Placeholder("IMAGE/MYME1L13.BMP"),
    Placeholder("IMAGE/MYME1L14.BMP"),
    Placeholder("IMAGE/MYME1L15.BMP"),
    Placeholder("IMAGE/MYME1L16.BMP"),
    Placeholder("IMAGE/MYME1L17.BMP"),
    Placeholder("IMAGE/MYME1L18.BMP"),
    Placeholder("IMAGE/MYME1L19.BMP"),
    Placeholder("IMAGE/MYME1L20.BMP"),
    // Four 60 x 70 ship cells; only the last one is ever cut.
    {"IMAGE/MYME1.BMP", 240, 70, 240, 70, {{180, 0, 60, 70, 1}, {}, {}}},
    Strip("IMAGE/MYME1F1.BMP", 60, 80, 3),
    Placeholder("IMAGE/OPMY1.BMP"),
    Placeholder("IMAGE/FRAY1.BMP"),
    Single("IMAGE/FBOM1.BMP", 80, 80),
    // Only the band y 70..80: small digits, seven star colours, stock label.
    {"IMAGE/MYMY.BMP", 224, 80, 224, 80,
     {{8, 70, 7, 10, 10}, {139, 70, 3, 10, 7}, {200, 70, 24, 10, 1}}},
    Placeholder("IMAGE/MYEND.BMP"),
    Placeholder("IMAGE/MYENDF.BMP"),
    Single("IMAGE/MYGOODN.BMP", 300, 100),
    Placeholder("IMAGE/SUJI09.BMP"),
    Strip("IMAGE/SUJI09_2.BMP", 20, 25, 10),
    Single("IMAGE/RANKING1.BMP", 400, 100),
    Placeholder("IMAGE/HAHEN.BMP"),
    Single("IMAGE/HAHEN2.BMP", 14, 14),
    // Three 60-px cells; only the third is cut.
    {"IMAGE/SFLHV1.BMP", 180, 60, 180, 60, {{120, 0, 60, 60, 1}, {}, {}}},
    Strip("IMAGE/SFLHV2.BMP", 60, 60, 5),
    Placeholder("IMAGE/SFLH1.BMP"),
    Placeholder("IMAGE/MYME1B.BMP"),
    Placeholder("IMAGE/SFLH2.BMP"),
    Placeholder("IMAGE/SFLH3.BMP"),
    Placeholder("IMAGE/SFLH4.BMP"),
    Placeholder("IMAGE/SFLH5.BMP"),
    Single("IMAGE/SFLH6.BMP", 60, 60),
    Single("IMAGE/SFLH7.BMP", 60, 60),
    Single("IMAGE/SFLH8.BMP", 60, 60),
    Placeholder("IMAGE/SFLH11.BMP"),
    Placeholder("IMAGE/SFLH22.BMP"),
    Placeholder("IMAGE/SFLH33.BMP"),
    Single("IMAGE/FLHST12.BMP", 70, 50),
    Placeholder("IMAGE/FLHST11.BMP"),
    Single("IMAGE/FLHST2.BMP", 70, 36),
    Single("IMAGE/FLHST22.BMP", 124, 70),
    Placeholder("IMAGE/FLHST3.BMP"),
    Placeholder("IMAGE/FLHST33.BMP"),
    Single("IMAGE/FLW1_3.BMP", 120, 60),
    Single("IMAGE/FLW2_1.BMP", 60, 60),
    Single("IMAGE/FLW3_2.BMP", 60, 60),
    Placeholder("IMAGE/FLW11.BMP"),
    Placeholder("IMAGE/FLW22.BMP"),
    Placeholder("IMAGE/FLW33.BMP"),
    Single("IMAGE/RAY1.BMP", 30, 30),
    Single("IMAGE/RAY2.BMP", 20, 20),
    Placeholder("IMAGE/RAY11.BMP"),
    Placeholder("IMAGE/RAY22.BMP"),
    Placeholder("IMAGE/RAY3.BMP"),
    Single("IMAGE/RAY4.BMP", 30, 30),
    Single("IMAGE/RAY5.BMP", 40, 40),
    Single("IMAGE/RAY6.BMP", 50, 50),
    Placeholder("IMAGE/RAY7.BMP"),
    Placeholder("IMAGE/RAY8.BMP"),
    Placeholder("IMAGE/RAY10.BMP"),
    Single("IMAGE/SPOWER1.BMP", 60, 60),
    Placeholder("IMAGE/FBAK1.BMP"),
    Single("IMAGE/ZAKU/SZAK1.BMP", 60, 60),
    Single("IMAGE/ZAKU/SZAK2.BMP", 70, 80),
    Single("IMAGE/ZAKU/SZAK3.BMP", 80, 80),
    Single("IMAGE/ZAKU/SZAK4.BMP", 80, 80),
    Single("IMAGE/ZAKU/SZAK5.BMP", 80, 80),
    Single("IMAGE/ZAKU/SZAK6.BMP", 80, 80),
    Single("IMAGE/ZAKU/SZAK7.BMP", 240, 300),
    Single("IMAGE/ZAKU/SZAK8.BMP", 240, 300),
    Single("IMAGE/ZAKU/SZAK9.BMP", 240, 300),
    Single("IMAGE/ZAKU/SZAK10.BMP", 240, 440),
    Placeholder("IMAGE/VAL11.BMP"),
    Single("IMAGE/VAL12.BMP", 16, 16),
    Single("IMAGE/VAL13.BMP", 16, 16),
    Strip("IMAGE/VAL1.BMP", 16, 16, 16),
    Placeholder("IMAGE/VAL2.BMP"),
    Placeholder("IMAGE/VAL3.BMP"),
    Single("IMAGE/RPANEL3R.BMP", 60, 50),
    Placeholder("IMAGE/RPANEL2R.BMP"),
    Single("IMAGE/BOSS/BOSS11.BMP", 440, 360),
    Placeholder("IMAGE/BOSS/BOSS11_1.BMP"),
    Placeholder("IMAGE/BOSS/BOSS11_2.BMP"),
    Placeholder("IMAGE/BOSS/BOSS11_3.BMP"),
    Placeholder("IMAGE/BOSS/BOSS31.BMP"),
    Single("IMAGE/BOSS/BOSS41.BMP", 440, 380),
    Single("IMAGE/BOSS/BOSS41_1.BMP", 440, 380),
    Single("IMAGE/BOSS/BOSS41_2.BMP", 440, 380),
    Single("IMAGE/BOSS/BOSS41_3.BMP", 440, 380),
    Placeholder("IMAGE/BOSS/BOSS51.BMP"),
    Single("IMAGE/BOSS/BOSS71.BMP", 500, 400),
    Single("IMAGE/BOSS/BOSS71_1.BMP", 500, 400),
    Single("IMAGE/BOSS/BOSS71_2.BMP", 500, 400),
    Single("IMAGE/BOSS/BOSS71_3.BMP", 500, 400),
    Single("IMAGE/BOSS/BOS111.BMP", 480, 480),
    Placeholder("IMAGE/BOSS/BOS511.BMP"),
    Strip("IMAGE/VAL16241.BMP", 16, 16, 24),
    Strip("IMAGE/VAL20241.BMP", 20, 20, 24),
    Single("IMAGE/VALL20.BMP", 20, 20),
    Strip("IMAGE/VAL201.BMP", 20, 20, 7),
    Placeholder("IMAGE/VAL401.BMP"),
    Strip("IMAGE/VAL402.BMP", 40, 40, 5),
    Strip("IMAGE/VAL404.BMP", 40, 40, 7),
    // Five 40-px cells; the pair and still cells are the last three.
    {"IMAGE/VAL405.BMP", 200, 40, 200, 40, {{80, 0, 40, 40, 3}, {}, {}}},
    // Cut 39 x 39 from a picture of the natural 40 x 40.
    {"IMAGE/VAL40L.BMP", 39, 39, 40, 40, {{0, 0, 39, 39, 1}, {}, {}}},
    {"IMAGE/VAL40L1.BMP", 39, 39, 40, 40, {{0, 0, 39, 39, 1}, {}, {}}},
    {"IMAGE/VAL40L2.BMP", 39, 39, 40, 40, {{0, 0, 39, 39, 1}, {}, {}}},
    Placeholder("IMAGE/ZAL20.BMP"),
    Placeholder("IMAGE/VAL15L.BMP"),
    Placeholder("IMAGE/VAL151L.BMP"),
    Placeholder("IMAGE/VAL30L.BMP"),
    Placeholder("IMAGE/VAL20.BMP"),
    Single("IMAGE/VALARM11.BMP", 150, 180),
    Single("IMAGE/VALARM12.BMP", 150, 180),
    Placeholder("IMAGE/VALARM31.BMP"),
    Placeholder("IMAGE/VALARM32.BMP"),
    Placeholder("IMAGE/VALARM33.BMP"),
    Placeholder("IMAGE/VALARM34.BMP"),
    Placeholder("IMAGE/VALARM51.BMP"),
    Single("IMAGE/VALARM70.BMP", 120, 120),
    Placeholder("IMAGE/VALARM7.BMP"),
    Single("IMAGE/VALARM71.BMP", 120, 120),
    Single("IMAGE/VALARM72.BMP", 120, 120),
    Single("IMAGE/VALARM73.BMP", 60, 120),
    Single("IMAGE/VALARM74.BMP", 60, 60),
    Single("IMAGE/VALARM75.BMP", 60, 60),
    Placeholder("IMAGE/VAL20w.BMP"),
    Placeholder("IMAGE/VAL21w.BMP"),
    Placeholder("IMAGE/VAL30w.BMP"),
    Single("IMAGE/VALL301.BMP", 30, 30),
    Single("IMAGE/VALL3011.BMP", 30, 30),
    Placeholder("IMAGE/VALL3013.BMP"),
    Placeholder("IMAGE/VALL3014.BMP"),
    Placeholder("IMAGE/VALL3015.BMP"),
    Placeholder("IMAGE/VALL3016.BMP"),
    Single("IMAGE/VAL3015A.BMP", 30, 30),
    Single("IMAGE/VAL3016A.BMP", 30, 30),
    Placeholder("IMAGE/VALL3017.BMP"),
    Placeholder("IMAGE/VALL3018.BMP"),
    Single("IMAGE/VAL3017A.BMP", 30, 30),
    Single("IMAGE/VAL3018A.BMP", 30, 30),
    Single("IMAGE/VALL302.BMP", 30, 30),
    Placeholder("IMAGE/VALL3019.BMP"),
    Placeholder("IMAGE/VALL3020.BMP"),
    Placeholder("IMAGE/MESO1.BMP"),
    Strip("IMAGE/ZFIRE1.BMP", 20, 70, 20),
    Strip("IMAGE/ZFIRE2.BMP", 20, 70, 20),
    Single("IMAGE/BACK/Kiti01.BMP", 360, 360),
    Single("IMAGE/BACK/BBACK1S.BMP", 360, 480),
    Single("IMAGE/BACK/BBACK2S.BMP", 360, 480),
    Single("IMAGE/BACK/BBACK3S.BMP", 360, 480),
    Placeholder("IMAGE/BACK/BBACK4S.BMP"),
    Placeholder("IMAGE/BACK/BBACK5S.BMP"),
    Placeholder("IMAGE/BACK/BBACK6S.BMP"),
    Placeholder("IMAGE/BACK/BBACK8S.BMP"),
    Single("IMAGE/TITLEC.BMP", 360, 480),
    Single("IMAGE/QXCG1.BMP", 360, 480),
    Single("IMAGE/QXCG2.BMP", 360, 480),
    Placeholder("IMAGE/LEVEL0.BMP"),
    Placeholder("IMAGE/LEVEL1.BMP"),
    Single("IMAGE/CONTINU1.BMP", 200, 100),
};

inline constexpr int kImageCount = static_cast<int>(sizeof(kImages) / sizeof(kImages[0]));

inline constexpr const char* kShotSound = "SOUND/SHOT.WAV";
inline constexpr const char* kBombSound = "SOUND/BOM.WAV";
inline constexpr const char* kStageMusic = "MIDI/QUOLT1.MID";
inline constexpr const char* kEndingMusic = "MIDI/QUOLT2.MID";

inline constexpr int kSampleRate = 22050;

// The window icon, compiled into the program as its one built-in resource.
inline constexpr int kIconSize = 32;
inline constexpr const char* kIconType = "ICON";
inline constexpr const char* kIconName = "MAIN";

}  // namespace assets
