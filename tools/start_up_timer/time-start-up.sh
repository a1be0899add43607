#!/usr/bin/env bash
# Exec to the first presented title frame of the real game, layout by layout,
# against the bare program of the same layout (tools/bare_window: SDL alone,
# the same window or full screen and renderer, one frame), the two run in
# turn, under one private Xvfb and in a private network namespace (the
# single-instance lock is an abstract socket, so a copy someone else runs
# cannot turn ours away). Prints every run, the medians, and the game's
# ratio to the bare program. The window layouts aim at 1.3 at most.
#
#   tools/start_up_timer/time-start-up.sh BUILD/bin [ROUNDS] [LAYOUT...]
#
# ROUNDS defaults to 11 (7 at least for a figure worth quoting); the layouts
# to all four, the windows first.
set -uo pipefail
bin_dir=$(cd "${1:?usage: time-start-up.sh BUILD/bin [ROUNDS] [LAYOUT...]}" && pwd)
rounds=${2:-11}
shift $(($# < 2 ? $# : 2))
layouts=("$@")
[[ ${#layouts[@]} -gt 0 ]] || layouts=(360x480 360x600 640x480 800x600)

if [[ -z "${QUOLTVIRN_TIMER_ISOLATED:-}" ]]; then
  export QUOLTVIRN_TIMER_ISOLATED=1
  for how in "unshare --net" "unshare --map-root-user --net"; do
    if $how true 2>/dev/null; then
      exec $how bash "$0" "$bin_dir" "$rounds" "${layouts[@]}"
    fi
  done
  echo "time-start-up: no private network namespace; another running copy would stop the runs" >&2
fi

for display in $(seq 140 199); do
  [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]] || break
done
# -noreset: otherwise the server starts over as each run's program leaves,
# and the next run, connecting meanwhile, may be turned away or kept waiting.
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null' EXIT
for _ in $(seq 100); do
  [[ -e /tmp/.X11-unix/X$display ]] && break
  sleep 0.05
done
export DISPLAY=":$display"

echo "load: $(uptime)"
status=0
for layout in "${layouts[@]}"; do
  echo "== $layout: $rounds rounds, the game and the bare program in turn"
  "$bin_dir/quoltvirn-start-up-timer" -n "$rounds" "$bin_dir/quoltvirn-$layout" "$bin_dir/quoltvirn-bare-$layout" ||
    status=1
done
echo "load: $(uptime)"
exit $status
