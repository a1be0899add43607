#!/usr/bin/env bash
# A paused stage idles: quoltvirn-360x480 on its own Xvfb is taken into stage
# 1 with Enter and paused with S; while paused the picture stands still and
# the game uses under 10% of a core (user and system time from /proc over
# 2 s). A second S resumes the stage. The title's and the running stage's
# figures are printed for comparison.
#
# Usage: tests/e2e/paused_idle_e2e.sh BUILD_BIN_DIR
set -u

bin_dir=${1:-}
if [[ -z "$bin_dir" || ! -x "$bin_dir/quoltvirn-360x480" ]]; then
  echo "usage: $0 BUILD_BIN_DIR (holding quoltvirn-360x480)" >&2
  exit 2
fi
bin_dir=$(cd "$bin_dir" && pwd)
source "$(dirname "$0")/e2e_common.bash"
isolate "$0" "$bin_dir"
begin_test
need_tools Xvfb xdotool xwininfo import

export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
start_xvfb
echo "Xvfb on $DISPLAY"

on_failure() {
  echo "--- the game's output:"
  cat "$work/game.log"
}

# A key held as a player holds it: the game reads its keys once a frame.
hold_key() {
  focus_window "$1"
  timeout 5 xdotool keydown "$2" 2>/dev/null
  sleep 0.2
  timeout 5 xdotool keyup "$2" 2>/dev/null
}

# Percent of one core that process $1 used over the next 2 s.
cpu_percent() {
  local ticks_per_second before after
  ticks_per_second=$(getconf CLK_TCK)
  before=$(awk '{ print $14 + $15 }' "/proc/$1/stat")
  sleep 2
  after=$(awk '{ print $14 + $15 }' "/proc/$1/stat")
  echo $(((after - before) * 100 / (2 * ticks_per_second)))
}

# Whether the window's picture changes within half a second.
picture_moves() {
  import -window "$1" "$work/a.ppm" 2>/dev/null || return 2
  sleep 0.5
  import -window "$1" "$work/b.ppm" 2>/dev/null || return 2
  ! cmp -s "$work/a.ppm" "$work/b.ppm"
}

"$bin_dir/quoltvirn-360x480" >"$work/game.log" 2>&1 &
pid=$!
game_pids+=("$pid")
if ! wait_window "$title" 20 "$pid"; then
  fail "the game window appears"
  finish
fi
game_window=$window
sleep 1
echo "title: $(cpu_percent "$pid")% of a core"

hold_key "$game_window" Return
# The title breaks up into the stage, and the stage scrolls.
sleep 2
if picture_moves "$game_window"; then
  pass "Enter starts the stage, whose picture moves"
else
  fail "Enter starts the stage, whose picture moves"
  finish
fi
echo "running stage: $(cpu_percent "$pid")% of a core"

hold_key "$game_window" s
sleep 0.3
if picture_moves "$game_window"; then
  fail "S pauses the stage: its picture stands still"
else
  pass "S pauses the stage: its picture stands still"
fi
paused=$(cpu_percent "$pid")
if ((paused < 10)); then
  pass "paused, the game uses under 10% of a core ($paused%)"
else
  fail "paused, the game uses under 10% of a core ($paused%)"
fi

hold_key "$game_window" s
sleep 0.3
if picture_moves "$game_window"; then
  pass "a second S resumes the stage"
else
  fail "a second S resumes the stage"
fi

if kill -0 "$pid" 2>/dev/null; then
  kill -TERM "$pid"
  wait_exit "$pid" 10 || fail "the game ends on a termination signal"
fi
finish
