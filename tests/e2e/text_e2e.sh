#!/usr/bin/env bash
# Text through the real backend: under Xvfb, quoltvirn-text-check renders the
# credits' lines with SDL2_ttf and the IPA Gothic again and again, then runs
# whole frames of the real program drawing what the ending draws, and counts
# every heap allocation of the process. Once warm, a line costs none and a
# frame with seven lines costs no more than a frame that only presents. Then
# the ending itself, held in its credits with its music playing, the same.
# Saves those frames beside the bin folder as e2e-text.png and
# e2e-text-ending.png.
#
# Usage: tests/e2e/text_e2e.sh BUILD_BIN_DIR
set -u

bin_dir=${1:-}
if [[ -z "$bin_dir" || ! -x "$bin_dir/quoltvirn-text-check" ]]; then
  echo "usage: $0 BUILD_BIN_DIR (holding quoltvirn-text-check)" >&2
  exit 2
fi
bin_dir=$(cd "$bin_dir" && pwd)

# The check starts the real program, which holds the single-instance lock: a
# private network namespace keeps it apart from a copy of the game someone
# else runs on this machine.
if [[ -z "${QUOLTVIRN_E2E_ISOLATED:-}" ]]; then
  export QUOLTVIRN_E2E_ISOLATED=1
  for isolate in "unshare --net" "unshare --map-root-user --net"; do
    if $isolate true 2>/dev/null; then
      exec $isolate bash "$0" "$bin_dir"
    fi
  done
fi

if ! command -v xvfb-run >/dev/null; then
  echo "FAIL: xvfb-run is not installed"
  echo "0 passed, 1 failed"
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

SDL_AUDIODRIVER=dummy timeout 120 xvfb-run -a "$bin_dir/quoltvirn-text-check" "$bin_dir/../e2e-text.png" \
  >"$work/out" 2>"$work/err"
status=$?
cat "$work/out"

passed=$(grep -c '^PASS:' "$work/out")
failed=$(grep -c '^FAIL:' "$work/out")
if [[ $status -ne 0 && $failed -eq 0 ]]; then
  echo "FAIL: the text check ended with status $status"
  sed 's/^/  /' "$work/err"
  failed=$((failed + 1))
fi
if [[ $passed -eq 0 ]]; then
  echo "FAIL: no check ran"
  failed=$((failed + 1))
fi

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
