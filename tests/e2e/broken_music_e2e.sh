#!/usr/bin/env bash
# Broken music in the real game, on its own Xvfb server with SDL's dummy audio
# driver. Each case copies quoltvirn-360x480 and its data folders into a
# temporary folder, puts a piece of its own in place of stage 1's music,
# starts the copy with a library preloaded that notes what SDL2_mixer is asked
# to do with the music (tools/music_trace), takes it into stage 1 and watches
# 10 s of the stage:
#   good      the game's own piece: it is played once and plays on, the game
#             writes nothing, and its processor time is the measure for the
#             others;
#   short     a phrase of 0.6 s that the synthesizer plays: it ends and is
#             started again, round after round, as a looping piece is;
#   cut       the game's piece cut to 91 bytes, and
#   rejected  a 16 MiB file (the largest the game opens) whose one track
#             claims more than the file holds: the mixer loads both, and the
#             synthesizer refuses both once the play starts. Each is played
#             once and never again, its piece is freed, the game writes at
#             most 2 lines, it takes at most twice the processor time of the
#             good piece, and at the end it holds no more memory than with
#             the good piece (whose synthesizer and SoundFont stay loaded).
# Escape then ends each copy with status 0.
#
# Usage: tests/e2e/broken_music_e2e.sh BUILD_BIN_DIR
set -u
source "$(dirname "$0")/e2e_common.bash"
e2e_setup "$0" "${1:-}" "quoltvirn-360x480 IMAGE SOUND MIDI libquoltvirn_music_trace.so" \
  Xvfb xdotool xwininfo import convert compare identify

stage_seconds=10
most_lines=2
ticks_per_second=$(getconf CLK_TCK)
# The largest MIDI file the game opens (MidiMaxFileBytes).
largest_piece=$((16 << 20))

start_xvfb

# User and system time of process $1 so far, in clock ticks.
cpu_ticks() {
  awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null
}

# How many lines of trace $1 are event $2.
events() {
  grep -c " $2\$" "$1"
}

# The pieces, each written over stage 1's in the game folder $1. The folder's
# files are links into the build: a piece is removed before one is written.
good_piece() { :; }
short_piece() {
  local piece="$1/MIDI/QUOLT1.MID"
  rm "$piece"
  # Format 0, one track, 96 ticks a beat; 120 beats a minute, a piano playing
  # four sixteenth notes and a rest as long, then the end of the track.
  printf 'MThd\x00\x00\x00\x06\x00\x00\x00\x01\x00\x60MTrk\x00\x00\x00\x2e' >"$piece"
  printf '\x00\xff\x51\x03\x07\xa1\x20\x00\xc0\x00' >>"$piece"
  local note
  for note in 3c 40 43 48; do
    printf "\\x00\\x90\\x$note\\x60\\x18\\x80\\x$note\\x40" >>"$piece"
  done
  printf '\x18\xff\x2f\x00' >>"$piece"
}
cut_piece() {
  local piece="$1/MIDI/QUOLT1.MID"
  rm "$piece"
  head -c 91 "$bin_dir/MIDI/QUOLT1.MID" >"$piece"
}
rejected_piece() {
  local piece="$1/MIDI/QUOLT1.MID" notes="$work/notes" _
  rm "$piece"
  # Note-on events, 4 bytes each, doubled up to the file's size.
  printf '\x00\x90\x3c\x40' >"$notes"
  for _ in $(seq 22); do
    cat "$notes" "$notes" >"$notes.twice" && mv "$notes.twice" "$notes"
  done
  # The track claims 16 MiB, more than the file holds after the headers.
  { printf 'MThd\x00\x00\x00\x06\x00\x00\x00\x01\x00\x60MTrk\x01\x00\x00\x00' && cat "$notes"; } |
    head -c "$largest_piece" >"$piece"
  rm "$notes"
}

# Runs one case: $1 its name, $2 the function that puts its piece in place.
# Leaves the game's processor time over the stage seconds in $case_ticks, the
# memory it holds at their end in $case_memory_kb, and what it had written by
# then (standard output and error) and the mixer's trace in $work/NAME.log and
# $work/NAME.trace (Escape stops and frees the music); false when the case
# could not be run.
run_case() {
  local name=$1 place=$2
  local dir="$work/$name" log="$work/$name.log" trace="$work/$name.trace" pid before
  case_ticks=""
  case_memory_kb=""
  make_game_folder "$dir" quoltvirn-360x480
  "$place" "$dir"
  : >"$trace.live"
  launch "$log.live" env LD_PRELOAD="$bin_dir/libquoltvirn_music_trace.so" QUOLTVIRN_MUSIC_TRACE="$trace.live" \
    "$dir/quoltvirn-360x480"
  pid=$launched
  if ! wait_window "$title" 15 "$pid" || ! wait_title "$window" "$dir/IMAGE/TITLEC.BMP"; then
    fail "$name: the game shows its title"
    sed 's/^/  /' "$log.live"
    stop_pid "$pid"
    return 1
  fi
  if ! start_stage "$window"; then
    fail "$name: Enter starts a game ($stage_seen)"
    stop_pid "$pid"
    return 1
  fi
  before=$(cpu_ticks "$pid")
  sleep "$stage_seconds"
  case_ticks=$(($(cpu_ticks "$pid") - before))
  case_memory_kb=$(memory_kb "$pid")
  cp "$log.live" "$log"
  cp "$trace.live" "$trace"
  echo "$name: $((case_ticks * 1000 / ticks_per_second)) ms of processor time over $stage_seconds s of stage," \
    "$(wc -l <"$log") lines written, memory $((case_memory_kb / 1024)) MB (peak" \
    "$(($(peak_memory_kb "$pid") / 1024)) MB); the mixer's music:" \
    "$(events "$trace" load) loaded, $(events "$trace" play) played, $(events "$trace" end) ended," \
    "$(events "$trace" free) freed, at" $(awk 'NR <= 8 { print $1 } NR == 9 { print "..." }' "$trace") "ms"

  escape_ends_game "$name" "$window" "$pid"
}

