#!/usr/bin/env bash
# The real game's data folder as a user may leave it. A FIFO, a folder and a
# device where pictures and a sound belong are files that cannot be read: one
# line each on standard error (the boxes are turned off here), and the game
# goes on to its title and into a game. A FIFO as the SoundFont, named by
# SDL_SOUNDFONTS or in place of the system's own, leaves the game without
# music but going into a game. A game folder whose path is longer than the
# system's limit (so /proc/self/exe cannot be read), started by a relative
# name, still finds every file beside itself.
#
# Usage: tests/e2e/data_files_e2e.sh BUILD_BIN_DIR
set -u
source "$(dirname "$0")/e2e_common.bash"
e2e_setup "$0" "${1:-}" "quoltvirn-360x480 IMAGE SOUND MIDI" Xvfb xdotool xwininfo import convert compare identify

export QUOLTVIRN_NO_MESSAGE_BOX=1
start_xvfb
title_picture="$bin_dir/IMAGE/TITLEC.BMP"

# Runs the game through the command given after $1 (what the case is called):
# its window, its title pixel for pixel (no case damages the title's picture:
# a title without it is as black as start-up), Enter into a game that is seen
# moving, and Escape ending it with status 0. Its stderr is in $work/err.
run_game() {
  local label=$1
  shift
  ("$@") >"$work/out" 2>"$work/err" &
  local pid=$!
  game_pids+=($pid)
  if ! wait_window "$title" 20 "$pid"; then
    fail "$label: the game window appears"
    sed 's/^/  /' "$work/err" | head -c 600
    return
  fi
  if wait_title "$window" "$title_picture"; then
    pass "$label: the title shows"
  else
    fail "$label: the title shows"
  fi
  if start_stage "$window"; then
    pass "$label: Enter starts a game ($stage_seen)"
  else
    fail "$label: Enter starts a game ($stage_seen)"
  fi
  escape_ends_game "$label" "$window" "$pid"
}

game_folder="$work/game"
make_game_folder "$game_folder" quoltvirn-360x480
rm "$game_folder/IMAGE/RANKING1.BMP" "$game_folder/IMAGE/QXCG1.BMP" "$game_folder/IMAGE/QXCG2.BMP"
rm "$game_folder/SOUND/SHOT.WAV"
mkfifo "$game_folder/IMAGE/RANKING1.BMP"
mkdir "$game_folder/IMAGE/QXCG1.BMP"
ln -s /dev/zero "$game_folder/IMAGE/QXCG2.BMP"
mkfifo "$game_folder/SOUND/SHOT.WAV"
start_special() { cd "$game_folder" && exec ./quoltvirn-360x480; }
run_game "special files" start_special
picture="エラー発生: oxDraw::LoadObject : BMPファイルを読み込めません"
sound="エラー発生: oxSound::LoadObject : WAVEリソースが見つかりません"
if [[ $(grep -cxF "$picture" "$work/err") -eq 3 && $(grep -cxF "$sound" "$work/err") -eq 1 ]]; then
  pass "special files: one line for each of the three pictures and the sound"
else
  fail "special files: one line for each of the three pictures and the sound"
  sed 's/^/  /' "$work/err"
fi

# The music opens when the stage starts; a synthesizer that opened a FIFO
# would wait there for a writer for good.
plain_folder="$work/plain"
make_game_folder "$plain_folder" quoltvirn-360x480
mkfifo "$work/soundfont.sf2"
start_with_named_fifo() {
  cd "$plain_folder" && SDL_FORCE_SOUNDFONTS=1 SDL_SOUNDFONTS="$work/soundfont.sf2" exec ./quoltvirn-360x480
}
run_game "a FIFO named as the SoundFont" start_with_named_fifo

# The system's SoundFont itself, covered by the FIFO in a mount namespace of
# the game's own, where the system lets the test make one.
system_soundfont=/usr/share/sounds/sf2/TimGM6mb.sf2
mount_namespace=""
for how in "unshare --mount" "unshare --map-root-user --mount"; do
  if [[ -f "$system_soundfont" ]] && $how mount --bind "$work/soundfont.sf2" "$system_soundfont" 2>/dev/null; then
    mount_namespace=$how
    break
  fi
done
if [[ -n "$mount_namespace" ]]; then
  start_with_system_fifo() {
    # shellcheck disable=SC2016
    exec $mount_namespace bash -c 'mount --bind "$1" "$2" && cd "$3" && exec ./quoltvirn-360x480' _ \
      "$work/soundfont.sf2" "$system_soundfont" "$plain_folder"
  }
  run_game "a FIFO in place of the system's SoundFont" start_with_system_fifo
else
  echo "SKIP: a FIFO in place of the system's SoundFont (no $system_soundfont, or no mount namespace here)"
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
# bash would make the name absolute and too long for the system. The title's
# picture on the screen is the game's own file, found.
start_deep() {
  cd "$deep" || return 1
  for _ in $(seq 19); do cd "$name" || return 1; done
  exec env "$name/game/quoltvirn-360x480"
}
run_game "a game folder past the path limit" start_deep
if ! grep -q "$box_caption" "$work/err"; then
  pass "a game folder past the path limit: every file found, no error"
else
  fail "a game folder past the path limit: every file found, no error ($(grep -c "$box_caption" "$work/err") errors)"
fi
finish
