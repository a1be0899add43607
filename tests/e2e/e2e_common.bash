# Shared by the end-to-end scripts that start the real game: sourced, never
# run by itself (script/test runs tests/e2e/*.sh only). A script starts with
#
#   set -u
#   source "$(dirname "$0")/e2e_common.bash"
#   e2e_setup "$0" "${1:-}" "quoltvirn-360x480 IMAGE" Xvfb xdotool xwininfo

title="QUOLT VIRN SF SHOOTING GAME"
box_caption="エラー発生"
passed=0
failed=0
xvfb_pid=""
game_pids=()
work=""

# Only one copy of the game runs per user, and the lock is an abstract socket,
# which lives in the network namespace: a private one keeps copies that others
# run on this machine out of the test, and this test out of theirs.
isolate() {
  if [[ -z "${QUOLTVIRN_E2E_ISOLATED:-}" ]]; then
    export QUOLTVIRN_E2E_ISOLATED=1
    local how
    for how in "unshare --net" "unshare --map-root-user --net"; do
      if $how true 2>/dev/null; then
        exec $how bash "$@"
      fi
    done
  fi
}

stop_pid() {
  local pid=$1 _
  kill "$pid" 2>/dev/null
  for _ in $(seq 20); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
}

cleanup() {
  local pid
  for pid in "${game_pids[@]}" "$xvfb_pid"; do
    [[ -n "$pid" ]] && stop_pid "$pid"
  done
  [[ -n "$work" ]] && rm -rf "$work"
}

# After isolate: a scratch folder in $work, cleaned up with every process
# started, however the script ends.
begin_test() {
  work=$(mktemp -d)
  trap cleanup EXIT
  trap 'exit 1' INT TERM
}

pass() {
  echo "PASS: $*"
  passed=$((passed + 1))
}

fail() {
  echo "FAIL: $*"
  failed=$((failed + 1))
}

# Starts COMMAND in the background with its output and errors in LOG, and
# adds it to what the clean-up stops; its process id is then in $launched.
#   launch LOG COMMAND [ARG...]
launch() {
  local log=$1
  shift
  launch_apart "$log" "$log" "$@"
}

# As launch, with standard error in ERRORS (a FIFO, say) instead; the same
# file as LOG shares it.
#   launch_apart LOG ERRORS COMMAND [ARG...]
launch_apart() {
  local log=$1 errors=$2
  shift 2
  if [[ "$errors" == "$log" ]]; then
    "$@" >"$log" 2>&1 &
  else
    "$@" >"$log" 2>"$errors" &
  fi
  launched=$!
  game_pids+=("$launched")
}

# A script may define on_failure to print what a reader needs to see when a
# check failed (a program's output); finish calls it before the count.
# show_copy_logs NAME... prints each copy's $work/NAME.log that is not empty.
show_copy_logs() {
  local log
  for log in "$@"; do
    if [[ -s "$work/$log.log" ]]; then
      echo "--- $log copy's output:"
      cat "$work/$log.log"
    fi
  done
}

finish() {
  if ((failed > 0)) && declare -F on_failure >/dev/null; then
    on_failure
  fi
  echo "$passed passed, $failed failed"
  exit $((failed > 0 ? 1 : 0))
}

need_tools() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      fail "$tool is installed"
      finish
    fi
  done
}

# The start every script shares. $1 is the script, $2 the build's bin folder
# as given on its command line, $3 what that folder must hold (names separated
# by spaces), the rest the tools the script runs. Sets bin_dir to the folder's
# absolute path and runs the rest of the script in a private network namespace
# with a scratch folder, sound going to SDL's dummy driver.
e2e_setup() {
  local script=$1 given=$2 needs=$3 name
  shift 3
  for name in $needs; do
    if [[ -z "$given" || ! -e "$given/$name" ]]; then
      echo "usage: $script BUILD_BIN_DIR (holding ${needs// /, })" >&2
      exit 2
    fi
  done
  bin_dir=$(cd "$given" && pwd)
  isolate "$script" "$bin_dir"
  begin_test
  need_tools "$@"
  export SDL_AUDIODRIVER=dummy
  # In a sanitizer build the leak check at exit would report blocks that the
  # system libraries keep (the session bus, the GL driver) with stacks too
  # broken to tell apart from ours; the game's own code is leak-checked by the
  # test suite on the headless backend. Memory errors still end the game with
  # a failure status.
  export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
}

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Waits up to $2 seconds for process $1 to end; its status is then in
# $exit_status.
wait_exit() {
  local pid=$1 deadline=$((SECONDS + $2))
  exit_status=""
  while kill -0 "$pid" 2>/dev/null; do
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
  wait "$pid"
  exit_status=$?
  return 0
}

