#!/usr/bin/env bash
# MIDI music through the real backend: under Xvfb with SDL's dummy audio
# driver, quoltvirn-music-check plays a MIDI file it writes itself through
# SDL2_mixer and FluidSynth, waits for its natural end, checks that it loops,
# stops and ignores a replaced piece's notice, and reports each check. Every
# wait is bounded; SDL or mixer complaints on stderr count as a failure.
#
# Usage: tests/e2e/music_e2e.sh BUILD_BIN_DIR
set -u
source "$(dirname "$0")/e2e_common.bash"
e2e_setup "$0" "${1:-}" "quoltvirn-music-check" Xvfb

# xvfb-run's default screen, the one this check was written against.
start_xvfb 1280x1024

timeout 120 "$bin_dir/quoltvirn-music-check" >"$work/out" 2>"$work/err"
status=$?
cat "$work/out"

count_checks "$work/out"
if [[ $status -ne 0 && $failed -eq 0 ]]; then
  fail "the music check ended with status $status"
fi
# FluidSynth's and the mixer's own complaints come on stderr.
if grep -Eiq 'error|fail|cannot|couldn' "$work/err"; then
  fail "errors on stderr:"
  sed 's/^/  /' "$work/err"
fi
if [[ $passed -eq 0 ]]; then
  fail "no check ran"
fi
finish
