#!/usr/bin/env bash
# The real game where there is no display: without DISPLAY, and with a DISPLAY
# that names no X server, SDL would fall back to drawing off screen, where no
# one sees the game. The game must end at once with status 1 and say why on
# standard error, and leave nothing behind that stops the next start. Asked
# for by name (SDL_VIDEODRIVER), the off-screen driver is taken and the game
# runs until told to end.
#
# Usage: tests/e2e/no_display_e2e.sh BUILD_BIN_DIR
set -u
source "$(dirname "$0")/e2e_common.bash"
e2e_setup "$0" "${1:-}" "quoltvirn-360x480"

game="$bin_dir/quoltvirn-360x480"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
expected="エラー発生: oxDraw::Screen : 表画面が生成できません"

# A display number with no server behind it (the private network namespace
# hides abstract sockets; a socket file would show).
no_server=""
for n in $(seq 700 799); do
  if [[ ! -e "/tmp/.X11-unix/X$n" ]]; then
    no_server=":$n"
    break
  fi
done

for case in "no DISPLAY" "DISPLAY=$no_server, where no server listens"; do
  started=$(now_ms)
  if [[ "$case" == "no DISPLAY" ]]; then
    env -u DISPLAY "$game" >"$work/out" 2>"$work/err" &
  else
    DISPLAY=$no_server "$game" >"$work/out" 2>"$work/err" &
  fi
  pid=$!
  game_pids+=($pid)
  if wait_exit "$pid" 10; then
    elapsed=$(($(now_ms) - started))
    if [[ $exit_status -eq 1 ]] && grep -qxF "$expected" "$work/err"; then
      pass "$case: status 1 and the reason on standard error, in $elapsed ms"
    else
      fail "$case: status 1 and the reason on standard error (status $exit_status, in $elapsed ms)"
      sed 's/^/  /' "$work/err"
    fi
    # Start-up alone takes a few hundred milliseconds; a machine busy with
    # other work may stretch it, so the bound is generous.
    if ((elapsed <= 3000)); then
      pass "$case: ends within 3 s"
    else
      fail "$case: ends within 3 s (took $elapsed ms)"
    fi
  else
    fail "$case: the game ends by itself within 10 s"
  fi
done

# Named by the user, the off-screen driver is what they want: the game runs
# (so no earlier run left its single-instance lock behind) until a
# termination signal ends it.
env -u DISPLAY SDL_VIDEODRIVER=offscreen "$game" >"$work/out" 2>"$work/err" &
pid=$!
game_pids+=($pid)
sleep 2
if kill -0 "$pid" 2>/dev/null && ! grep -q "$box_caption" "$work/err"; then
  pass "SDL_VIDEODRIVER=offscreen: the game runs without a box"
  kill -TERM "$pid"
  if wait_exit "$pid" 10 && [[ $exit_status -eq 0 ]]; then
    pass "SDL_VIDEODRIVER=offscreen: a termination signal ends it with status 0"
  else
    fail "SDL_VIDEODRIVER=offscreen: a termination signal ends it with status 0 (${exit_status:-still running})"
  fi
else
  fail "SDL_VIDEODRIVER=offscreen: the game runs without a box"
  sed 's/^/  /' "$work/err"
fi
finish
