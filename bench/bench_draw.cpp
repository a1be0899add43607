// The drawing engine's hot paths: the colour-keyed blit against a plain copy
// of the same pixels, a full-screen present, and loading a 360 x 480 24-bit
// bitmap.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/unhashed_backend.h"
#include "tools/alloc_counter/alloc_counter.h"
#include "engine/app_frame.h"
#include "engine//bmp_reader.h"
#include "engine/ox_draw.h"
#include "engine/ox_system.h"
#include "layouts/layout.h"
#include "platform/headless/headless.h"
#include "tools/harness/program_harness.h"

namespace {

constexpr int FieldW = 360;
constexpr int FieldH = 480;

// A sprite-like picture: a third of it black (transparent), in runs.
std::uint32_t SpritePixel(int x, int y) {
  return ((x / 3 + y / 5) % 3 == 0) ? 0u : 0x102030u + static_cast<std::uint32_t>((x * 7 + y * 13) & 0xFF);
}

// A 24-bit bitmap file, rows bottom-up, of w x h.
std::vector<std::uint8_t> Bitmap24(int w, int h) {
  const int stride = (w * 3 + 3) & ~3;
  std::vector<std::uint8_t> file(54 + static_cast<std::size_t>(stride) * h, 0);
  auto put32 = [&](int at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) file[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  file[0] = 'B';
  file[1] = 'M';
  put32(2, static_cast<std::uint32_t>(file.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<std::uint32_t>(w));
  put32(22, static_cast<std::uint32_t>(h));
  file[26] = 1;
  file[28] = 24;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const std::uint32_t c = SpritePixel(x, y);
      std::uint8_t* p = &file[54 + static_cast<std::size_t>(y) * stride + 3 * x];
      p[0] = static_cast<std::uint8_t>(c), p[1] = static_cast<std::uint8_t>(c >> 8), p[2] = static_cast<std::uint8_t>(c >> 16);
    }
  return file;
}

// Opens a screen of the given depth with one picture object of w x h.
int OpenScreenWithSprite(int depth, int w, int h) {
  headless::Config config = UnhashedBackend();
  config.desktopDepth = depth;
  harness::ResetPlatform(config);
  oxSystem::InitGlobals();
  SetWindowModeFromLayout();
  oxDraw::Screen(layout::W, layout::H, 1);
  oxDraw::SetClipRect(0, 0, layout::W, layout::H);
  const int object = oxDraw::CreateObject(w, h, 1);
  Surface* s = DrawObjectTable[object].surface;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const std::uint32_t v = oxDraw::PixelFromRgb(SpritePixel(x, y));
      if (s->pixels32 != nullptr) {
        s->pixels32[y * s->pitch + x] = v;
      } else {
        s->pixels16[y * s->pitch + x] = static_cast<std::uint16_t>(v);
      }
    }
  return object;
}

// args: depth, sprite width (32: a 32 x 32 shot; 360: the 360 x 480 field),
// keyed 1 / plain copy 0.
void BM_Blit(benchmark::State& state) {
  const int depth = static_cast<int>(state.range(0));
  const int w = static_cast<int>(state.range(1)), h = w == FieldW ? FieldH : w;
  const bool keyed = state.range(2) != 0;
  const int object = OpenScreenWithSprite(depth, w, h);
  const std::uint64_t allocations = HeapAllocationCount();
  for (auto _ : state) {
    if (keyed) {
      oxDraw::Blt(0, 0, object, 0, 0, w, h);
    } else {
      oxDraw::BltOpaque(0, 0, object, 0, 0, w, h);
    }
    benchmark::ClobberMemory();
  }
  const std::uint64_t allocated = HeapAllocationCount() - allocations;
  const double pixels = static_cast<double>(w) * h;
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * pixels));
  state.counters["ns_per_pixel"] =
      benchmark::Counter(pixels, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["allocations"] = static_cast<double>(allocated);
  oxDraw::Release();
}
BENCHMARK(BM_Blit)
    ->ArgNames({"depth", "side", "keyed"})
    ->ArgsProduct({{32, 16}, {32, FieldW}, {1, 0}});

// A clipped-away draw, as every parked record of a pool costs each frame.
void BM_BlitParked(benchmark::State& state) {
  const int object = OpenScreenWithSprite(32, 32, 32);
  for (auto _ : state) {
    oxDraw::Blt(-500, 2550, object, 0, 0, 32, 32);
    benchmark::ClobberMemory();
  }
  oxDraw::Release();
}
BENCHMARK(BM_BlitParked);

void BM_PresentFullScreen(benchmark::State& state) {
  const int depth = static_cast<int>(state.range(0));
  OpenScreenWithSprite(depth, 8, 8);
  oxDraw::SetVSyncWait(0);
  const std::uint64_t allocations = HeapAllocationCount();
  for (auto _ : state) benchmark::DoNotOptimize(oxDraw::Present());
  const std::uint64_t allocated = HeapAllocationCount() - allocations;
  state.counters["allocations"] = static_cast<double>(allocated);
  oxDraw::Release();
}
BENCHMARK(BM_PresentFullScreen)->ArgName("depth")->Arg(32)->Arg(16);

void BM_DecodeBmp360x480(benchmark::State& state) {
  const std::vector<std::uint8_t> file = Bitmap24(FieldW, FieldH);
  BmpImage image;
  for (auto _ : state) benchmark::DoNotOptimize(DecodeBmp(file.data(), file.size(), &image));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_DecodeBmp360x480);

// The whole load: the file read, decoded, made into a surface and keyed.
void BM_LoadObject360x480(benchmark::State& state) {
  OpenScreenWithSprite(static_cast<int>(state.range(0)), 8, 8);
  headless::AddFile("IMAGE/BENCH.BMP", Bitmap24(FieldW, FieldH));
  for (auto _ : state) {
    const int object = oxDraw::LoadObject("IMAGE/BENCH.BMP", 1);
    benchmark::DoNotOptimize(object);
    oxDraw::ReleaseObject(object);
  }
  oxDraw::Release();
}
BENCHMARK(BM_LoadObject360x480)->ArgName("depth")->Arg(32)->Arg(16);

}  // namespace
