#!/usr/bin/env bash
# The real game with data files that are inside their size limits but heavy,
# on its own Xvfb server; each case runs quoltvirn-360x480 from a copy of its
# data folders with one or two files replaced:
# - a sound of 32 MiB (the largest sound file read) of 8-bit mono samples at
#   11,025 Hz, which the device's format would make 16 times larger, as
#   BOM.WAV, and then as SHOT.WAV too: each gets its sound buffer's box within
#   2 s of the start, the game's memory never reaches 200 MB, and the game
#   carries on to its title and into a stage;
# - the title's picture padded with zeros to the largest picture file read
#   (67,110,026 bytes): the title shows it, and in the stage the game holds no
#   more than 16 MB beyond what it holds with the real file, measured first.
#
# Usage: tests/e2e/heavy_data_e2e.sh BUILD_BIN_DIR
set -u
source "$(dirname "$0")/e2e_common.bash"
e2e_setup "$0" "${1:-}" "quoltvirn-360x480 IMAGE SOUND MIDI" Xvfb xdotool xwininfo import convert compare identify

buffer_box="$box_caption: oxSound::LoadObject : サウンドバッファが生成できません"
largest_picture_bytes=67110026
largest_sound_bytes=$((32 << 20))
peak_bound_kb=$((200 * 1024))
held_more_bound_kb=$((16 * 1024))

start_xvfb
# The box would wait for a click; its line on stderr is what is checked.
export QUOLTVIRN_NO_MESSAGE_BOX=1

# A WAVE file of $1 bytes in all: 8-bit mono PCM at 11,025 Hz, a quiet tone.
long_sound() {
  local bytes=$1 data=$(($1 - 44))
  {
    printf 'RIFF'
    le32 $((bytes - 8))
    printf 'WAVEfmt '
    le32 16
    printf '\x01\x00\x01\x00'
    le32 11025
    le32 11025
    printf '\x01\x00\x08\x00data'
    le32 "$data"
    head -c "$data" /dev/zero | tr '\0' '\200'
  }
}
le32() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $((($1 >> 8) & 255)))\\x$(printf %02x $((($1 >> 16) & 255)))\\x$(printf %02x $((($1 >> 24) & 255)))"; }

long_sound "$largest_sound_bytes" >"$work/long.wav"
if [[ "$(stat -c %s "$work/long.wav")" -ne $largest_sound_bytes || "$(head -c 4 "$work/long.wav")" != RIFF ]]; then
  fail "a WAVE file of $largest_sound_bytes bytes is made"
  finish
fi

# Runs one case: $1 its name, $2 how many buffer boxes it must show, $3 a
# function that changes the copy in the folder it is given. The game's memory
# in the stage is then in $stage_held_kb.
run_case() {
  local name=$1 boxes=$2 change=$3
  local dir="$work/$name" log="$work/$name.log" pid started first_box="" peak shown
  stage_held_kb=""
  make_game_folder "$dir" quoltvirn-360x480
  "$change" "$dir"
  started=$(now_ms)
  launch "$log" "$dir/quoltvirn-360x480"
  pid=$launched

  if ((boxes > 0)); then
    while (($(now_ms) - started < 10000)) && kill -0 "$pid" 2>/dev/null; do
      if [[ $(grep -cxF "$buffer_box" "$log") -ge $boxes ]]; then
        first_box=$(($(now_ms) - started))
        break
      fi
      sleep 0.05
    done
    if [[ -n "$first_box" && $first_box -lt 2000 ]]; then
      pass "$name: $boxes sound buffer box(es) within 2 s of the start ($first_box ms)"
    else
      fail "$name: $boxes sound buffer box(es) within 2 s of the start (${first_box:+$first_box ms}${first_box:-not within 10 s})"
      sed 's/^/  /' "$log"
    fi
  fi

  if ! wait_window "$title" 20 "$pid"; then
    fail "$name: the game's window appears"
    sed 's/^/  /' "$log"
    stop_pid "$pid"
    return
  fi
  if wait_title "$window" "$bin_dir/IMAGE/TITLEC.BMP"; then
    pass "$name: the title shows"
  else
    fail "$name: the title shows"
  fi
  shown=$(grep -c "^$box_caption: " "$log")
  if ((shown == boxes)); then
    pass "$name: $boxes error box(es) in all"
  else
    fail "$name: $boxes error box(es) in all ($shown)"
    sed 's/^/  /' "$log"
  fi
  if start_stage "$window"; then
    pass "$name: Enter starts a game ($stage_seen)"
  else
    fail "$name: Enter starts a game ($stage_seen)"
  fi
  sleep 1
  stage_held_kb=$(memory_kb "$pid")
  peak=$(peak_memory_kb "$pid")
  if ((${peak:-0} > 0 && peak < peak_bound_kb)); then
    pass "$name: the game's memory never reaches $((peak_bound_kb / 1024)) MB (peak $((peak / 1024)) MB)"
  else
    fail "$name: the game's memory never reaches $((peak_bound_kb / 1024)) MB (peak ${peak:-unknown} kB)"
  fi
  escape_ends_game "$name" "$window" "$pid"
}

# Files are replaced, never written through, as the folder links into the build.
as_it_is() { :; }
long_bom() { rm "$1/SOUND/BOM.WAV" && cp "$work/long.wav" "$1/SOUND/BOM.WAV"; }
long_shot_and_bom() { long_bom "$1" && rm "$1/SOUND/SHOT.WAV" && cp "$work/long.wav" "$1/SOUND/SHOT.WAV"; }
padded_title() {
  rm "$1/IMAGE/TITLEC.BMP"
  cp "$bin_dir/IMAGE/TITLEC.BMP" "$1/IMAGE/TITLEC.BMP"
  truncate -s "$largest_picture_bytes" "$1/IMAGE/TITLEC.BMP"
}

run_case long-sound 1 long_bom
run_case two-long-sounds 2 long_shot_and_bom

run_case real-files 0 as_it_is
real_held_kb=$stage_held_kb
run_case padded-title 0 padded_title
if [[ -n "$real_held_kb" && -n "$stage_held_kb" ]] && ((stage_held_kb < real_held_kb + held_more_bound_kb)); then
  pass "padded-title: in the stage the game holds $((stage_held_kb / 1024)) MB, against $((real_held_kb / 1024)) MB with the real file"
else
  fail "padded-title: in the stage the game holds under $((held_more_bound_kb / 1024)) MB more than with the real file (${stage_held_kb:-unknown} kB against ${real_held_kb:-unknown} kB)"
fi

finish