# An Xvfb of its own, on a display number it picks itself; $1 is the screen's
# size (1024x768 unless given). It listens only on the abstract socket, which
# lives in the private network namespace: servers that other tests run in
# namespaces of their own pick the same number, and a socket file in /tmp
# would be theirs as much as ours.
# By default the server starts over whenever its last client leaves, and a
# client that connects meanwhile is turned away: the game, starting while a
# test's xdotool came and went, once found no display and showed its box.
# -noreset keeps the server as it is.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -nolisten tcp -nolisten unix -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  local display_number="" deadline=$((SECONDS + 10))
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
  echo "Xvfb on $DISPLAY (${1:-1024x768})"
}

# A folder of its own with the game and its data, so files can be taken away
# or replaced: hard links where the file system allows, copies elsewhere.
# Prints the folder.
make_game_folder() {
  local folder=$1 executable=$2
  mkdir -p "$folder"
  cp -al "$bin_dir/IMAGE" "$bin_dir/SOUND" "$bin_dir/MIDI" "$bin_dir/$executable" "$folder/" 2>/dev/null ||
    cp -a "$bin_dir/IMAGE" "$bin_dir/SOUND" "$bin_dir/MIDI" "$bin_dir/$executable" "$folder/"
}

# The X window ids whose title is exactly $1, one a line. Now and then Xvfb
# leaves a new client's requests unanswered until some other client connects;
# a call that times out is answered by the next one.
windows_named() {
  timeout 5 xwininfo -root -tree 2>/dev/null | awk -v name="\"$1\":" 'index($0, " " name " ") { print $1 }'
}

# Waits up to $2 seconds for a window titled $1; its id is then in $window.
# Given a process id in $3, gives up as soon as that process has ended.
wait_window() {
  local deadline=$((SECONDS + $2))
  window=""
  while ((SECONDS < deadline)); do
    window=$(windows_named "$1" | head -n 1)
    [[ -n "$window" ]] && return 0
    [[ -n "${3:-}" ]] && ! kill -0 "$3" 2>/dev/null && return 1
    sleep 0.05
  done
  return 1
}

# Waits up to $2 seconds until no window is titled $1.
wait_window_gone() {
  local deadline=$((SECONDS + $2))
  while ((SECONDS < deadline)); do
    [[ -z "$(windows_named "$1")" ]] && return 0
    sleep 0.05
  done
  return 1
}

# Sets x, y, width and height of window $1 (its client area on the screen).
# A call that Xvfb leaves unanswered (see windows_named) is made again, up to
# three times in all; a window that is not there gives nothing each time.
window_geometry() {
  local info="" _
  for _ in 1 2 3; do
    info=$(timeout 5 xwininfo -id "$1" 2>/dev/null) && break
  done
  x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
  width=$(sed -n 's/^ *Width: *//p' <<<"$info")
  height=$(sed -n 's/^ *Height: *//p' <<<"$info")
}

# With --sync where that works within 5 s, else without.
focus_window() {
  timeout 5 xdotool windowfocus --sync "$1" 2>/dev/null || timeout 5 xdotool windowfocus "$1" 2>/dev/null
}

# Presses key $2 in window $1 as a player does: down, held for a few frames,
# up. The game reads its keys once a frame, and a key that goes down and up
# between two frames is never seen.
press_key() {
  focus_window "$1"
  timeout 5 xdotool keydown "$2" sleep 0.15 keyup "$2" 2>/dev/null
}

# Saves what window $1 shows as the picture file $2.
window_picture() {
  timeout 10 import -window "$1" "$2" 2>/dev/null
}

