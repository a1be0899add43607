#!/usr/bin/env bash
# The real game with damaged data, on its own Xvfb server: each case copies
# quoltvirn-360x480 and its data folders into a temporary folder, damages one
# file there, starts the copy and checks that the game reports the file in its
# error box (the box's line on standard error) or, for music, stays silent, and
# that it then carries on: its window stays up, Enter starts a game, and Escape
# still ends it with status 0.
#
# Usage: tests/e2e/bad_data_e2e.sh BUILD_BIN_DIR
set -u

bin_dir=${1:-}
if [[ -z "$bin_dir" || ! -x "$bin_dir/quoltvirn-360x480" || ! -d "$bin_dir/IMAGE" ]]; then
  echo "usage: $0 BUILD_BIN_DIR (holding quoltvirn-360x480 and its data)" >&2
  exit 2
fi
bin_dir=$(cd "$bin_dir" && pwd)

# One copy of the game runs per user, locked through an abstract socket of the
# network namespace: a private namespace keeps other copies on this machine out.
if [[ -z "${QUOLTVIRN_E2E_ISOLATED:-}" ]]; then
  export QUOLTVIRN_E2E_ISOLATED=1
  for isolate in "unshare --net" "unshare --map-root-user --net"; do
    if $isolate true 2>/dev/null; then
      exec $isolate bash "$0" "$bin_dir"
    fi
  done
fi

for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "FAIL: $tool is not installed"
    echo "0 passed, 1 failed"
    exit 1
  fi
done

title="QUOLT VIRN SF SHOOTING GAME"
caption="エラー発生"
bmp_error="$caption: oxDraw::LoadObject : BMPファイルを読み込めません"
wave_error="$caption: oxSound::LoadObject : WAVEリソースが見つかりません"
work=$(mktemp -d)
passed=0
failed=0
xvfb_pid=""
game_pid=""

stop() {
  local pid=$1 _
  [[ -n "$pid" ]] || return 0
  kill "$pid" 2>/dev/null
  for _ in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20; do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
}

cleanup() {
  stop "$game_pid"
  stop "$xvfb_pid"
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

# $1 bytes of noise, the same every run, that no reader takes for a picture or
# a sound (the seed is fixed; the first bytes are checked below).
noise() {
  LC_ALL=C awk -v count="$1" 'BEGIN { srand(1867); for (i = 0; i < count; i++) printf "%c", int(rand() * 256) }'
}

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
# The box would wait for a click; its line on stderr is what is checked.
export QUOLTVIRN_NO_MESSAGE_BOX=1
export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
echo "Xvfb on $DISPLAY"

noise 4096 >"$work/noise"
if [[ "$(stat -c %s "$work/noise")" -ne 4096 ]]; then
  fail "4096 bytes of noise are made"
  finish
fi
if [[ "$(head -c 2 "$work/noise")" == "BM" || "$(head -c 4 "$work/noise")" == "RIFF" ]]; then
  fail "the noise does not start like a bitmap or a WAVE file"
  finish
fi

# A fresh copy of the game and its data for one case.
make_copy() {
  local dir=$1
  rm -rf "$dir"
  mkdir -p "$dir"
  cp "$bin_dir/quoltvirn-360x480" "$dir/"
  cp -r "$bin_dir/IMAGE" "$bin_dir/SOUND" "$bin_dir/MIDI" "$dir/"
}

# Runs one case: $1 its name, $2 the line the error box must write (empty: no
# box at all), $3 a function that damages the copy in the folder it is given.
run_case() {
  local name=$1 expected=$2 damage=$3
  local dir="$work/$name" log="$work/$name.log" window="" deadline
  make_copy "$dir"
  "$damage" "$dir"
  "$dir/quoltvirn-360x480" >"$log" 2>&1 &
  game_pid=$!

  deadline=$((SECONDS + 15))
  while ((SECONDS < deadline)); do
    window=$(timeout 5 xdotool search --name "^${title}\$" 2>/dev/null | head -n 1)
    [[ -n "$window" ]] && break
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [[ -z "$window" ]]; then
    fail "$name: the game's window appears"
    sed 's/^/  /' "$log"
    stop "$game_pid"
    game_pid=""
    return
  fi

  # Start-up has loaded everything by the time the title runs; a moment more
  # lets the title draw and the line reach the log.
  sleep 1
  timeout 5 xdotool windowfocus --sync "$window" 2>/dev/null || timeout 5 xdotool windowfocus "$window" 2>/dev/null
  timeout 5 xdotool key --clearmodifiers Return 2>/dev/null
  sleep 1.5

  local boxes
  boxes=$(grep -c "^$caption: " "$log")
  if [[ -n "$expected" ]]; then
    if [[ "$boxes" -eq 1 ]] && grep -qxF "$expected" "$log"; then
      pass "$name: one error box: $expected"
    else
      fail "$name: one error box: $expected"
      sed 's/^/  /' "$log"
    fi
  elif [[ "$boxes" -eq 0 ]]; then
    pass "$name: no error box"
  else
    fail "$name: no error box"
    sed 's/^/  /' "$log"
  fi

  if kill -0 "$game_pid" 2>/dev/null; then
    pass "$name: the game carries on into a game"
  else
    wait "$game_pid"
    fail "$name: the game carries on into a game (it ended with status $?)"
    sed 's/^/  /' "$log"
    game_pid=""
    return
  fi

  timeout 5 xdotool windowfocus --sync "$window" 2>/dev/null || timeout 5 xdotool windowfocus "$window" 2>/dev/null
  timeout 5 xdotool key --clearmodifiers Escape 2>/dev/null
  if wait_exit "$game_pid" 10; then
    if [[ $exit_status -eq 0 ]]; then
      pass "$name: Escape ends it with status 0"
    else
      fail "$name: Escape ends it with status 0 (status $exit_status)"
      sed 's/^/  /' "$log"
    fi
  else
    fail "$name: Escape ends it within 10 s"
    stop "$game_pid"
  fi
  game_pid=""
}

missing_picture() { rm "$1/IMAGE/COIN1.BMP"; }
truncated_picture() {
  local size
  size=$(stat -c %s "$1/IMAGE/TITLEC.BMP")
  truncate -s $((size / 2)) "$1/IMAGE/TITLEC.BMP"
}
noise_picture() { cp "$work/noise" "$1/IMAGE/BOSS/BOSS11.BMP"; }
noise_sound() { cp "$work/noise" "$1/SOUND/SHOT.WAV"; }
missing_music() { rm "$1/MIDI/QUOLT1.MID"; }

run_case missing-picture "$bmp_error" missing_picture
run_case truncated-picture "$bmp_error" truncated_picture
run_case noise-picture "$bmp_error" noise_picture
run_case noise-sound "$wave_error" noise_sound
run_case missing-music "" missing_music

finish
