#!/usr/bin/env bash
# Broken and heavy music in the real game, on its own Xvfb server with SDL's
# dummy audio driver. Each case copies quoltvirn-360x480 and its data folders
# into a temporary folder, puts a piece of its own in place of stage 1's music
# (the hand-made ones here, the large ones from quoltvirn-midi-probe), starts
# the copy with a library preloaded that notes what SDL2_mixer is asked to do
# with the music (tools/music_trace), takes it into stage 1 and watches the
# stage, looking at its picture every half second:
#   good          the game's own piece: it is played once and plays on, the
#                 game writes nothing, and its processor time is the measure
#                 for the others;
#   short         a phrase of 0.6 s: it ends and is started again, round after
#                 round, as a looping piece is;
#   dense         16 MiB of notes on all 16 channels every tick at 960 ticks a
#                 beat and 120 beats a minute, which the synthesizer plays in
#                 real time: it plays on, and nothing is said of it;
#   cut           the game's piece cut to 91 bytes,
#   rejected      a 16 MiB file (the largest the game opens) whose one track
#                 claims more than the file holds, and
#   flood         a valid 16 MiB piece whose 4 million notes all fall due at
#                 once: each is refused before the mixer sees it, with one
#                 line that says why, and the game goes on as with the good
#                 piece: its picture moves in every half second, it takes at
#                 most twice the good piece's processor time and holds no more
#                 memory. The cut piece is met again in a second game (T,
#                 then Enter), and refused again with the same reason;
#   unknown-bank  bank 100, which the SoundFont lacks, on every channel, over
#                 60 s of the stage, and
#   bank-changes  such banks chosen every 10 ms, over 30 s of stage in each
#                 of two games (T, then Enter): of the synthesizer's
#                 complaints, at every loop, the game writes while the stage
#                 runs the first 8 for each piece it opens and one line
#                 saying that the rest are left out;
#   unread        bank-changes again, with standard error a pipe that nobody
#                 reads, filled before the game starts: the game does not
#                 wait on it.
# Every line the game writes starts with "quoltvirn: ", the synthesizer's
# included, and Escape ends each copy with status 0 within a second (the
# dense piece's within 3, as it has 4 million notes to free).
#
# Usage: tests/e2e/broken_music_e2e.sh BUILD_BIN_DIR
set -u
source "$(dirname "$0")/e2e_common.bash"
e2e_setup "$0" "${1:-}" "quoltvirn-360x480 IMAGE SOUND MIDI libquoltvirn_music_trace.so quoltvirn-midi-probe" \
  Xvfb xdotool xwininfo import convert compare identify

stage_seconds=10
long_seconds=60
# FluidSynth's lines that the game writes about each piece it opens.
synthesizer_lines=8
escape_ms=1000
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
probe_piece() {
  rm "$1/MIDI/QUOLT1.MID"
  "$bin_dir/quoltvirn-midi-probe" "$2" "$1/MIDI/QUOLT1.MID"
}
dense_piece() { probe_piece "$1" dense; }
flood_piece() { probe_piece "$1" flood; }
unknown_bank_piece() { probe_piece "$1" unknown-bank; }
bank_changes_piece() { probe_piece "$1" bank-changes; }

# Watches window $1 for $2 seconds with shot A's key (N) held, a picture every
# half second; how many pictures stood still since the one before (or could
# not be taken) is then in $stills, out of $looks. Once the ship leaves its
# launch pad, 7.5 s into stage 1, it fires, and each shot's sound goes to the
# mixer: a game whose mixer is held up by the music is held up with it. A
# key that could not be held fails the watch, which would show nothing then.
watch_stage() {
  local window=$1 deadline=$((SECONDS + $2)) previous="" current moved
  stills=0
  looks=0
  focus_window "$window"
  timeout 5 xdotool keydown n 2>/dev/null || return 1
  while ((SECONDS < deadline)); do
    sleep 0.5
    current="$work/watch-$((looks % 2)).png"
    looks=$((looks + 1))
    if ! window_picture "$window" "$current"; then
      stills=$((stills + 1))
      previous=""
      continue
    fi
    if [[ -n "$previous" ]]; then
      moved=$(pixels_differing "$previous" "$current")
      ((moved > 0)) || stills=$((stills + 1))
    fi
    previous=$current
  done
  timeout 5 xdotool keyup n 2>/dev/null
}

# Enter on the title of window $1 for the game $2 ($3 names the case); false,
# with the failure told, when no stage comes.
enter_stage() {
  if ! start_stage "$1"; then
    fail "$3: Enter starts a game ($stage_seen)"
    stop_pid "$2"
    return 1
  fi
}

# Writes into FIFO $2, which the script holds open for reading, until it takes
# no more: a write to it would then wait. $1 names the case.
fill_pipe() {
  local filled
  filled=$(dd if=/dev/zero of="$2" bs=4096 oflag=nonblock 2>&1 >/dev/null | sed -n 's/^\([0-9]*\) bytes.*/\1/p')
  if ((${filled:-0} > 0)); then
    pass "$1: standard error is a pipe that takes no more when the game starts ($filled bytes in it)"
  else
    fail "$1: standard error is a pipe that takes no more when the game starts (${filled:-no} bytes went in)"
  fi
}