# How many pixels of the pictures in files $1 and $2 differ; -1 when they
# cannot be compared (a missing file, or sizes that differ).
pixels_differing() {
  local count
  count=$(compare -metric AE "$1" "$2" null: 2>&1)
  if [[ "$count" =~ ^[0-9.]+(e\+?[0-9]+)?$ ]]; then
    awk -v count="$count" 'BEGIN { printf "%d", count }'
  else
    echo -1
  fi
}

# How many pixels the picture in file $1 has.
pixel_count() {
  identify -format '%[fx:w*h]' "$1" 2>/dev/null || echo 0
}

# Waits up to $3 seconds (20 unless given) until window $1 shows the title:
# the picture in file $2, pixel for pixel. Only the title shows it; start-up
# shows a black window.
wait_title() {
  local window=$1 title_picture=$2 deadline=$((SECONDS + ${3:-20}))
  while ((SECONDS < deadline)); do
    if window_picture "$window" "$work/shown.png" &&
      [[ "$(pixels_differing "$work/shown.png" "$title_picture")" == 0 ]]; then
      return 0
    fi
    sleep 0.2
  done
  return 1
}

# Enter on the title shown in window $1, then up to 10 s for a stage (see
# await_stage). What was last seen is in $stage_seen.
start_stage() {
  local window=$1 deadline=$((SECONDS + 10))
  stage_seen="no picture of the window"
  window_picture "$window" "$work/before-enter.png" || return 1
  press_key "$window" Return
  sleep 0.5
  await_stage "$window" "$work/before-enter.png" "$deadline"
}

# After Enter on the title, whose picture is in file $2, waits until $3 (a
# time of $SECONDS) for window $1 to show a stage: a picture unlike the
# title's in most pixels (a stage covers the field with its own) that moves
# from one look to the next half a second later (the title stands still) and
# is still unlike the title. Pictures are taken in the title's file format.
# What was last seen is in $stage_seen.
await_stage() {
  local window=$1 title=$2 deadline=$3 kind=${2##*.} total away moved again
  total=$(pixel_count "$title")
  while ((SECONDS < deadline)); do
    if ! window_picture "$window" "$work/stage-1.$kind"; then
      sleep 0.5
      continue
    fi
    away=$(pixels_differing "$title" "$work/stage-1.$kind")
    stage_seen="$away of $total pixels unlike the title"
    sleep 0.5
    ((away * 2 > total)) || continue
    window_picture "$window" "$work/stage-2.$kind" || continue
    moved=$(pixels_differing "$work/stage-1.$kind" "$work/stage-2.$kind")
    again=$(pixels_differing "$title" "$work/stage-2.$kind")
    stage_seen="$away then $again of $total pixels unlike the title, $moved moved in half a second"
    ((moved * 100 > total && again * 2 > total)) && return 0
  done
  return 1
}

# The most memory process $1 has held so far, in kB.
peak_memory_kb() {
  awk '/^VmHWM:/ { print $2 }' "/proc/$1/status" 2>/dev/null
}

# The memory process $1 holds now, in kB.
memory_kb() {
  awk '/^VmRSS:/ { print $2 }' "/proc/$1/status" 2>/dev/null
}

# Escape in window $2 must end the game, process $3, within $5 ms (10 s unless
# given) with status 0; $1 names the case. Otherwise the game's output, in file
# $4 where given, is shown, and a game still running is stopped.
escape_ends_game() {
  local label=$1 window=$2 pid=$3 log=${4:-} within_ms=${5:-10000} told ended
  press_key "$window" Escape
  told=$(now_ms)
  if wait_exit "$pid" $(((within_ms + 999) / 1000 + 1)); then
    ended=$(($(now_ms) - told))
  else
    ended=""
  fi
  if [[ -n "$ended" && $exit_status -eq 0 ]] && ((ended <= within_ms)); then
    pass "$label: Escape ends the game with status 0 ($ended ms, within $within_ms)"
  else
    fail "$label: Escape ends the game with status 0 within $within_ms ms (${exit_status:-still running}${ended:+ after $ended ms})"
    [[ -n "$log" ]] && sed 's/^/  /' "$log"
    stop_pid "$pid"
  fi
}

# Counts the PASS: and FAIL: lines that a check program wrote to file $1 as
# this script's own.
count_checks() {
  passed=$((passed + $(grep -c '^PASS:' "$1")))
  failed=$((failed + $(grep -c '^FAIL:' "$1")))
}
