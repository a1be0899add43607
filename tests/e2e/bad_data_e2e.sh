#!/usr/bin/env bash
# The real game with damaged data, on its own Xvfb server: each case copies
# quoltvirn-360x480 and its data folders into a temporary folder, damages one
# file there, starts the copy and checks that the game reports the file in its
# error box (the box's line on standard error) or, for music, stays silent, and
# that it then carries on: it shows its title, Enter starts a game that is
# seen moving in the window, its memory stays that of a game, and Escape
# still ends it with status 0. Data files of any size are among the damage:
# sparse files of 64 GiB in place of a picture, a sound and the music, and a
# picture grown to 2 GiB.
#
# Usage: tests/e2e/bad_data_e2e.sh BUILD_BIN_DIR
set -u
source "$(dirname "$0")/e2e_common.bash"
e2e_setup "$0" "${1:-}" "quoltvirn-360x480 IMAGE SOUND MIDI" Xvfb xdotool xwininfo import convert compare identify

bmp_error="$box_caption: oxDraw::LoadObject : BMPファイルを読み込めません"
wave_error="$box_caption: oxSound::LoadObject : WAVEリソースが見つかりません"
# The game holds about 40 MB; a file's bytes held on would show far above.
memory_bound_kb=262144

# $1 bytes of noise, the same every run, that no reader takes for a picture or
# a sound (the seed is fixed; the first bytes are checked below).
noise() {
  LC_ALL=C awk -v count="$1" 'BEGIN { srand(1867); for (i = 0; i < count; i++) printf "%c", int(rand() * 256) }'
}

start_xvfb
# The box would wait for a click; its line on stderr is what is checked.
export QUOLTVIRN_NO_MESSAGE_BOX=1

noise 4096 >"$work/noise"
if [[ "$(stat -c %s "$work/noise")" -ne 4096 ]]; then
  fail "4096 bytes of noise are made"
  finish
fi
if [[ "$(head -c 2 "$work/noise")" == "BM" || "$(head -c 4 "$work/noise")" == "RIFF" ]]; then
  fail "the noise does not start like a bitmap or a WAVE file"
  finish
fi

# Runs one case: $1 its name, $2 the line the error box must write (empty: no
# box at all), $3 a function that damages the copy in the folder it is given.
# No case damages the title's own picture, so the title is checked pixel for
# pixel: a title without its picture would be as black as start-up's window.
run_case() {
  local name=$1 expected=$2 damage=$3
  local dir="$work/$name" log="$work/$name.log" game_pid peak
  # Damage is done to copies, never to links into the build.
  mkdir -p "$dir"
  cp -a "$bin_dir/IMAGE" "$bin_dir/SOUND" "$bin_dir/MIDI" "$bin_dir/quoltvirn-360x480" "$dir/"
  "$damage" "$dir"
  launch "$log" "$dir/quoltvirn-360x480"
  game_pid=$launched

  if ! wait_window "$title" 15 "$game_pid"; then
    fail "$name: the game's window appears"
    sed 's/^/  /' "$log"
    stop_pid "$game_pid"
    return
  fi
  if wait_title "$window" "$bin_dir/IMAGE/TITLEC.BMP"; then
    pass "$name: the title shows"
  else
    fail "$name: the title shows"
  fi

  local boxes
  boxes=$(grep -c "^$box_caption: " "$log")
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

  if start_stage "$window"; then
    pass "$name: Enter starts a game ($stage_seen)"
  else
    fail "$name: Enter starts a game ($stage_seen)"
  fi
  if ! kill -0 "$game_pid" 2>/dev/null; then
    wait "$game_pid"
    fail "$name: the game carries on (it ended with status $?)"
    sed 's/^/  /' "$log"
    return
  fi
  peak=$(peak_memory_kb "$game_pid")
  if ((${peak:-0} > 0 && peak < memory_bound_kb)); then
    pass "$name: the game's memory stays under $((memory_bound_kb / 1024)) MB (peak $((peak / 1024)) MB)"
  else
    fail "$name: the game's memory stays under $((memory_bound_kb / 1024)) MB (peak ${peak:-unknown} kB)"
  fi

  escape_ends_game "$name" "$window" "$game_pid" "$log"
}

# The ending's two pictures, QXCG1 and QXCG2, are the title's size and kind,
# and nothing before the ending shows them.
missing_picture() { rm "$1/IMAGE/COIN1.BMP"; }
truncated_picture() {
  local size
  size=$(stat -c %s "$1/IMAGE/QXCG1.BMP")
  truncate -s $((size / 2)) "$1/IMAGE/QXCG1.BMP"
}
noise_picture() { cp "$work/noise" "$1/IMAGE/BOSS/BOSS11.BMP"; }
noise_sound() { cp "$work/noise" "$1/SOUND/SHOT.WAV"; }
missing_music() { rm "$1/MIDI/QUOLT1.MID"; }
# Sparse: the files take no room on the disk, and hold zeros.
huge_picture() { truncate -s 64G "$1/IMAGE/QXCG2.BMP"; }
huge_sound() { truncate -s 64G "$1/SOUND/SHOT.WAV"; }
huge_music() { truncate -s 64G "$1/MIDI/QUOLT1.MID"; }
# The ending's first picture with zeros behind it: a picture that decodes, in
# a file far larger than any picture needs.
grown_picture() { truncate -s 2G "$1/IMAGE/QXCG1.BMP"; }

run_case missing-picture "$bmp_error" missing_picture
run_case truncated-picture "$bmp_error" truncated_picture
run_case noise-picture "$bmp_error" noise_picture
run_case noise-sound "$wave_error" noise_sound
run_case missing-music "" missing_music
run_case huge-picture "$bmp_error" huge_picture
run_case huge-sound "$wave_error" huge_sound
run_case huge-music "" huge_music
run_case grown-picture "$bmp_error" grown_picture

finish
