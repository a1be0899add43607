#!/usr/bin/env bash
# The full-screen layouts on an X server with no window manager, as a bare
# X session is: quoltvirn-640x480 and quoltvirn-800x600 on screens of
# 1280x960 and 1920x1080, each on an Xvfb of its own. The desktop keeps its
# mode, so the window must cover the whole screen and the frame fill the
# largest rectangle of its shape, centred, with black bars beside it; scaled
# up by whole pixels and then down to that size, so the title's picture comes
# out crisp. Mouse control must keep the ship under the pointer. Escape then
# ends the game with status 0. The screenshots are saved beside the bin
# folder as e2e-full-screen-LAYOUT-on-SCREEN-title.png and -stage.png.
#
# Usage: tests/e2e/full_screen_e2e.sh BUILD_BIN_DIR
set -u
source "$(dirname "$0")/e2e_common.bash"
e2e_setup "$0" "${1:-}" "quoltvirn-640x480 quoltvirn-800x600 IMAGE" Xvfb xdotool xwininfo import convert compare

# The ship as mouse control draws it, and where it is opaque (black is its
# colour key).
convert "$bin_dir/IMAGE/MYME1.BMP" -crop 60x70+180+0 +repage "$work/ship.png"
convert "$work/ship.png" -fill white +opaque black "$work/ship-mask.png"

