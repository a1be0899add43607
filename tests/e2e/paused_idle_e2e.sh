#!/usr/bin/env bash
# A paused stage holds and idles: quoltvirn-360x480 on its own Xvfb is taken
# into stage 1 with Enter, watched running for 2 s, paused with S and watched
# paused for as long. Paused, the picture stands still from before those 2 s
# to after them; the game presents nothing, so it writes to the X server under
# a tenth as often as it did running; its main thread wakes under 3/4 as often
# as running (once a frame period, where a running frame also waits on the X
# server as it presents); and it does not spin (under 10% of a core). Its CPU
# time cannot tell paused from running: the music's synthesis goes on either
# way. A second S resumes the stage, whose picture then moves. A screenshot
# that fails is a failure.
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

# What process $1 does over the next 2 s: $writes, its write calls (to the X
# server: requests, presents among them); $wakeups, its main thread's
# voluntary context switches (the main thread's id is the process's; SDL's
# audio thread wakes on its own); $cpu, percent of a core, all threads. Each
# is empty where /proc could not be read.
watch_activity() {
  local pid=$1 writes_before wakeups_before ticks_before ticks_per_second
  ticks_per_second=$(getconf CLK_TCK)
  writes_before=$(awk '/^syscw:/ { print $2 }' "/proc/$pid/io" 2>/dev/null)
  wakeups_before=$(awk '/^voluntary_ctxt_switches:/ { print $2 }' "/proc/$pid/task/$pid/status" 2>/dev/null)
  ticks_before=$(awk '{ print $14 + $15 }' "/proc/$pid/stat" 2>/dev/null)
  sleep 2
  writes=$(awk -v before="$writes_before" '/^syscw:/ && before != "" { print $2 - before }' "/proc/$pid/io" 2>/dev/null)
  wakeups=$(awk -v before="$wakeups_before" '/^voluntary_ctxt_switches:/ && before != "" { print $2 - before }' \
    "/proc/$pid/task/$pid/status" 2>/dev/null)
  cpu=$(awk -v before="$ticks_before" -v rate="$ticks_per_second" \
    'before != "" { print int(($14 + $15 - before) * 100 / (2 * rate)) }' "/proc/$pid/stat" 2>/dev/null)
}

# Takes a picture of window $1, runs the command after it, takes another:
# $moved is then how many pixels differ, -1 when a picture could not be taken.
picture_change() {
  local window=$1
  shift
  moved=-1
  rm -f "$work/before.png" "$work/after.png"
  if window_picture "$window" "$work/before.png"; then
    "$@"
    window_picture "$window" "$work/after.png" && moved=$(pixels_differing "$work/before.png" "$work/after.png")
  else
    "$@"
  fi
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

# The title breaks up into the stage, and the stage scrolls.
if start_stage "$game_window"; then
  pass "Enter starts the stage, whose picture moves ($stage_seen)"
else
  fail "Enter starts the stage, whose picture moves ($stage_seen)"
  finish
fi
watch_activity "$pid"
running_writes=$writes running_wakeups=$wakeups
echo "running stage: ${writes:-?} writes, ${wakeups:-?} main-thread wake-ups in 2 s, ${cpu:-?}% of a core"

press_key "$game_window" s
sleep 0.3
picture_change "$game_window" watch_activity "$pid"
echo "paused stage: ${writes:-?} writes, ${wakeups:-?} main-thread wake-ups in 2 s, ${cpu:-?}% of a core"

if ((moved == 0)); then
  pass "S pauses the stage: its picture stands still for 2 s"
elif ((moved > 0)); then
  fail "S pauses the stage: its picture stands still for 2 s ($moved pixels changed)"
else
  fail "S pauses the stage: its picture stands still for 2 s (a picture of the window could not be taken)"
fi
label="paused, the game presents nothing: ${writes:-?} writes in 2 s, against ${running_writes:-?} running"
if [[ -n "$writes" && -n "$running_writes" ]] && ((writes * 10 < running_writes)); then
  pass "$label"
else
  fail "$label (under a tenth wanted)"
fi
label="paused, the main thread wakes less: ${wakeups:-?} times in 2 s, against ${running_wakeups:-?} running"
if [[ -n "$wakeups" && -n "$running_wakeups" ]] && ((wakeups * 4 < running_wakeups * 3)); then
  pass "$label"
else
  fail "$label (under 3/4 wanted)"
fi
if [[ -n "$cpu" ]] && ((cpu < 10)); then
  pass "paused, the game does not spin: under 10% of a core ($cpu%)"
else
  fail "paused, the game does not spin: under 10% of a core (${cpu:-?}%)"
fi

press_key "$game_window" s
sleep 0.3
picture_change "$game_window" sleep 0.5
if ((moved > 0)); then
  pass "a second S resumes the stage: $moved pixels moved in half a second"
elif ((moved == 0)); then
  fail "a second S resumes the stage: its picture stands still for half a second"
else
  fail "a second S resumes the stage (a picture of the window could not be taken)"
fi

if kill -0 "$pid" 2>/dev/null; then
  kill -TERM "$pid"
  wait_exit "$pid" 10 || fail "the game ends on a termination signal"
fi
finish
