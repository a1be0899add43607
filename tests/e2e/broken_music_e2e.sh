#!/usr/bin/env bash
# Broken and heavy music in the real game, on its own Xvfb server with SDL's
# dummy audio driver. Each case copies quoltvirn-360x480 and its data folders
# into a temporary folder, puts a piece of its own in place of stage 1's music
# (the hand-made ones here, the others from quoltvirn-midi-probe, which says
# how each is made), starts the copy with a library preloaded that notes what
# SDL2_mixer is asked to do with the music and when the synthesizer first
# sounds in each play and how long its slowest call took (tools/music_trace),
# times how long after Enter the title gives way (the stage's first frame
# opens its music, and the title stands still while the piece is checked),
# takes it into stage 1 and watches the stage with a fire key held, looking
# at its picture every half second:
#   good          the game's own piece: it is played once, sounds and plays
#                 on, the game writes nothing, and its processor time, memory
#                 and start are the measure for the others;
#   short         a phrase of 0.6 s: it ends and is started again, round after
#                 round, as a looping piece is;
#   dense-limit   notes on all 16 channels every tick at 960 ticks a beat and
#                 120 beats a minute, as many events as the check lets
#                 through: it plays, and nothing is said of it;
#   careless-past-end, careless-short, careless-data-byte  a tune whose melody
#                 track claims more than the file holds, or 2 bytes less than
#                 its End of Track, or whose note-offs carry a velocity of 128,
#                 all of which the synthesizer reads, and
#   tracks-127    a tune of one note a track over 127 tracks, the most the
#                 synthesizer loads: each plays and sounds, and the game
#                 writes nothing;
#   dense         the same notes for 16 MiB, 4 million of them, more than the
#                 synthesizer loads in time,
#   cut           the game's piece cut to 91 bytes,
#   rejected      a 16 MiB file (the largest the game opens) whose one track
#                 claims more than the file holds,
#   flood         a 16 MiB piece whose 4 million notes all fall due at once,
#   tracks-128    the tune over 128 tracks, which the synthesizer takes for
#                 none,
#   unknown-chunk the tune after a chunk the synthesizer cannot skip, and
#   load-notes-over  one event more than load-notes below: each is refused
#                 before the mixer sees it, with one line that says why, and
#                 the game goes on as with the good piece: its picture moves
#                 in every half second, it takes at most twice the good
#                 piece's processor time for as long a watch and holds no more
#                 memory. The dense and cut pieces are met again in a second
#                 game (T, then Enter), and refused again with the same
#                 reason;
#   tempo-trap, tempo-trap-channels, tempo-trap-late  a tempo of a sliver of
#                 a microsecond a tick for one tick, then a slow one, so that
#                 the synthesizer's player, which measures each of its steps
#                 by the tempo in force as the step begins, sends every note
#                 at once; and
#   sparse        16 MiB at the slowest tempo, a note a tick: each is refused
#                 as above, or, should the check let it through, plays with
#                 the picture moving in every half second and Escape ending
#                 the game in time. The sparse piece's title gives way no
#                 later than the good piece's (give or take a few looks);
#   load-notes, load-controllers, load-text  the largest piece of each shape
#                 the check lets through, which the synthesizer reads in the
#                 first mix of each play, with the mixer held: watched
#                 through two loops with the picture looked at every quarter
#                 second, the picture moves at every look, the game writes
#                 nothing and its peak memory stays within 200 MB;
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
# included, and Escape ends each copy with status 0 within a second.
#
# Usage: tests/e2e/broken_music_e2e.sh BUILD_BIN_DIR
set -u
source "$(dirname "$0")/e2e_common.bash"
e2e_setup "$0" "${1:-}" "quoltvirn-360x480 IMAGE SOUND MIDI libquoltvirn_music_trace.so quoltvirn-midi-probe" \
  Xvfb xdotool xwininfo import convert compare identify

stage_seconds=10
# Enough for a refused piece, which shows what it does as the stage starts.
short_seconds=5
long_seconds=60
# FluidSynth's lines that the game writes about each piece it opens.
synthesizer_lines=8
escape_ms=1000
most_peak_mb=200
# How much later than with the good piece the title may give way: from one
# game to the next it varies by a few looks, of some 60 ms each.
start_slack_ms=500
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
dense_limit_piece() { probe_piece "$1" dense-limit; }
tempo_trap_piece() { probe_piece "$1" tempo-trap; }
tempo_trap_channels_piece() { probe_piece "$1" tempo-trap-channels; }
tempo_trap_late_piece() { probe_piece "$1" tempo-trap-late; }
sparse_piece() { probe_piece "$1" sparse; }
load_notes_piece() { probe_piece "$1" load-notes; }
load_controllers_piece() { probe_piece "$1" load-controllers; }
load_text_piece() { probe_piece "$1" load-text; }
load_notes_over_piece() { probe_piece "$1" load-notes-over; }
tracks_127_piece() { probe_piece "$1" tracks-127; }
tracks_128_piece() { probe_piece "$1" tracks-128; }
careless_past_end_piece() { probe_piece "$1" careless-past-end; }
careless_short_piece() { probe_piece "$1" careless-short; }
careless_data_byte_piece() { probe_piece "$1" careless-data-byte; }
unknown_chunk_piece() { probe_piece "$1" unknown-chunk; }

