#!/usr/bin/env bash
# The error box the game draws itself, on a plain Xvfb: with two pictures
# missing from its data, quoltvirn-360x480 shows one box per picture, titled
# "エラー発生", centred on the game window and wholly on the screen, its
# Japanese text set in the IPA Gothic face (the text's width must match the
# same line set by ImageMagick in that face). Enter closes the first, a click
# on OK the second, and the game goes on to its title. With no picture at all,
# a termination signal closes the first box and the game ends at once instead
# of waiting for 240 boxes. Saves the first box's screenshot beside the bin
# folder as e2e-error-box.png.
#
# Usage: tests/e2e/error_box_e2e.sh BUILD_BIN_DIR
set -u
source "$(dirname "$0")/e2e_common.bash"
e2e_setup "$0" "${1:-}" "quoltvirn-360x480 IMAGE SOUND MIDI" Xvfb xdotool xwininfo convert import compare fc-match

start_xvfb
screen_width=1024
screen_height=768
message="oxDraw::LoadObject : BMPファイルを読み込めません"

game="$work/game/quoltvirn-360x480"
make_game_folder "$work/game" quoltvirn-360x480
rm "$work/game/IMAGE/QXCG1.BMP" "$work/game/IMAGE/QXCG2.BMP"
launch "$work/game.log" "$game"
pid=$launched

if ! wait_window "$box_caption" 20; then
  fail "a box titled \"$box_caption\" appears"
  cat "$work/game.log"
  finish
fi
pass "a box titled \"$box_caption\" appears"
box=$window

# Give the box a moment to paint.
sleep 0.3
window_geometry "$box"
box_x=$x box_y=$y box_width=$width box_height=$height
if ((box_x >= 0 && box_y >= 0 && box_x + box_width <= screen_width && box_y + box_height <= screen_height)); then
  pass "the box lies wholly on the screen (${box_width}x${box_height}+${box_x}+${box_y})"
else
  fail "the box lies wholly on the screen (${box_width}x${box_height}+${box_x}+${box_y})"
fi
game_window=$(windows_named "$title" | head -n 1)
if [[ -n "$game_window" ]]; then
  window_geometry "$game_window"
  dx=$(((box_x + box_width / 2) - (x + width / 2)))
  dy=$(((box_y + box_height / 2) - (y + height / 2)))
  if ((dx * dx <= 4 && dy * dy <= 4)); then
    pass "the box is centred on the game window"
  else
    fail "the box is centred on the game window (off by $dx, $dy)"
  fi
else
  fail "the game window exists under the box"
fi

# The message is the only ink right of the warning sign in the box's white
# panel; set in the right face its width is the width ImageMagick gives the
# same line in that face at the same size. Tofu, another face or mangled text
# would differ by dozens of pixels.
shot="$bin_dir/../e2e-error-box.png"
if timeout 10 import -window "$box" "$shot" 2>/dev/null; then
  echo "screenshot: $(cd "$(dirname "$shot")" && pwd)/e2e-error-box.png"
  font=$(fc-match -f '%{file}' IPAGothic)
  expected=$(convert -font "$font" -pointsize 16 label:"$message" -trim -format '%w' info: 2>/dev/null)
  found=$(convert "$shot" -crop "+60+0" -crop "x$((box_height - 48))+0+0" +repage -threshold 50% -negate -trim \
    -format '%w %h' info: 2>/dev/null)
  found_width=${found% *}
  found_height=${found#* }
  if [[ -n "$expected" && -n "$found_width" ]] && ((found_width >= expected - 6 && found_width <= expected + 6 &&
    found_height >= 12 && found_height <= 20)); then
    pass "the text is set in IPA Gothic (ink ${found_width}x${found_height}, expected width $expected)"
  else
    fail "the text is set in IPA Gothic (ink ${found:-none}, expected width ${expected:-unknown})"
  fi
else
  fail "a screenshot of the box can be taken"
fi

press_key "$box" Return
if wait_window_gone "$box_caption" 10 || [[ "$(windows_named "$box_caption" | head -n 1)" != "$box" ]]; then
  pass "Enter closes the box"
else
  fail "Enter closes the box"
fi

if wait_window "$box_caption" 20 && [[ "$window" != "$box" ]]; then
  pass "the second missing picture shows a second box"
  box=$window
  sleep 0.3
  window_geometry "$box"
  # OK sits at the right of the grey strip along the bottom.
  timeout 5 xdotool mousemove --sync $((x + width - 12 - 44)) $((y + height - 24)) click 1 2>/dev/null
  if wait_window_gone "$box_caption" 10; then
    pass "a click on OK closes the box"
  else
    fail "a click on OK closes the box"
  fi
else
  fail "the second missing picture shows a second box"
fi

game_window=$(windows_named "$title" | head -n 1)
if kill -0 "$pid" 2>/dev/null && [[ -n "$game_window" ]] && wait_title "$game_window" "$work/game/IMAGE/TITLEC.BMP" 10; then
  pass "the game goes on to its title after its boxes"
else
  fail "the game goes on to its title after its boxes"
fi
if [[ $(grep -c "^$box_caption: $message\$" "$work/game.log") -eq 2 ]]; then
  pass "each box's text is also on standard error"
else
  fail "each box's text is also on standard error"
fi
escape_ends_game "after its boxes" "$game_window" "$pid" "$work/game.log"

# Every picture missing: the first box is up when the signal comes.
rm -rf "$work/game/IMAGE"
mkdir "$work/game/IMAGE"
launch "$work/bare.log" "$game"
pid=$launched
if wait_window "$box_caption" 20; then
  kill -TERM "$pid"
  started=$(now_ms)
  if wait_exit "$pid" 5; then
    pass "a termination signal closes the box and ends the game ($(($(now_ms) - started)) ms, status $exit_status)"
  else
    fail "a termination signal closes the box and ends the game within 5 s"
  fi
else
  fail "with no pictures a box appears"
fi

if ((failed > 0)); then
  echo "--- the game's output:"
  cat "$work/game.log"
fi
finish