# Where the ship is in screenshot $1 near the place its top left corner must
# have in the frame, ($2, $3): the frame is taken back to its own size, and
# the ship looked for up to 16 pixels either way. Sets ship_x and ship_y
# (frame pixels) and ship_rmse, how far the ship's opaque pixels there are
# from its picture (0 to 1).
find_ship() {
  local shot=$1 search_x=$(($2 - 16)) search_y=$(($3 - 16)) found
  convert "$shot" -crop "${fit_w}x$fit_h+$fit_x+$fit_y" +repage -resize "${frame_w}x$frame_h!" \
    -crop "92x102+$search_x+$search_y" +repage "$work/near-ship.png"
  found=$(compare -metric RMSE -dissimilarity-threshold 1 -subimage-search "$work/near-ship.png" \
    "$work/ship.png" null: 2>&1 | sed -n 's/.* @ \([0-9]*\),\([0-9]*\).*/\1 \2/p')
  if [[ -z "$found" ]]; then
    ship_x=-1 ship_y=-1 ship_rmse=""
    return
  fi
  ship_x=$((search_x + ${found% *}))
  ship_y=$((search_y + ${found#* }))
  ship_rmse=$(convert "$work/near-ship.png" -crop "60x70+${found% *}+${found#* }" +repage \
    "$work/ship-mask.png" -compose multiply -composite miff:- |
    compare -metric RMSE - "$work/ship.png" null: 2>&1 | sed -n 's/.*(\([0-9.e-]*\)).*/\1/p')
}

# The screen pixel where frame pixel $1 is shown, across a frame $2 pixels
# long laid over $4 screen pixels from $3: the one at the middle of its area.
screen_at() { echo $(($3 + (2 * $1 + 1) * $4 / (2 * $2))); }

# $1 the layout, $2 the screen, $3 the frame's rectangle on it, $4 the scale
# of its first, whole-pixel step.
run_case() {
  local layout=$1 screen=$2 game_pid found rmse label="$1 on $2"
  local saved="$bin_dir/../e2e-full-screen-$1-on-$2" shot="$work/$1-$2.png"
  frame_w=${layout%x*} frame_h=${layout#*x}
  fit_w=${3%%x*} fit_h=${3#*x} fit_h=${fit_h%%+*}
  fit_x=${3#*+} fit_x=${fit_x%+*} fit_y=${3##*+}
  local factor=$4 screen_w=${screen%x*} screen_h=${screen#*x}
  local x0=$(((frame_w - 360) / 2)) dy=$((frame_h - 480))

  [[ -n "$xvfb_pid" ]] && stop_pid "$xvfb_pid"
  start_xvfb "$screen"
  launch "$work/$layout.log" "$bin_dir/quoltvirn-$layout"
  game_pid=$launched
  if ! wait_window "$title" 20 "$game_pid"; then
    fail "$label: the window appears"
    return
  fi
  window_geometry "$window"
  if [[ "$x,$y,$width,$height" == "0,0,$screen_w,$screen_h" ]]; then
    pass "$label: the window covers the screen"
  else
    fail "$label: the window covers the screen (it is ${width}x$height at $x,$y)"
  fi

  # The title's 360x480 field, at X0 and half of DY in the frame, is the only
  # thing on it that is not black, so its box on the screen shows where the
  # frame went and at what scale. Looked at until the title has been
  # presented (a loaded machine is slow to load the pictures), for at most 20
  # seconds. The border of one pixel added before the trim moves the box by
  # one.
  local field="$((360 * fit_w / frame_w))x$((480 * fit_h / frame_h))"
  field+="+$((fit_x + x0 * fit_w / frame_w + 1))+$((fit_y + dy / 2 * fit_h / frame_h + 1))"
  local deadline=$((SECONDS + 20))
  found=""
  while [[ "$found" != "$field" ]] && ((SECONDS < deadline)); do
    sleep 0.5
    timeout 10 import -window root "$shot" 2>/dev/null || continue
    found=$(convert "$shot" -bordercolor black -border 1 -fuzz 3% -trim -format '%wx%h%O' info: 2>/dev/null)
  done
  cp "$shot" "$saved-title.png" 2>/dev/null
  if [[ "$found" == "$field" ]]; then
    pass "$label: the frame fills ${fit_w}x$fit_h at $fit_x,$fit_y (the title's field at $found)"
  else
    fail "$label: the frame fills ${fit_w}x$fit_h at $fit_x,$fit_y (the title's field expected at $field, found '$found')"
  fi

  # The title's picture scaled up by whole pixels, then linearly down to the
  # frame's rectangle, against the screen: a picture scaled linearly all the
  # way is blurred, one scaled by nearest pixels alone has uneven pixels, and
  # either is several times further off.
  convert -size "$layout" xc:black "$bin_dir/IMAGE/TITLEC.BMP" -geometry "+$x0+$((dy / 2))" -composite \
    -sample "$((factor * 100))%" -interpolate bilinear -filter point -distort resize "${fit_w}x$fit_h!" \
    "$work/crisp.png"
  rmse=$(convert "$shot" -crop "${fit_w}x$fit_h+$fit_x+$fit_y" +repage miff:- |
    compare -metric RMSE - "$work/crisp.png" null: 2>&1 | sed -n 's/.*(\([0-9.e-]*\)).*/\1/p')
  if [[ -n "$rmse" ]] && awk -v d="$rmse" 'BEGIN { exit !(d < 0.003) }'; then
    pass "$label: the title is scaled up by whole pixels, then down (RMSE $rmse)"
  else
    fail "$label: the title is scaled up by whole pixels, then down (RMSE '$rmse', at most 0.003)"
  fi

  # Mouse control (M), then a game in which the ship cannot be destroyed (O):
  # the ship's top left corner is 30 pixels up and left of the cursor, at two
  # places of the field well inside where the ship may go.
  press_key "$window" m
  sleep 0.3
  press_key "$window" o
  local point frame_x frame_y screen_x screen_y
  for point in "$((x0 + 80)) $((frame_h - 300))" "$((x0 + 280)) $((frame_h - 110))"; do
    frame_x=${point% *} frame_y=${point#* }
    screen_x=$(screen_at "$frame_x" "$frame_w" "$fit_x" "$fit_w")
    screen_y=$(screen_at "$frame_y" "$frame_h" "$fit_y" "$fit_h")
    timeout 5 xdotool mousemove "$screen_x" "$screen_y" 2>/dev/null
    deadline=$((SECONDS + 15))
    ship_x="" ship_y="" ship_rmse=""
    while ((SECONDS < deadline)); do
      sleep 0.5
      timeout 10 import -window root "$shot" 2>/dev/null || continue
      find_ship "$shot" $((frame_x - 30)) $((frame_y - 30))
      ((ship_x == frame_x - 30 && ship_y == frame_y - 30)) &&
        awk -v d="$ship_rmse" 'BEGIN { exit !(d < 0.06) }' && break
    done
    if ((ship_x == frame_x - 30 && ship_y == frame_y - 30)) && awk -v d="$ship_rmse" 'BEGIN { exit !(d < 0.06) }'
    then
      pass "$label: the pointer at $screen_x,$screen_y puts the ship at frame pixel $frame_x,$frame_y (RMSE $ship_rmse)"
    else
      fail "$label: the pointer at $screen_x,$screen_y puts the ship at frame pixel $frame_x,$frame_y (best match $((ship_x + 30)),$((ship_y + 30)), RMSE '$ship_rmse')"
    fi
  done
  cp "$shot" "$saved-stage.png" 2>/dev/null

  # The bars around the frame, where the screen has them, stay black in a
  # stage too.
  local bars=()
  ((fit_x > 0)) && bars+=("${fit_x}x$screen_h+0+0" "$((screen_w - fit_x - fit_w))x$screen_h+$((fit_x + fit_w))+0")
  ((fit_y > 0)) && bars+=("${screen_w}x$fit_y+0+0" "${screen_w}x$((screen_h - fit_y - fit_h))+0+$((fit_y + fit_h))")
  if ((${#bars[@]} > 0)); then
    local bar brightest=0 lit
    for bar in "${bars[@]}"; do
      lit=$(convert "$shot" -crop "$bar" +repage -format '%[fx:maxima*255]' info: 2>/dev/null)
      [[ "$lit" == "0" ]] || brightest=$lit
    done
    if [[ "$brightest" == "0" ]]; then
      pass "$label: the bars beside the frame are black"
    else
      fail "$label: the bars beside the frame are black (brightest $brightest)"
    fi
  fi

  escape_ends_game "$label" "$window" "$game_pid" "$work/$layout.log"
}

run_case 640x480 1280x960 1280x960+0+0 2
run_case 800x600 1280x960 1280x960+0+0 2
run_case 640x480 1920x1080 1440x1080+240+0 3
run_case 800x600 1920x1080 1440x1080+240+0 2
finish
