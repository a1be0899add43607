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
source "$(dirname "$0")/e2e_common.bash"
# The check starts the real program, which holds the single-instance lock:
# the setup's private network namespace keeps it apart from other copies.
e2e_setup "$0" "${1:-}" "quoltvirn-text-check" Xvfb

# xvfb-run's default screen, the one this check was written against.
start_xvfb 1280x1024

timeout 120 "$bin_dir/quoltvirn-text-check" "$bin_dir/../e2e-text.png" \
  >"$work/out" 2>"$work/err"
status=$?
cat "$work/out"

count_checks "$work/out"
if [[ $status -ne 0 && $failed -eq 0 ]]; then
  fail "the text check ended with status $status"
  sed 's/^/  /' "$work/err"
fi
if [[ $passed -eq 0 ]]; then
  fail "no check ran"
fi
finish
