#!/usr/bin/env bash
# The real game's data folder as a user may leave it. A FIFO, a folder and a
# device where pictures and a sound belong are files that cannot be read: one
# line each on standard error (the boxes are turned off here), and the game
# goes on to its title. A game folder whose path is longer than the system's
# limit (so /proc/self/exe cannot be read), started by a relative name, still
# finds every file beside itself.
#
# Usage: tests/e2e/data_files_e2e.sh BUILD_BIN_DIR
set -u
source "$(dirname "$0")/e2e_common.bash"
e2e_setup "$0" "${1:-}" "quoltvirn-360x480 IMAGE SOUND MIDI" Xvfb xdotool xwininfo

export QUOLTVIRN_NO_MESSAGE_BOX=1
start_xvfb

# Starts the game as $2 from folder $1, waits for its window, checks it is
# still running a moment later, ends it with Escape. Its stderr is in
# $work/err.
run_game() {
  local folder=$1 command=$2 label=$3
  (cd "$folder" && exec "$command") >"$work/out" 2>"$work/err" &
  local pid=$!
  game_pids+=($pid)
  if ! wait_window "$title" 20; then
    fail "$label: the game window appears"
    sed 's/^/  /' "$work/err"
    return
  fi
  sleep 1
  if kill -0 "$pid" 2>/dev/null; then
    pass "$label: the game runs on"
  else
    fail "$label: the game runs on"
  fi
  press_key "$window" Escape
  if wait_exit "$pid" 10 && [[ $exit_status -eq 0 ]]; then
    pass "$label: Escape ends it with status 0"
  else
    fail "$label: Escape ends it with status 0 (${exit_status:-still running})"
  fi
}

game_folder="$work/game"
make_game_folder "$game_folder" quoltvirn-360x480
rm "$game_folder/IMAGE/TITLEC.BMP" "$game_folder/IMAGE/QXCG1.BMP" "$game_folder/IMAGE/QXCG2.BMP"
rm "$game_folder/SOUND/SHOT.WAV"
mkfifo "$game_folder/IMAGE/TITLEC.BMP"
mkdir "$game_folder/IMAGE/QXCG1.BMP"
ln -s /dev/zero "$game_folder/IMAGE/QXCG2.BMP"
mkfifo "$game_folder/SOUND/SHOT.WAV"
run_game "$game_folder" ./quoltvirn-360x480 "special files"
picture="エラー発生: oxDraw::LoadObject : BMPファイルを読み込めません"
sound="エラー発生: oxSound::LoadObject : WAVEリソースが見つかりません"
if [[ $(grep -cxF "$picture" "$work/err") -eq 3 && $(grep -cxF "$sound" "$work/err") -eq 1 ]]; then
  pass "special files: one line for each of the three pictures and the sound"
else
  fail "special files: one line for each of the three pictures and the sound"
  sed 's/^/  /' "$work/err"
fi

# 20 levels of 250 characters: 5000 characters, past the 4096 the system
# resolves. Each level is entered in turn, so every path used stays short.
name=$(printf 'd%.0s' $(seq 250))
deep="$work/deep"
mkdir -p "$deep"
(
  cd "$deep" || exit 1
  for _ in $(seq 19); do
    mkdir "$name" && cd "$name" || exit 1
  done
  make_game_folder "$name/game" quoltvirn-360x480
)
# The game is started from the level above its folder, by a relative name;
# the working folder is reached one level at a time, and env starts it, as
# bash would make the name absolute and too long for the system.
long_cd() {
  cd "$deep" || return 1
  for _ in $(seq 19); do cd "$name" || return 1; done
}
(long_cd && exec env "$name/game/quoltvirn-360x480") >"$work/out" 2>"$work/err" &
pid=$!
game_pids+=($pid)
if wait_window "$title" 20; then
  sleep 1
  if kill -0 "$pid" 2>/dev/null && ! grep -q "$box_caption" "$work/err"; then
    pass "a game folder past the path limit: every file found, no error"
  else
    fail "a game folder past the path limit: every file found, no error ($(grep -c "$box_caption" "$work/err") errors)"
  fi
  press_key "$window" Escape
  if wait_exit "$pid" 10 && [[ $exit_status -eq 0 ]]; then
    pass "a game folder past the path limit: Escape ends it with status 0"
  else
    fail "a game folder past the path limit: Escape ends it with status 0 (${exit_status:-still running})"
  fi
else
  fail "a game folder past the path limit: the game window appears"
  head -c 300 "$work/err"
fi
finish