# Runs one case: $1 its name, $2 the function that puts its piece in place,
# $3 the seconds of stage to watch ($stage_seconds unless given); with $4
# "unread", standard error goes to a pipe that nobody reads, and with "again"
# T and Enter then start a second game, watched as long; $5 the milliseconds
# Escape may take ($escape_ms unless given). Leaves the game's
# processor time over the stage in $case_ticks, the memory it holds at the end
# in $case_memory_kb, how many looks at the picture stood still in
# $case_stills, and what it had written by then (standard output and error)
# and the mixer's trace in $work/NAME.log and $work/NAME.trace (Escape stops
# and frees the music); false when the case could not be run.
run_case() {
  local name=$1 place=$2 seconds=${3:-$stage_seconds} mode=${4:-} within_ms=${5:-$escape_ms}
  local dir="$work/$name" log="$work/$name.log" trace="$work/$name.trace" errors pid before unread_pipe=""
  case_ticks=""
  case_memory_kb=""
  case_stills=""
  make_game_folder "$dir" quoltvirn-360x480
  "$place" "$dir"
  : >"$trace.live"
  errors="$log.live"
  if [[ "$mode" == unread ]]; then
    errors="$work/$name.pipe"
    mkfifo "$errors"
    # Held open for reading, never read, and filled: each of the game's
    # writes would wait.
    exec {unread_pipe}<>"$errors"
    fill_pipe "$name" "$errors"
  fi
  launch_apart "$log.live" "$errors" env LD_PRELOAD="$bin_dir/libquoltvirn_music_trace.so" \
    QUOLTVIRN_MUSIC_TRACE="$trace.live" "$dir/quoltvirn-360x480"
  pid=$launched
  if ! wait_window "$title" 15 "$pid" || ! wait_title "$window" "$dir/IMAGE/TITLEC.BMP"; then
    fail "$name: the game shows its title"
    sed 's/^/  /' "$log.live"
    stop_pid "$pid"
    return 1
  fi
  enter_stage "$window" "$pid" "$name" || return 1
  before=$(cpu_ticks "$pid")
  watch_stage "$window" "$seconds" || fail "$name: shot A's key is held through the stage"
  case_ticks=$(($(cpu_ticks "$pid") - before))
  case_stills=$stills
  case_memory_kb=$(memory_kb "$pid")
  if [[ "$mode" == again ]]; then
    press_key "$window" t
    wait_title "$window" "$dir/IMAGE/TITLEC.BMP" 10 || fail "$name: T goes back to the title"
    enter_stage "$window" "$pid" "$name, second game" || return 1
    watch_stage "$window" "$seconds" || fail "$name, second game: shot A's key is held through the stage"
    case_stills=$((case_stills + stills))
  fi
  cp "$log.live" "$log"
  cp "$trace.live" "$trace"
  echo "$name: $((case_ticks * 1000 / ticks_per_second)) ms of processor time over $seconds s of stage," \
    "$case_stills of the looks at its picture stood still, $(wc -l <"$log") lines written," \
    "memory $((case_memory_kb / 1024)) MB (peak $(($(peak_memory_kb "$pid") / 1024)) MB); the mixer's music:" \
    "$(events "$trace" load) loaded, $(events "$trace" play) played, $(events "$trace" end) ended," \
    "$(events "$trace" free) freed, at" $(awk 'NR <= 8 { print $1 } NR == 9 { print "..." }' "$trace") "ms"

  escape_ends_game "$name" "$window" "$pid" "" "$within_ms"
  [[ -n "$unread_pipe" ]] && exec {unread_pipe}>&-
  return 0
}

# Every line of case $1's output starts with "quoltvirn: ", and there are at
# most $2 of them.
check_lines() {
  local name=$1 most=$2 log="$work/$1.log" lines strangers
  lines=$(wc -l <"$log")
  strangers=$(grep -c -v '^quoltvirn: ' "$log")
  if ((strangers == 0)); then
    pass "$name: every line the game writes is its own"
  else
    fail "$name: every line the game writes is its own ($strangers are not, the first of them:)"
    grep -v '^quoltvirn: ' "$log" | head -n 3 | sed 's/^/  /'
  fi
  if ((lines <= most)); then
    pass "$name: the game writes $lines lines (at most $most)"
    head -n 12 "$log" | sed 's/^/  /'
  else
    fail "$name: the game writes at most $most lines ($lines, the first of them:)"
    head -n 12 "$log" | sed 's/^/  /'
  fi
}

