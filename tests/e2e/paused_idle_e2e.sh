#!/usr/bin/env bash
# A paused stage idles: quoltvirn-360x480 on its own Xvfb is taken into stage
# 1 with Enter and paused with S; while paused the picture stands still and
# the game uses under 10% of a core (user and system time from /proc over
# 2 s). A second S resumes the stage. The title's and the running stage's
# figures are printed for comparison.
#
# Usage: tests/e2e/paused_idle_e2e.sh BUILD_BIN_DIR
set -u
source "$(dirname "$0")/e2e_common.bash"
e2e_setup "$0" "${1:-}" "quoltvirn-360x480 IMAGE SOUND MIDI" Xvfb xdotool xwininfo import convert compare identify

start_xvfb

on_failure() {
  echo "--- the game's output:"
  cat "$work/game.log"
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

launch "$work/game.log" "$bin_dir/quoltvirn-360x480"
pid=$launched
if ! wait_window "$title" 20 "$pid"; then
  fail "the game window appears"
  finish
fi
game_window=$window
if ! wait_title "$game_window" "$bin_dir/IMAGE/TITLEC.BMP"; then
  fail "the title shows"
  finish
fi
echo "title: $(cpu_percent "$pid")% of a core"

# The title breaks up into the stage, and the stage scrolls.
if start_stage "$game_window"; then
  pass "Enter starts the stage, whose picture moves ($stage_seen)"
else
  fail "Enter starts the stage, whose picture moves ($stage_seen)"
  finish
fi
echo "running stage: $(cpu_percent "$pid")% of a core"

press_key "$game_window" s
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

press_key "$game_window" s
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
