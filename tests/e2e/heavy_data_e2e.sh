#!/usr/bin/env bash
# The real game with data files that are inside their size limits but heavy,
# on its own Xvfb server; each case runs quoltvirn-360x480 from a copy of its
# data folders with one or two files replaced:
# - a sound of 32 MiB (the largest sound file read) of 8-bit mono samples at
#   11,025 Hz, which the device's format would make 16 times larger, as
#   BOM.WAV, and then as SHOT.WAV too: each gets its sound buffer's box within
#   2 s of the start, the game's memory never reaches 150 MB, and the game
#   carries on to its title and into a stage;
# - a sound of 16-bit mono samples at 22,050 Hz, which the device's format
#   (44.1 kHz stereo 16-bit) makes 4 times larger, as BOM.WAV beside the real
#   SHOT.WAV (10,584 bytes on the device): 4.1 MiB of samples, a file well
#   inside the 16 MiB budget of the sound buffers that would keep 16.4 MiB,
#   gets the box within 2 s; 3.9 MiB, keeping 15.6 MiB, gets none, the game
#   reaches its title and a stage, and its memory never reaches 150 MB;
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
sound_peak_bound_kb=$((150 * 1024))
mib=$((1 << 20))
held_more_bound_kb=$((16 * 1024))

start_xvfb
# The box would wait for a click; its line on stderr is what is checked.
export QUOLTVIRN_NO_MESSAGE_BOX=1

# A WAVE file of $1 bytes in all of silent mono PCM: $2 samples a second of
# $3 bits (8 unless given).
long_sound() {
  local bytes=$1 data=$(($1 - 44)) rate=$2 bits=${3:-8}
  {
    printf 'RIFF'
    le32 $((bytes - 8))
    printf 'WAVEfmt '
    le32 16
    printf '\x01\x00\x01\x00'
    le32 "$rate"
    le32 $((rate * bits / 8))
    le16 $((bits / 8))
    le16 "$bits"
    printf 'data'
    le32 "$data"
    if ((bits == 8)); then head -c "$data" /dev/zero | tr '\0' '\200'; else head -c "$data" /dev/zero; fi
  }
}
le16() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $((($1 >> 8) & 255)))"; }
le32() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $((($1 >> 8) & 255)))\\x$(printf %02x $((($1 >> 16) & 255)))\\x$(printf %02x $((($1 >> 24) & 255)))"; }

# $1 the file, $2 its bytes in all, then long_sound's rate and bits.
make_sound() {
  local file=$1 bytes=$2
  long_sound "$bytes" "$3" "${4:-8}" >"$file"
  if [[ "$(stat -c %s "$file")" -ne $bytes || "$(head -c 4 "$file")" != RIFF ]]; then
    fail "a WAVE file of $bytes bytes is made"
    finish
  fi
}
make_sound "$work/long.wav" "$largest_sound_bytes" 11025
# Whole 16-bit frames of 3.9 and 4.1 MiB of samples.
make_sound "$work/budget-full.wav" $((44 + mib * 39 / 10 / 2 * 2)) 22050 16
make_sound "$work/converted-past-budget.wav" $((44 + mib * 41 / 10 / 2 * 2)) 22050 16

# Runs one case: $1 its name, $2 how many buffer boxes it must show, $3 a
# function that changes the copy in the folder it is given, $4 the kB the
# game's memory must stay under (200 MB unless given). The game's memory in
# the stage is then in $stage_held_kb.
run_case() {
  local name=$1 boxes=$2 change=$3 bound_kb=${4:-$peak_bound_kb}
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
      fail "$name: $boxes sound buffer box(es) within 2 s of the start (${first_box:-not within 10 s}${first_box:+ ms})"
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
  if ((${peak:-0} > 0 && peak < bound_kb)); then
    pass "$name: the game's memory never reaches $((bound_kb / 1024)) MB (peak $((peak / 1024)) MB)"
  else
    fail "$name: the game's memory never reaches $((bound_kb / 1024)) MB (peak ${peak:-unknown} kB)"
  fi
  escape_ends_game "$name" "$window" "$pid"
}

# Files are replaced, never written through, as the folder links into the build.
as_it_is() { :; }
long_bom() { rm "$1/SOUND/BOM.WAV" && cp "$work/long.wav" "$1/SOUND/BOM.WAV"; }
budget_full_bom() { rm "$1/SOUND/BOM.WAV" && cp "$work/budget-full.wav" "$1/SOUND/BOM.WAV"; }
converted_past_budget_bom() { rm "$1/SOUND/BOM.WAV" && cp "$work/converted-past-budget.wav" "$1/SOUND/BOM.WAV"; }
long_shot_and_bom() { long_bom "$1" && rm "$1/SOUND/SHOT.WAV" && cp "$work/long.wav" "$1/SOUND/SHOT.WAV"; }
padded_title() {
  rm "$1/IMAGE/TITLEC.BMP"
  cp "$bin_dir/IMAGE/TITLEC.BMP" "$1/IMAGE/TITLEC.BMP"
  truncate -s "$largest_picture_bytes" "$1/IMAGE/TITLEC.BMP"
}

run_case long-sound 1 long_bom "$sound_peak_bound_kb"
run_case two-long-sounds 2 long_shot_and_bom "$sound_peak_bound_kb"
run_case converted-past-budget 1 converted_past_budget_bom
run_case budget-full 0 budget_full_bom "$sound_peak_bound_kb"

run_case real-files 0 as_it_is
real_held_kb=$stage_held_kb
run_case padded-title 0 padded_title
if [[ -n "$real_held_kb" && -n "$stage_held_kb" ]] && ((stage_held_kb < real_held_kb + held_more_bound_kb)); then
  pass "padded-title: in the stage the game holds $((stage_held_kb / 1024)) MB, against $((real_held_kb / 1024)) MB with the real file"
else
  fail "padded-title: in the stage the game holds under $((held_more_bound_kb / 1024)) MB more than with the real file (${stage_held_kb:-unknown} kB against ${real_held_kb:-unknown} kB)"
fi

finish