# Case $1 met its piece in $2 games: the game wrote, for each, the first
# $synthesizer_lines of FluidSynth's lines about the piece and one saying
# that the rest are left out, and nothing else.
check_synthesizer_lines() {
  local name=$1 games=$2 log="$work/$1.log" shape wanted="" said _
  # A letter for each line: s for one of FluidSynth's, n for the one that
  # says the rest are left out, ? for anything else.
  shape=$(awk '/^quoltvirn: fluidsynth: (panic|error|warning|information): / { printf "s"; next }
    $0 == "quoltvirn: fluidsynth: note: further lines about this piece are left out" { printf "n"; next }
    { printf "?" }' "$log")
  for _ in $(seq "$games"); do
    wanted+="$(printf 's%.0s' $(seq "$synthesizer_lines"))n"
  done
  said="$name: in each game, FluidSynth's first $synthesizer_lines lines about the piece and one saying that"
  said+=" the rest are left out ($games games, $(wc -l <"$log") lines)"
  if [[ "$shape" == "$wanted" ]]; then
    pass "$said"
    head -n $((synthesizer_lines + 1)) "$log" | sed 's/^/  /'
  else
    fail "$said; its lines are shaped ${shape:-(none)}, the first of them:"
    head -n 20 "$log" | sed 's/^/  /'
  fi
}

# The looks at case $1's picture: none stood still.
check_moving() {
  if [[ "$case_stills" == 0 ]]; then
    pass "$1: the stage's picture moves in every half second"
  else
    fail "$1: the stage's picture moves in every half second ($case_stills looks stood still)"
  fi
}

# The checks of a piece refused before the mixer sees it: case $1, met in
# $2 games.
check_refused() {
  local name=$1 games=$2 trace="$work/$1.trace" log="$work/$1.log" refusals reasons
  if [[ $(events "$trace" load) -eq 0 && $(events "$trace" play) -eq 0 ]]; then
    pass "$name: the mixer never sees the piece"
  else
    fail "$name: the mixer never sees the piece ($(events "$trace" load) loads, $(events "$trace" play) plays)"
  fi
  # Every line names the same reason, more than that the synthesizer refused.
  refusals=$(grep -c "^quoltvirn: the music .*/MIDI/QUOLT1.MID cannot be played (" "$log")
  reasons=$(sed -n 's/^quoltvirn: the music .* cannot be played (\(.*\)); no music until the next piece$/\1/p' "$log" |
    sort -u)
  if ((refusals == games)) && [[ -n "$reasons" && $(wc -l <<<"$reasons") -eq 1 &&
    "$reasons" != "the synthesizer refused it" ]]; then
    pass "$name: each of $games games says once that the piece cannot be played, and why: $reasons"
  else
    fail "$name: each of $games games says once that the piece cannot be played, and why ($refusals lines," \
      "reasons: ${reasons:-none})"
  fi
  check_lines "$name" "$games"
  check_moving "$name"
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

# A piece that plays on through case $1's stage, played once, never ended
# nor freed, and that the game writes nothing about.
check_plays_on() {
  local name=$1 trace="$work/$1.trace"
  if [[ $(events "$trace" play) -eq 1 && $(events "$trace" end) -eq 0 && $(events "$trace" free) -eq 0 ]]; then
    pass "$name: the piece is played once and plays on through the stage"
  else
    fail "$name: the piece is played once and plays on through the stage"
  fi
  if [[ ! -s "$work/$name.log" ]]; then
    pass "$name: the game writes nothing"
  else
    fail "$name: the game writes nothing; it wrote:"
    head -n 12 "$work/$name.log" | sed 's/^/  /'
  fi
  check_moving "$name"
}

good_ticks=""
good_memory_kb=""
if run_case good good_piece; then
  good_ticks=$case_ticks
  good_memory_kb=$case_memory_kb
  check_plays_on good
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
  check_lines short 0
fi

# Its synthesizer holds 4 million notes, which Escape frees: seen taking up
# to a third of a second here, it is given more on a slower machine.
if run_case dense dense_piece "$stage_seconds" "" 3000; then
  check_plays_on dense
fi

if run_case cut cut_piece "$stage_seconds" again; then
  check_refused cut 2
fi
if run_case rejected rejected_piece; then
  if [[ $(stat -c %s "$work/rejected/MIDI/QUOLT1.MID") -eq $largest_piece ]]; then
    pass "rejected: the piece is $largest_piece bytes"
  else
    fail "rejected: the piece is $largest_piece bytes"
  fi
  check_refused rejected 1
fi
if run_case flood flood_piece; then
  check_refused flood 1
fi

# Each case's seconds of stage in each game, and its games: the second game
# opens the piece again, which has lines of its own.
for row in "unknown-bank $long_seconds 1" "bank-changes $((long_seconds / 2)) 2 again"; do
  read -r name seconds games mode <<<"$row"
  if run_case "$name" "${name//-/_}_piece" "$seconds" "$mode"; then
    check_synthesizer_lines "$name" "$games"
    check_moving "$name"
    # T frees the first game's piece; nothing else does.
    plays=$(events "$work/$name.trace" play)
    frees=$(events "$work/$name.trace" free)
    if ((plays >= games && frees == games - 1)); then
      pass "$name: the piece plays ($plays rounds in $games games, $frees freed)"
    else
      fail "$name: the piece plays ($plays rounds in $games games, $frees freed)"
    fi
  fi
done

if run_case unread bank_changes_piece "$stage_seconds" unread; then
  check_moving unread
fi

finish
