#!/usr/bin/env bash
# The real game in a real window: quoltvirn-360x480 on its own Xvfb server.
# Checks the window's title and client size, that it shows the title's
# picture, that a second copy leaves at once while the first keeps running,
# and that Escape ends the first. Saves a
# screenshot beside the bin folder as e2e-window.png.
#
# Usage: tests/e2e/window_e2e.sh BUILD_BIN_DIR
set -u
source "$(dirname "$0")/e2e_common.bash"
e2e_setup "$0" "${1:-}" "quoltvirn-360x480 IMAGE SOUND MIDI" Xvfb xdotool xwininfo import compare

game="$bin_dir/quoltvirn-360x480"
start_xvfb
export QUOLTVIRN_NO_MESSAGE_BOX=1

on_failure() { show_copy_logs first second; }

launch "$work/first.log" "$game"
first_pid=$launched

if ! wait_window "$title" 15 "$first_pid"; then
  fail "a window titled \"$title\" appears within 15 s"
  finish
fi
pass "a window titled \"$title\" appears"

if wait_title "$window" "$bin_dir/IMAGE/TITLEC.BMP"; then
  pass "the window shows the title's picture"
else
  fail "the window shows the title's picture"
fi

window_geometry "$window"
if [[ "$width" == 360 && "$height" == 480 ]]; then
  pass "client area is 360x480"
else
  fail "client area is 360x480 (found ${width:-?}x${height:-?})"
fi

shot="$bin_dir/../e2e-window.png"
if timeout 10 import -window root "$shot" 2>/dev/null; then
  echo "screenshot: $(cd "$(dirname "$shot")" && pwd)/e2e-window.png"
else
  echo "no screenshot could be taken"
fi

launch "$work/second.log" "$game"
second_pid=$launched
if wait_exit "$second_pid" 10; then
  if [[ $exit_status -eq 0 ]]; then
    pass "a second copy exits with status 0"
  else
    fail "a second copy exits with status 0 (status $exit_status)"
  fi
else
  fail "a second copy exits within 10 s"
fi
if kill -0 "$first_pid" 2>/dev/null; then
  pass "the first copy keeps running"
else
  fail "the first copy keeps running"
fi

press_key "$window" Escape
if wait_exit "$first_pid" 10; then
  if [[ $exit_status -eq 0 ]]; then
    pass "Escape ends the first copy with status 0"
  else
    fail "Escape ends the first copy with status 0 (status $exit_status)"
  fi
else
  fail "Escape ends the first copy within 10 s"
fi
finish
