#!/usr/bin/env bash
# One copy of the game runs per user, whatever the display. A second copy,
# started on the first one's display and then on another X server, must say
# on standard error, in one line, that the game is already running and its
# window was brought forward, and exit with status 0, while the first copy
# keeps running and the second shows no window.
#
# Usage: tests/e2e/second_copy_e2e.sh BUILD_BIN_DIR
set -u
source "$(dirname "$0")/e2e_common.bash"
e2e_setup "$0" "${1:-}" "quoltvirn-360x480" Xvfb xwininfo

game="$bin_dir/quoltvirn-360x480"
export QUOLTVIRN_NO_MESSAGE_BOX=1
expected="quoltvirn is already running; its window was brought forward"

start_xvfb
first_display=$DISPLAY
game_pids+=("$xvfb_pid")
start_xvfb
other_display=$DISPLAY

on_failure() { show_copy_logs first second; }

launch "$work/first.log" env DISPLAY="$first_display" "$game"
first_pid=$launched
if ! DISPLAY=$first_display wait_window "$title" 15 "$first_pid"; then
  fail "the first copy's window appears within 15 s"
  finish
fi
pass "the first copy's window appears"

for where in "the same display" "another display"; do
  display=$first_display windows=1
  [[ "$where" == "another display" ]] && display=$other_display windows=0
  DISPLAY=$display "$game" >"$work/second.out" 2>"$work/second.log" &
  second_pid=$!
  game_pids+=("$second_pid")
  if ! wait_exit "$second_pid" 10; then
    fail "a second copy on $where exits within 10 s"
    continue
  fi
  if [[ $exit_status -eq 0 ]]; then
    pass "a second copy on $where exits with status 0"
  else
    fail "a second copy on $where exits with status 0 (status $exit_status)"
  fi
  if [[ "$(cat "$work/second.log")" == "$expected" ]]; then
    pass "a second copy on $where says on standard error: $expected"
  else
    fail "a second copy on $where says on standard error only: $expected"
  fi
  if [[ "$(DISPLAY=$display windows_named "$title" | wc -l)" -eq "$windows" ]]; then
    pass "a second copy on $where shows no window"
  else
    fail "a second copy on $where shows no window"
  fi
  if kill -0 "$first_pid" 2>/dev/null; then
    pass "the first copy keeps running"
  else
    fail "the first copy keeps running"
  fi
done
finish
