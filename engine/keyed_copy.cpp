#include "engine/keyed_copy.h"

#include <cstddef>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define QUOLTVIRN_WIDE_KEYED_COPY 1
#endif

namespace {

// Sixteen bytes of pixels at a time (the compilers' vector extension, lowered
// to whatever the machine has): a keyed blit stays within a few times the
// cost of a plain copy, as the hardware blit it stands for did.
typedef std::uint32_t Lanes32 __attribute__((vector_size(16)));
typedef std::uint16_t Lanes16 __attribute__((vector_size(16)));

template <typename Lanes, typename Pixel>
void KeyedRow(const Pixel* s, Pixel* d, int w, Pixel key) {
  constexpr int Count = static_cast<int>(sizeof(Lanes) / sizeof(Pixel));
  int i = 0;
  for (; i + Count <= w; i += Count) {
    Lanes from, to;
    std::memcpy(&from, s + i, sizeof from);
    std::memcpy(&to, d + i, sizeof to);
    const Lanes transparent = reinterpret_cast<Lanes>(from == key);
    const Lanes out = (to & transparent) | (from & ~transparent);
    std::memcpy(d + i, &out, sizeof out);
  }
  for (; i < w; ++i) {
    if (s[i] != key) d[i] = s[i];
  }
}

template <typename Lanes, typename Pixel>
void KeyedBlock(const Pixel* src, int srcPitch, Pixel* dst, int dstPitch, int w, int h, Pixel key) {
  for (int row = 0; row < h; ++row) {
    KeyedRow<Lanes>(src + static_cast<std::ptrdiff_t>(row) * srcPitch,
                    dst + static_cast<std::ptrdiff_t>(row) * dstPitch, w, key);
  }
}

#ifdef QUOLTVIRN_WIDE_KEYED_COPY

#define WIDE_KEYED __attribute__((target("avx512f,avx512bw")))

WIDE_KEYED __m512i KeysOf(std::uint32_t key) { return _mm512_set1_epi32(static_cast<int>(key)); }
WIDE_KEYED __m512i KeysOf(std::uint16_t key) { return _mm512_set1_epi16(static_cast<short>(key)); }

// Of the lanes in `lanes`, the pixels that are not the key are stored; the
// others, and the lanes left out, are neither read nor written.
WIDE_KEYED void StoreUnkeyed(const std::uint32_t* s, std::uint32_t* d, __m512i keys, std::uint64_t lanes) {
  const __mmask16 within = static_cast<__mmask16>(lanes);
  const __m512i from = _mm512_maskz_loadu_epi32(within, s);
  _mm512_mask_storeu_epi32(d, _mm512_mask_cmpneq_epi32_mask(within, from, keys), from);
}
WIDE_KEYED void StoreUnkeyed(const std::uint16_t* s, std::uint16_t* d, __m512i keys, std::uint64_t lanes) {
  const __mmask32 within = static_cast<__mmask32>(lanes);
  const __m512i from = _mm512_maskz_loadu_epi16(within, s);
  _mm512_mask_storeu_epi16(d, _mm512_mask_cmpneq_epi16_mask(within, from, keys), from);
}

// The store's mask is the comparison's: the destination is never read, and a
// row's last partial segment goes through a mask of its length, which
// touches nothing past the row.
template <typename Pixel>
WIDE_KEYED void WideKeyedBlock(const Pixel* src, int srcPitch, Pixel* dst, int dstPitch, int w, int h, Pixel key) {
  constexpr int Lanes = static_cast<int>(64 / sizeof(Pixel));
  constexpr std::uint64_t Every = (std::uint64_t{1} << Lanes) - 1;
  const __m512i keys = KeysOf(key);
  const int whole = w - w % Lanes;
  const std::uint64_t rest = (std::uint64_t{1} << (w % Lanes)) - 1;
  for (int row = 0; row < h; ++row) {
    const Pixel* s = src + static_cast<std::ptrdiff_t>(row) * srcPitch;
    Pixel* d = dst + static_cast<std::ptrdiff_t>(row) * dstPitch;
    for (int i = 0; i < whole; i += Lanes) StoreUnkeyed(s + i, d + i, keys, Every);
    if (rest != 0) StoreUnkeyed(s + whole, d + whole, keys, rest);
  }
}

// Asked once, before main; the processor's features are read first, as a
// check made during start-up must do.
bool ProcessorHasWideMasks() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
}
const bool HasWideMasks = ProcessorHasWideMasks();

#else

constexpr bool HasWideMasks = false;
template <typename Pixel>
void WideKeyedBlock(const Pixel*, int, Pixel*, int, int, int, Pixel) {}

#endif

bool wideKeyedCopy = HasWideMasks;

template <typename Lanes, typename Pixel>
void CopyKeyed(const Pixel* src, int srcPitch, Pixel* dst, int dstPitch, int w, int h, Pixel key) {
  if (wideKeyedCopy) {
    WideKeyedBlock(src, srcPitch, dst, dstPitch, w, h, key);
  } else {
    KeyedBlock<Lanes>(src, srcPitch, dst, dstPitch, w, h, key);
  }
}

}  // namespace

void CopyKeyedBlock(const std::uint32_t* src, int srcPitch, std::uint32_t* dst, int dstPitch, int w, int h,
                    std::uint32_t key) {
  CopyKeyed<Lanes32>(src, srcPitch, dst, dstPitch, w, h, key);
}

void CopyKeyedBlock(const std::uint16_t* src, int srcPitch, std::uint16_t* dst, int dstPitch, int w, int h,
                    std::uint16_t key) {
  CopyKeyed<Lanes16>(src, srcPitch, dst, dstPitch, w, h, key);
}

namespace oxDraw {

bool UseWideKeyedCopy(bool on) {
  wideKeyedCopy = on && HasWideMasks;
  return wideKeyedCopy;
}

}  // namespace oxDraw