# Watches window $1 for $2 seconds with shot A's key (N) held, looking at its
# picture every $3 seconds (0.5 unless given), as the clock goes, whatever a
# look takes. Once the ship leaves its launch pad, 7.5 s into stage 1, it
# fires, and each shot's sound goes to the mixer: a game whose mixer is held
# up by the music is held up with it. With a trace $4 and a count $5, the
# watch ends early, 2 s after the music has been started that many times
# since the firing began (7 s into the watch). How many pictures stood still
# since the one before (or could not be taken) is then in $stills, out of
# $looks, and how long the watch lasted in $watched_ms. A key that could not
# be held fails the watch, which would show nothing then.
watch_stage() {
  local window=$1 seconds=$2 every=${3:-0.5} trace=${4:-} loops=${5:-} previous="" current
  local started every_ms next now until firing="" plays
  stills=0
  looks=0
  focus_window "$window"
  timeout 5 xdotool keydown n 2>/dev/null || return 1
  every_ms=$(awk -v s="$every" 'BEGIN { printf "%d", s * 1000 }')
  started=$(now_ms)
  until=$((started + seconds * 1000))
  next=$started
  while true; do
    next=$((next + every_ms))
    ((next <= until)) || break
    if [[ -n "$loops" ]] && (($(now_ms) >= started + 7000)); then
      plays=$(events "$trace" play)
      [[ -n "$firing" ]] || firing=$plays
      if ((plays >= firing + loops && until > $(now_ms) + 2000)); then
        until=$(($(now_ms) + 2000))
      fi
    fi
    now=$(now_ms)
    if ((next > now)); then
      sleep "$(awk -v ms=$((next - now)) 'BEGIN { printf "%.3f", ms / 1000 }')"
    else
      # Behind the clock: the next look is the given time after this one.
      next=$now
    fi
    # A picture as the window's raw pixels, compared byte for byte: a look
    # takes some 60 ms.
    current="$work/watch-$((looks % 2)).ppm"
    looks=$((looks + 1))
    if ! window_picture "$window" "$current"; then
      stills=$((stills + 1))
      previous=""
      continue
    fi
    if [[ -n "$previous" ]] && cmp -s "$previous" "$current"; then
      stills=$((stills + 1))
    fi
    previous=$current
  done
  watched_ms=$(($(now_ms) - started))
  timeout 5 xdotool keyup n 2>/dev/null
}

# As start_stage, timing the title's giving way: Enter on the title shown in
# window $1, whose picture is then taken as often as it can be, and
# $stage_start_ms is how long after Enter it first differs from the title.
# The stage's first frame opens its music: while the piece is read and
# checked the title stands still. Then up to 10 s for a stage that moves
# (await_stage).
start_stage_timed() {
  local window=$1 deadline=$((SECONDS + 10)) told
  stage_seen="no picture of the window"
  stage_start_ms=""
  window_picture "$window" "$work/before-enter.ppm" || return 1
  press_key "$window" Return
  told=$(now_ms)
  while ((SECONDS < deadline)) && [[ -z "$stage_start_ms" ]]; do
    if window_picture "$window" "$work/after-enter.ppm" && ! cmp -s "$work/before-enter.ppm" "$work/after-enter.ppm"; then
      stage_start_ms=$(($(now_ms) - told))
    fi
  done
  [[ -n "$stage_start_ms" ]] || return 1
  await_stage "$window" "$work/before-enter.ppm" "$deadline"
}

