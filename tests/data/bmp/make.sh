#!/bin/sh
# Writes the reader's table of real bitmaps with ImageMagick (convert). Every
# file holds the same 13 x 6 picture (odd width, so that every row is padded):
# colour number k = (V[k & 3], V[(k >> 2) & 3], V[(k >> 4) & 3]) with
# V = 0, 239, 247, 255 (levels that come back whole from 5- and 6-bit channels), and pixel
# (x, y) takes colour i = (x < 5 ? y : 3x + y) mod n, with k = i for n colours
# (k = 63 i for two, black and white). tests/draw/bmp_reader_test.cpp draws the
# same picture. Run it from anywhere; it writes beside itself.
set -eu
cd "$(dirname "$0")"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

picture() {  # picture COLOURS FILE
  awk -v n="$1" 'BEGIN {
    split("0 239 247 255", v, " ");
    print "P3"; print 13, 6; print 255;
    for (y = 0; y < 6; y++) for (x = 0; x < 13; x++) {
      i = (x < 5 ? y : 3 * x + y) % n; k = (n == 2 ? 63 * i : i);
      print v[k % 4 + 1], v[int(k / 4) % 4 + 1], v[int(k / 16) % 4 + 1];
    }
  }' > "$2"
}
picture 2 "$tmp/c2.ppm"
picture 8 "$tmp/c8.ppm"
picture 24 "$tmp/c24.ppm"

# name       n   format options
while read -r name colours format options; do
  # shellcheck disable=SC2086
  convert "$tmp/c$colours.ppm" $options "$format:$name.bmp"
done <<'LIST'
bits1_info   2   bmp3  -monochrome -compress None
bits1_core   2   bmp2  -monochrome -compress None
bits4_info   8   bmp3  -type palette -compress None
bits4_core   8   bmp2  -type palette -compress None
bits4_v5     8   bmp   -type palette -compress None
bits8_info   24  bmp3  -type palette -compress None
bits8_core   24  bmp2  -type palette -compress None
bits8_v5     24  bmp   -type palette -compress None
rle8_info    8   bmp3  -type palette -compress RLE
rle8_many    24  bmp3  -type palette -compress RLE
rgb555_v5    24  bmp   -define bmp:subtype=RGB555
rgb565_v5    24  bmp   -define bmp:subtype=RGB565
bits24_info  24  bmp3  -type truecolor
bits24_core  24  bmp2  -type truecolor
bits24_v5    24  bmp   -type truecolor
bits32_info  24  bmp3  -type truecolormatte -define bmp3:alpha=true
bits32_v5    24  bmp   -type truecolormatte
LIST

# ImageMagick 6 writes 16-bit bit fields in a 40-byte header without the masks
# that must follow it: a real broken file, which the reader refuses.
convert "$tmp/c24.ppm" -define bmp:subtype=RGB565 bmp3:broken_no_masks.bmp
