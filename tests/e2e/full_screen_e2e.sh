#!/usr/bin/env bash
# The full-screen layouts on an X server with no window manager, as a bare
# X session is: quoltvirn-640x480 and quoltvirn-800x600 on a 1280x960 Xvfb.
# Each must cover the whole screen and show its frame scaled up by whole
# pixels, centred: the title's 360x480 field is the only thing that is not
# black, so its box on the screen shows where the frame went and at what
# scale. Escape then ends the game with status 0.
#
# Usage: tests/e2e/full_screen_e2e.sh BUILD_BIN_DIR
set -u
source "$(dirname "$0")/e2e_common.bash"
e2e_setup "$0" "${1:-}" "quoltvirn-640x480 quoltvirn-800x600" Xvfb xdotool xwininfo import convert

start_xvfb 1280x960

# $1 the layout, $2 the box the title's field must fill on the screen: 640x480
# fits twice over (field at X0 140 doubled), 800x600 only once (centred at
# 240,180; the title sits at X0 220 and half of DY 120, centred on the frame).
run_case() {
  local layout=$1 field=$2 game_pid shot="$work/$1.png" found
  "$bin_dir/quoltvirn-$layout" >"$work/$layout.log" 2>&1 &
  game_pid=$!
  game_pids+=("$game_pid")
  if ! wait_window "$title" 20; then
    fail "$layout: the window appears"
    return
  fi
  window_geometry "$window"
  if [[ "$x,$y,$width,$height" == "0,0,1280,960" ]]; then
    pass "$layout: the window covers the screen"
  else
    fail "$layout: the window covers the screen (it is ${width}x$height at $x,$y)"
  fi
  # Looked at until the title has been presented (a loaded machine is slow to
  # load the pictures), for at most 20 seconds.
  local deadline=$((SECONDS + 20))
  found=""
  while [[ "$found" != "$field" ]] && ((SECONDS < deadline)); do
    sleep 0.5
    timeout 10 import -window root "$shot" 2>/dev/null || continue
    found=$(convert "$shot" -bordercolor black -border 1 -fuzz 3% -trim -format '%wx%h%O' info: 2>/dev/null)
  done
  # The border of one pixel added before the trim moves the box by one.
  if [[ "$found" == "$field" ]]; then
    pass "$layout: the frame is scaled and centred (field at $found)"
  else
    fail "$layout: the frame is scaled and centred (field expected at $field, found '$found')"
  fi
  press_key "$window" Escape
  if wait_exit "$game_pid" 10 && [[ "$exit_status" -eq 0 ]]; then
    pass "$layout: Escape ends the game with status 0"
  else
    fail "$layout: Escape ends the game with status 0"
    sed 's/^/  | /' "$work/$layout.log"
  fi
}

run_case 640x480 "720x960+281+1"
run_case 800x600 "360x480+461+241"
finish
