#!/usr/bin/env bash
# The mouse and the keys through the real backend: quoltvirn-input-probe opens
# a 360x480 window on its own Xvfb server and prints the engine's mouse and key
# globals after each event; xdotool drives it. Checks that a drag out of the
# window leaves the position and the held flag as they were inside, that
# double clicks use a 4x4-pixel area and 500 ms, and that keys without a name
# in the game (Home, the keypad, F5, punctuation) still set LastKey.
#
# Usage: tests/e2e/input_e2e.sh BUILD_BIN_DIR
set -u
source "$(dirname "$0")/e2e_common.bash"
e2e_setup "$0" "${1:-}" "quoltvirn-input-probe" Xvfb xdotool xwininfo

probe_title="quoltvirn input probe"

on_failure() {
  if [[ -e "$work/probe.log" ]]; then
    echo "--- the probe's output:"
    cat "$work/probe.log"
  fi
}

# The probe's lines so far, from line $1 on.
lines_from() { tail -n +"$1" "$work/probe.log"; }
line_count() { wc -l <"$work/probe.log"; }

# Waits up to 3 s for a line from line $1 on matching the regular expression
# $2; prints the first such line.
wait_line() {
  local from=$1 pattern=$2 deadline=$((SECONDS + 3)) found
  while :; do
    found=$(lines_from "$from" | grep -m 1 -E "$pattern")
    if [[ -n "$found" ]]; then
      echo "$found"
      return 0
    fi
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
}

# Runs xdotool with the given commands and waits until the probe has handled
# everything they caused: a tap of Shift behind them comes out last.
drive() {
  local from
  from=$(($(line_count) + 1))
  timeout 5 xdotool "$@" key shift
  wait_line "$from" '^KeyUp a=16 ' >/dev/null
  since=$from
}

# Checks that some line the last drive caused matches $2; $1 says what.
expect_line() {
  if lines_from "$since" | grep -q -E "$2"; then
    pass "$1"
  else
    fail "$1"
  fi
}

# The globals after the last mouse event of the last drive.
last_mouse_state() {
  lines_from "$since" | grep -E '^(Mouse|Left|Right)' | tail -n 1 | sed 's/^[^ ]* a=[^ ]* b=[^ ]* //'
}

start_xvfb

: >"$work/probe.log"
launch "$work/probe.log" "$bin_dir/quoltvirn-input-probe"
probe_pid=$launched

if ! wait_window "$probe_title" 10 "$probe_pid"; then
  fail "the probe's window appears within 10 s"
  finish
fi
focus_window "$window"
window_geometry "$window"
left=$x
top=$y
if [[ -z "$left" || -z "$top" || "$left" -lt 300 || "$top" -lt 100 ]]; then
  fail "the window lies where a drag can leave it on every side (at ${left:-?},${top:-?})"
  finish
fi

# Dragged out of the window with the left button held and let go there: the
# window never hears of it.
drive mousemove --window "$window" 100 100 mousedown 1 \
  mousemove $((left - 232)) $((top - 94)) mousemove $((left + 500)) $((top + 600)) mouseup 1
state=$(last_mouse_state)
if [[ "$state" == "MouseX=100 MouseY=100 MouseLeftHeld=1 "* ]]; then
  pass "a drag outside keeps the inside position and the held flag"
else
  fail "a drag outside keeps the inside position and the held flag (got: $state)"
fi
drive mousemove --window "$window" 40 50 mousedown 1 mouseup 1
expect_line "the next release inside clears the flag" '^LeftButtonUp a=40 b=50 MouseX=40 MouseY=50 MouseLeftHeld=0 '
drive mousemove --window "$window" 60 70 mousedown 3 mousemove $((left + 400)) $((top + 10)) mouseup 3
state=$(last_mouse_state)
if [[ "$state" == "MouseX=60 MouseY=70 MouseLeftHeld=0 MouseRightHeld=1 "* ]]; then
  pass "so does a drag with the right button"
else
  fail "so does a drag with the right button (got: $state)"
fi
drive mousemove --window "$window" 60 70 click 3

# Double clicks: two presses a moment apart, at places within or beyond the
# 4x4-pixel area around the first. Each pair starts far from the last press.
double_click_case() {
  local what=$1 x1=$2 y1=$3 x2=$4 y2=$5 wanted=$6
  drive mousemove --window "$window" "$x1" "$y1" mousedown 1 mouseup 1 \
    mousemove --window "$window" "$x2" "$y2" mousedown 1 mouseup 1
  if [[ "$wanted" == double ]]; then
    expect_line "$what: a double click, no held flag" "^LeftDoubleClick a=$x2 b=$y2 .* MouseLeftHeld=0 "
  else
    expect_line "$what: both presses set the held flag" "^LeftButtonDown a=$x2 b=$y2 .* MouseLeftHeld=1 "
  fi
}
double_click_case "25 pixels apart" 100 200 125 200 plain
double_click_case "the same spot" 200 300 200 300 double
double_click_case "2 pixels off either way" 300 100 302 98 double
double_click_case "3 pixels off" 100 400 103 400 plain
double_click_case "3 pixels off downwards" 200 100 200 103 plain

drive mousemove --window "$window" 250 250 mousedown 1 mouseup 1 mousedown 1 mouseup 1 mousedown 1 mouseup 1
if [[ $(lines_from "$since" | grep -c -E '^(LeftButtonDown|LeftDoubleClick) ') == 3 ]] &&
  lines_from "$since" | grep -E '^(LeftButtonDown|LeftDoubleClick) ' | tail -n 1 | grep -q '^LeftButtonDown '; then
  pass "a third quick press at the same spot starts a new pair"
else
  fail "a third quick press at the same spot starts a new pair"
fi

drive mousemove --window "$window" 150 150 mousedown 1 mouseup 1 sleep 0.6 mousedown 1 mouseup 1
expect_line "presses 600 ms apart are two single clicks" '^LeftButtonDown a=150 b=150 .* MouseLeftHeld=1 '
if lines_from "$since" | grep -q '^LeftDoubleClick '; then
  fail "presses 600 ms apart are not a double click"
fi

drive mousemove --window "$window" 20 20 click 1 click 3
expect_line "a right press after a left one at the same spot is a plain press" '^RightButtonDown a=20 b=20 .* MouseRightHeld=1 '

# Keys: each key-down sets LastKey to the key's virtual-key code.
key_case() {
  local key=$1 code=$2
  drive key "$key"
  expect_line "$key sets LastKey to $code" "^KeyDown a=$code .* LastKey=$code\$"
}
key_case Home 36
key_case F5 116
key_case Insert 45
key_case comma 188
key_case KP_Divide 111
# The keypad by its unshifted symbols, so that xdotool leaves Num Lock alone:
# off (as Xvfb starts) the keys give the cursor keys printed on them, on they
# give the keypad's digits.
key_case KP_Up 38
key_case KP_Home 36
key_case Num_Lock 144
key_case KP_Begin 101
key_case KP_Insert 96
key_case KP_Up 104
key_case Num_Lock 144
key_case KP_Up 38

press_key "$window" Escape
if ! wait_exit "$probe_pid" 5; then
  fail "Escape ends the probe"
elif [[ $exit_status -eq 0 ]]; then
  pass "Escape ends the probe"
else
  fail "Escape ends the probe (status $exit_status)"
fi
finish
