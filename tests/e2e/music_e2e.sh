#!/usr/bin/env bash
# MIDI music through the real backend: under Xvfb with SDL's dummy audio
# driver, quoltvirn-music-check plays a MIDI file it writes itself through
# SDL2_mixer and FluidSynth, waits for its natural end, checks that it loops,
# stops and ignores a replaced piece's notice, and reports each check. Every
# wait is bounded; SDL or mixer complaints on stderr count as a failure.
#
# Usage: tests/e2e/music_e2e.sh BUILD_BIN_DIR
set -u

bin_dir=${1:-}
if [[ -z "$bin_dir" || ! -x "$bin_dir/quoltvirn-music-check" ]]; then
  echo "usage: $0 BUILD_BIN_DIR (holding quoltvirn-music-check)" >&2
  exit 2
fi
bin_dir=$(cd "$bin_dir" && pwd)

if ! command -v xvfb-run >/dev/null; then
  echo "FAIL: xvfb-run is not installed"
  echo "0 passed, 1 failed"
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

SDL_AUDIODRIVER=dummy timeout 120 xvfb-run -a "$bin_dir/quoltvirn-music-check" >"$work/out" 2>"$work/err"
status=$?
cat "$work/out"

passed=$(grep -c '^PASS:' "$work/out")
failed=$(grep -c '^FAIL:' "$work/out")
if [[ $status -ne 0 && $failed -eq 0 ]]; then
  echo "FAIL: the music check ended with status $status"
  failed=$((failed + 1))
fi
# FluidSynth's and the mixer's own complaints come on stderr.
if grep -Eiq 'error|fail|cannot|couldn' "$work/err"; then
  echo "FAIL: errors on stderr:"
  sed 's/^/  /' "$work/err"
  failed=$((failed + 1))
fi
if [[ $passed -eq 0 ]]; then
  echo "FAIL: no check ran"
  failed=$((failed + 1))
fi

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