# Enter on the title of window $1 for the game $2 ($3 names the case); false,
# with the failure told, when no stage comes.
enter_stage() {
  if ! start_stage_timed "$1"; then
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
# Escape may take ($escape_ms unless given); $6 the seconds between looks at
# the picture (0.5 unless given); with $7, the watch of the first game ends
# once the music has been started that many times under fire (see
# watch_stage). Leaves the game's
# processor time over the first game's watch in $case_ticks and that watch's
# length in $case_watch_ms, the memory it holds at the end in
# $case_memory_kb and the most it held by then in $case_peak_kb, how many
# looks at the picture stood still in $case_stills, how long after Enter the
# title gave way in $case_start_ms, and what it had written by then
# (standard output and error) and the mixer's trace in $work/NAME.log and
# $work/NAME.trace (Escape stops and frees the music); false when the case
# could not be run.
run_case() {
  local name=$1 place=$2 seconds=${3:-$stage_seconds} mode=${4:-} within_ms=${5:-$escape_ms} every=${6:-0.5}
  local loops=${7:-}
  local dir="$work/$name" log="$work/$name.log" trace="$work/$name.trace" errors pid before unread_pipe=""
  local slowest
  case_ticks=""
  case_watch_ms=""
  case_memory_kb=""
  case_peak_kb=""
  case_stills=""
  case_start_ms=""
  case_every=$every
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
  case_start_ms=$stage_start_ms
  before=$(cpu_ticks "$pid")
  watch_stage "$window" "$seconds" "$every" "$trace.live" "$loops" || fail "$name: shot A's key is held through the stage"
  case_ticks=$(($(cpu_ticks "$pid") - before))
  case_watch_ms=$watched_ms
  case_stills=$stills
  case_memory_kb=$(memory_kb "$pid")
  if [[ "$mode" == again ]]; then
    press_key "$window" t
    wait_title "$window" "$dir/IMAGE/TITLEC.BMP" 10 || fail "$name: T goes back to the title"
    enter_stage "$window" "$pid" "$name, second game" || return 1
    watch_stage "$window" "$seconds" "$every" || fail "$name, second game: shot A's key is held through the stage"
    case_stills=$((case_stills + stills))
  fi
  case_peak_kb=$(peak_memory_kb "$pid")
  cp "$log.live" "$log"
  cp "$trace.live" "$trace"
  # Calls are noted from 10 ms on.
  slowest=$(awk '$2 == "slowest" { ms = $3 } END { print ms ? ms : "under 10" }' "$trace")
  echo "$name: the title gave way $case_start_ms ms after Enter; $((case_ticks * 1000 / ticks_per_second)) ms of" \
    "processor time over $((case_watch_ms / 1000)).$((case_watch_ms % 1000 / 100)) s of stage," \
    "$case_stills of the looks at its picture (every $every s) stood still, $(wc -l <"$log") lines written," \
    "memory $((case_memory_kb / 1024)) MB (peak $((case_peak_kb / 1024)) MB); the mixer's music:" \
    "$(events "$trace" load) loaded, $(events "$trace" play) played, $(events "$trace" end) ended," \
    "$(events "$trace" free) freed, at" \
    $(awk '$2 ~ /^(load|load-failed|play|end|free)$/ { n++; if (n <= 8) print $1; else if (n == 9) print "..." }' "$trace") \
    "ms; it sounded in $(events "$trace" sound) plays, the synthesizer's slowest call $slowest ms"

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
  local every="$case_every seconds"
  [[ "$case_every" == 0.5 ]] && every="half second"
  [[ "$case_every" == 0.25 ]] && every="quarter second"
  if [[ "$case_stills" == 0 ]]; then
    pass "$1: the stage's picture moves in every $every"
  else
    fail "$1: the stage's picture moves in every $every ($case_stills looks stood still)"
  fi
}

# The game wrote nothing in case $1.
check_silent_log() {
  if [[ ! -s "$work/$1.log" ]]; then
    pass "$1: the game writes nothing"
  else
    fail "$1: the game writes nothing; it wrote:"
    head -n 12 "$work/$1.log" | sed 's/^/  /'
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
  # Over a watch as long as the good piece's.
  local cpu="processor time within twice the good piece's"
  if [[ -n "$good_ticks" && -n "$case_ticks" ]] && ((case_ticks * good_watch_ms <= 2 * good_ticks * case_watch_ms)); then
    pass "$name: $cpu ($case_ticks ticks in $case_watch_ms ms against $good_ticks in $good_watch_ms)"
  else
    fail "$name: $cpu (${case_ticks:-unknown} ticks in ${case_watch_ms:-unknown} ms against" \
      "${good_ticks:-unknown} in ${good_watch_ms:-unknown})"
  fi
}

# Case $1's piece was heard: the synthesizer's output rose above silence in
# a play.
check_sounds() {
  local heard
  heard=$(events "$work/$1.trace" sound)
  if ((heard >= 1)); then
    pass "$1: the piece sounds (in $heard plays)"
  else
    fail "$1: the piece sounds"
  fi
}

# A piece that plays through case $1's stage and sounds: every play but the
# last has ended and been followed by the next (a piece shorter than the
# stage loops), none freed, at least $2 plays (1 unless given), and the game
# writes nothing about it.
check_plays() {
  local name=$1 least=${2:-1} trace="$work/$1.trace" plays ends
  plays=$(events "$trace" play)
  ends=$(events "$trace" end)
  if ((plays >= least && ends <= plays && ends >= plays - 1)) && [[ $(events "$trace" free) -eq 0 ]]; then
    pass "$name: the piece plays, and starts again at its end ($plays plays, $ends ends)"
  else
    fail "$name: the piece plays, and starts again at its end, $least times at least ($plays plays, $ends ends," \
      "$(events "$trace" free) freed)"
  fi
  check_silent_log "$name"
  check_moving "$name"
}

# A piece the check may refuse or let through, case $1: if it reaches the
# mixer it must play as any piece does, the picture moving at every look
# (Escape's time is checked with every case); else it is refused as above.
check_refused_or_playing() {
  local name=$1 trace="$work/$1.trace"
  if [[ $(events "$trace" load) -eq 0 && $(events "$trace" play) -eq 0 ]]; then
    check_refused "$name" 1
  else
    echo "$name: the check let the piece through to the mixer"
    check_plays "$name"
  fi
}

# The largest piece of a shape the check lets through, case $1, watched
# through two loops under fire: the synthesizer reads it in the first mix of
# each play, holding the mixer, while the shots' sounds wait on it.
check_loads() {
  local name=$1
  check_plays "$name" 3
  check_sounds "$name"
  if [[ -n "$case_peak_kb" ]] && ((case_peak_kb <= most_peak_mb * 1024)); then
    pass "$name: the game's peak memory stays within $most_peak_mb MB ($((case_peak_kb / 1024)) MB)"
  else
    fail "$name: the game's peak memory stays within $most_peak_mb MB (${case_peak_kb:-unknown} kB)"
  fi
}

# The title of case $1 gave way no later than the good piece's, give or take
# a few looks: reading and checking the piece does not hold up the stage.
check_stage_start() {
  local start="the title gives way as soon as with the good piece"
  if [[ -n "$good_start_ms" && -n "$case_start_ms" ]] && ((case_start_ms <= good_start_ms + start_slack_ms)); then
    pass "$1: $start ($case_start_ms ms after Enter against $good_start_ms)"
  else
    fail "$1: $start, within $start_slack_ms ms (${case_start_ms:-unknown} ms after Enter against" \
      "${good_start_ms:-unknown})"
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
  check_silent_log "$name"
  check_moving "$name"
}

good_ticks=""
good_watch_ms=""
good_memory_kb=""
good_start_ms=""
if run_case good good_piece; then
  good_ticks=$case_ticks
  good_watch_ms=$case_watch_ms
  good_memory_kb=$case_memory_kb
  good_start_ms=$case_start_ms
  check_plays_on good
  check_sounds good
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

# Some 16 s of notes at as many events as the check lets through: it may
# outlast the stage or loop.
if run_case dense-limit dense_limit_piece; then
  check_plays dense-limit
  check_sounds dense-limit
fi

# A tune of 4 s, which loops.
for name in careless-past-end careless-short careless-data-byte; do
  if run_case "$name" "${name//-/_}_piece" 7; then
    check_plays "$name"
    check_sounds "$name"
  fi
done

# A note an eighth of a second, 16 s in all.
if run_case tracks-127 tracks_127_piece 7; then
  check_plays tracks-127
  check_sounds tracks-127
fi

if run_case dense dense_piece "$short_seconds" again; then
  check_refused dense 2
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
for name in tracks-128 unknown-chunk load-notes-over; do
  if run_case "$name" "${name//-/_}_piece" "$short_seconds"; then
    check_refused "$name" 1
  fi
done

# A stage long enough for the ship to fire, and its shots' sounds to wait on
# a synthesizer that is sending notes; the late trap is set 8 s into its tune.
for name in tempo-trap tempo-trap-channels; do
  if run_case "$name" "${name//-/_}_piece"; then
    check_refused_or_playing "$name"
  fi
done
if run_case tempo-trap-late tempo_trap_late_piece 12; then
  check_refused_or_playing tempo-trap-late
fi
if run_case sparse sparse_piece "$short_seconds"; then
  check_refused_or_playing sparse
  check_stage_start sparse
fi

# Watched through two loops with the ship firing; at most a minute.
for name in load-notes load-controllers load-text; do
  if run_case "$name" "${name//-/_}_piece" "$long_seconds" "" "" 0.25 2; then
    check_loads "$name"
  fi
done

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
