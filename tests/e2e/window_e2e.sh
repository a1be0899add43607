#!/usr/bin/env bash
# The real game in a real window: quoltvirn-360x480 on its own Xvfb server.
# Checks the window's title and client size, that a second copy leaves at once
# while the first keeps running, and that Escape ends the first. Saves a
# screenshot beside the bin folder as e2e-window.png.
#
# Usage: tests/e2e/window_e2e.sh BUILD_BIN_DIR
set -u

bin_dir=${1:-}
if [[ -z "$bin_dir" || ! -x "$bin_dir/quoltvirn-360x480" ]]; then
  echo "usage: $0 BUILD_BIN_DIR (holding quoltvirn-360x480)" >&2
  exit 2
fi
bin_dir=$(cd "$bin_dir" && pwd)

# Only one copy of the game runs per user, and the lock is an abstract socket,
# which lives in the network namespace. A private namespace keeps a copy that
# someone else is running on this machine out of the test (and this test out
# of theirs); where none can be made, the test runs as it is.
if [[ -z "${QUOLTVIRN_E2E_ISOLATED:-}" ]]; then
  export QUOLTVIRN_E2E_ISOLATED=1
  for isolate in "unshare --net" "unshare --map-root-user --net"; do
    if $isolate true 2>/dev/null; then
      exec $isolate bash "$0" "$bin_dir"
    fi
  done
fi

for tool in Xvfb xdotool xwininfo; do
  if ! command -v "$tool" >/dev/null; then
    echo "FAIL: $tool is not installed"
    echo "0 passed, 1 failed"
    exit 1
  fi
done

title="QUOLT VIRN SF SHOOTING GAME"
game="$bin_dir/quoltvirn-360x480"
work=$(mktemp -d)
passed=0
failed=0
xvfb_pid=""
first_pid=""
second_pid=""

cleanup() {
  local pid _
  for pid in "$second_pid" "$first_pid" "$xvfb_pid"; do
    [[ -n "$pid" ]] || continue
    kill "$pid" 2>/dev/null
    for _ in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20; do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

pass() {
  echo "PASS: $1"
  passed=$((passed + 1))
}

fail() {
  echo "FAIL: $1"
  failed=$((failed + 1))
}

finish() {
  echo "$passed passed, $failed failed"
  exit $((failed > 0 ? 1 : 0))
}

# Waits up to $2 seconds for process $1 to end; its status is then in $exit_status.
wait_exit() {
  local pid=$1 deadline=$((SECONDS + $2))
  while kill -0 "$pid" 2>/dev/null; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
  wait "$pid"
  exit_status=$?
  return 0
}

# Xvfb picks a free display itself and writes its number to the given fd.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
display_number=""
deadline=$((SECONDS + 10))
while ((SECONDS < deadline)); do
  display_number=$(head -n 1 "$work/display" 2>/dev/null)
  [[ -n "$display_number" ]] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.1
done
if [[ -z "$display_number" ]]; then
  fail "Xvfb started (see its log below)"
  cat "$work/xvfb.log"
  finish
fi
export DISPLAY=":$display_number"
export QUOLTVIRN_NO_MESSAGE_BOX=1
export SDL_AUDIODRIVER=dummy
# In a sanitizer build the leak check at exit would report blocks that the
# system libraries keep (the session bus, the GL driver) with stacks too
# broken to tell apart from ours; the game's own code is leak-checked by the
# test suite on the headless backend. Memory errors still end the game with a
# failure status.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
echo "Xvfb on $DISPLAY"

"$game" >"$work/first.log" 2>&1 &
first_pid=$!

window=""
deadline=$((SECONDS + 15))
while ((SECONDS < deadline)); do
  window=$(timeout 5 xdotool search --name "^${title}\$" 2>/dev/null | head -n 1)
  [[ -n "$window" ]] && break
  kill -0 "$first_pid" 2>/dev/null || break
  sleep 0.1
done
if [[ -z "$window" ]]; then
  fail "a window titled \"$title\" appears within 15 s"
  cat "$work/first.log"
  finish
fi
pass "a window titled \"$title\" appears"

# Give the first frames a moment so the screenshot shows the game.
sleep 1

geometry=$(timeout 5 xwininfo -id "$window" 2>/dev/null)
width=$(sed -n 's/^ *Width: *//p' <<<"$geometry")
height=$(sed -n 's/^ *Height: *//p' <<<"$geometry")
if [[ "$width" == 360 && "$height" == 480 ]]; then
  pass "client area is 360x480"
else
  fail "client area is 360x480 (found ${width:-?}x${height:-?})"
fi

if command -v import >/dev/null; then
  shot="$bin_dir/../e2e-window.png"
  if timeout 10 import -window root "$shot" 2>/dev/null; then
    echo "screenshot: $(cd "$(dirname "$shot")" && pwd)/e2e-window.png"
  else
    echo "no screenshot could be taken"
  fi
fi

"$game" >"$work/second.log" 2>&1 &
second_pid=$!
if wait_exit "$second_pid" 10; then
  second_pid=""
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

timeout 5 xdotool windowfocus --sync "$window" 2>/dev/null || timeout 5 xdotool windowfocus "$window" 2>/dev/null
timeout 5 xdotool key --clearmodifiers Escape 2>/dev/null
if wait_exit "$first_pid" 10; then
  first_pid=""
  if [[ $exit_status -eq 0 ]]; then
    pass "Escape ends the first copy with status 0"
  else
    fail "Escape ends the first copy with status 0 (status $exit_status)"
  fi
else
  fail "Escape ends the first copy within 10 s"
fi

if ((failed > 0)); then
  for log in first second; do
    if [[ -s "$work/$log.log" ]]; then
      echo "--- $log copy's output:"
      cat "$work/$log.log"
    fi
  done
fi
finish