# The checks of a piece the synthesizer refuses: case $1.
check_refused() {
  local name=$1 trace="$work/$1.trace" log="$work/$1.log" lines
  if [[ $(events "$trace" load) -eq 1 ]]; then
    pass "$name: the mixer loads the piece"
  else
    fail "$name: the mixer loads the piece"
  fi
  if [[ $(events "$trace" play) -eq 1 ]]; then
    pass "$name: it is played once and not started again"
  else
    fail "$name: it is played once and not started again ($(events "$trace" play) plays)"
  fi
  if [[ $(events "$trace" end) -ge 1 && $(events "$trace" free) -eq 1 ]]; then
    pass "$name: its end is reported and the piece is freed"
  else
    fail "$name: its end is reported and the piece is freed"
  fi
  lines=$(wc -l <"$log")
  if ((lines <= most_lines)); then
    pass "$name: the game writes $lines lines (at most $most_lines):"
    sed 's/^/  /' "$log"
  else
    fail "$name: the game writes at most $most_lines lines ($lines, the first of them:)"
    head -n 5 "$log" | sed 's/^/  /'
  fi
  local memory="the game holds no more memory than with the good piece"
  if [[ -n "$good_memory_kb" && -n "$case_memory_kb" ]] && ((case_memory_kb <= good_memory_kb)); then
    pass "$name: $memory ($((case_memory_kb / 1024)) MB against $((good_memory_kb / 1024)) MB)"
  else
    fail "$name: $memory (${case_memory_kb:-unknown} kB against ${good_memory_kb:-unknown} kB)"
  fi
  if [[ -n "$good_ticks" && -n "$case_ticks" ]] && ((case_ticks <= 2 * good_ticks)); then
    pass "$name: processor time within twice the good piece's ($case_ticks against $good_ticks ticks)"
  else
    fail "$name: processor time within twice the good piece's (${case_ticks:-unknown} against ${good_ticks:-unknown} ticks)"
  fi
}

# A piece that plays: the game writes nothing about it in case $1.
check_writes_nothing() {
  if [[ ! -s "$work/$1.log" ]]; then
    pass "$1: the game writes nothing"
  else
    fail "$1: the game writes nothing; it wrote:"
    sed 's/^/  /' "$work/$1.log"
  fi
}

good_ticks=""
good_memory_kb=""
if run_case good good_piece; then
  good_ticks=$case_ticks
  good_memory_kb=$case_memory_kb
  trace="$work/good.trace"
  if [[ $(events "$trace" play) -eq 1 && $(events "$trace" end) -eq 0 && $(events "$trace" free) -eq 0 ]]; then
    pass "good: the game's piece is played once and plays on through the stage"
  else
    fail "good: the game's piece is played once and plays on through the stage"
  fi
  check_writes_nothing good
fi

if run_case short short_piece; then
  trace="$work/short.trace"
  # About 3.5 s a round (the phrase, then the 2 s and more the synthesizer
  # gives its last notes): 3 rounds at the least in 10 s, each started after
  # the previous one ended.
  plays=$(events "$trace" play)
  ends=$(events "$trace" end)
  if ((plays >= 3 && ends >= plays - 1 && ends <= plays)) && [[ $(events "$trace" free) -eq 0 ]]; then
    pass "short: the phrase ends and starts again ($plays plays, $ends ends)"
  else
    fail "short: the phrase ends and starts again ($plays plays, $ends ends)"
  fi
  check_writes_nothing short
fi

if run_case cut cut_piece; then
  check_refused cut
fi
if run_case rejected rejected_piece; then
  if [[ $(stat -c %s "$work/rejected/MIDI/QUOLT1.MID") -eq $largest_piece ]]; then
    pass "rejected: the piece is $largest_piece bytes"
  else
    fail "rejected: the piece is $largest_piece bytes"
  fi
  check_refused rejected
fi

finish
