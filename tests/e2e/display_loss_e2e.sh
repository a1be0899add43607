#!/usr/bin/env bash
# The game when its X server goes: the server is killed while the game shows
# its title, plays stage 1 (music on), shows an error box, and shows the title
# of a full-screen layout. Each time the game must be gone within 3 s, with
# status 1, the one line "quoltvirn: the connection to the X server was lost"
# on standard error (after the box's own line) and no process left behind.
# Then the server is stopped (SIGSTOP) before a start, or while the title
# runs: the game waits on it until a termination signal, SIGTERM, SIGINT or
# SIGHUP, with status 128 + the signal. SIGTERM and SIGINT end it 2 s after
# the signal, with a line saying so: within 3 s. SIGHUP, which the game leaves
# at its default action, ends it at once: within 1 s, well inside those 2 s.
#
# Usage: tests/e2e/display_loss_e2e.sh BUILD_BIN_DIR
set -u
source "$(dirname "$0")/e2e_common.bash"
e2e_setup "$0" "${1:-}" "quoltvirn-360x480 quoltvirn-800x600 IMAGE SOUND MIDI" Xvfb xdotool xwininfo import convert \
  compare identify

lost_line="quoltvirn: the connection to the X server was lost"
stuck_line="quoltvirn: did not end within 2 s of a termination signal; ended at once"

make_game_folder "$work/game" quoltvirn-360x480
make_game_folder "$work/game" quoltvirn-800x600
make_game_folder "$work/boxed" quoltvirn-360x480
rm "$work/boxed/IMAGE/QXCG1.BMP"

# Starts executable $1 on the current server, with SIGINT at its default
# (a shell starts background jobs with it ignored); its id is then in $pid.
start_game() {
  launch "$work/game.log" env --default-signal=INT "$1"
  pid=$launched
}

# After the game was told to go at $1 (ms): gone within $5 ms, with the
# status $2, the line $3 (none when empty) as its only line of its own on
# stderr after any error box's, and no copy of the game left. $4 names the
# case.
check_end() {
  local told=$1 status=$2 line=$3 name=$4 within_ms=$5 elapsed own expected
  # Waited on for longer than allowed, so that a late end is timed too.
  if ! wait_exit "$pid" 4; then
    fail "$name: the game is gone within $within_ms ms ($(ps -o pcpu= -p "$pid" | tr -d ' ')% of a core)"
    return
  fi
  elapsed=$(($(now_ms) - told))
  own=$(grep -v "^$box_caption: " "$work/game.log")
  expected=${line:+, with \"$line\"}
  if ((elapsed <= within_ms)) && [[ $exit_status -eq $status && "$own" == "$line" ]]; then
    pass "$name: gone in $elapsed ms (within $within_ms), status $status$expected"
  else
    fail "$name: gone in $elapsed ms (within $within_ms), status $status$expected (status $exit_status; stderr below)"
    sed 's/^/  /' "$work/game.log"
  fi
  if pgrep -f "^$work/" >/dev/null; then
    fail "$name: no process left behind"
  else
    pass "$name: no process left behind"
  fi
}

# The server goes away in the middle of whatever $2 got the game ($1) to.
kill_server_during() {
  local executable=$1 name=$2 setup=$3 window_title=$4
  start_xvfb
  start_game "$executable"
  if ! wait_window "$window_title" 20 "$pid"; then
    fail "$name: a window titled \"$window_title\" appears"
    cat "$work/game.log"
    stop_pid "$pid"
    stop_pid "$xvfb_pid"
    return
  fi
  $setup
  kill -KILL "$xvfb_pid"
  local told
  told=$(now_ms)
  wait "$xvfb_pid" 2>/dev/null
  xvfb_pid=""
  check_end "$told" 1 "$lost_line" "X server killed $name" 3000
  stop_pid "$pid"
}

on_the_title() {
  wait_title "$window" "$work/game/IMAGE/TITLEC.BMP" || fail "on the title: the title shows"
}
in_the_stage() {
  if ! wait_title "$window" "$work/game/IMAGE/TITLEC.BMP" || ! start_stage "$window"; then
    fail "in stage 1: Enter starts a game ($stage_seen)"
  fi
}
with_the_box_open() { sleep 0.5; }
# The full-screen frame's own test looks at its picture.
on_the_full_screen_title() { sleep 1; }

kill_server_during "$work/game/quoltvirn-360x480" "on the title" on_the_title "$title"
kill_server_during "$work/game/quoltvirn-360x480" "in stage 1" in_the_stage "$title"
kill_server_during "$work/boxed/quoltvirn-360x480" "with the error box open" with_the_box_open "$box_caption"
kill_server_during "$work/game/quoltvirn-800x600" "on the full-screen title" on_the_full_screen_title "$title"

# The server stopped: $2 says when, $1 is the signal.
signal_on_stopped_server() {
  local signal=$1 when=$2 status line within_ms
  start_xvfb
  if [[ "$when" == "before the start" ]]; then
    kill -STOP "$xvfb_pid"
    start_game "$work/game/quoltvirn-360x480"
    sleep 1.5
  else
    start_game "$work/game/quoltvirn-360x480"
    if ! wait_window "$title" 20 "$pid"; then
      fail "SIG$signal with the X server stopped $when: a window titled \"$title\" appears"
      sed 's/^/  /' "$work/game.log"
      stop_pid "$pid"
      stop_pid "$xvfb_pid"
      xvfb_pid=""
      return
    fi
    sleep 1
    kill -STOP "$xvfb_pid"
    sleep 1
  fi
  kill "-$signal" "$pid"
  local told
  told=$(now_ms)
  if [[ "$signal" == HUP ]]; then
    status=129 line="" within_ms=1000
  else
    status=$((128 + $(kill -l "$signal"))) line=$stuck_line within_ms=3000
  fi
  check_end "$told" "$status" "$line" "SIG$signal with the X server stopped $when" "$within_ms"
  stop_pid "$pid"
  kill -CONT "$xvfb_pid" 2>/dev/null
  stop_pid "$xvfb_pid"
  xvfb_pid=""
}

for signal in TERM INT HUP; do
  signal_on_stopped_server "$signal" "before the start"
done
signal_on_stopped_server TERM "while the title runs"

finish
