#!/usr/bin/env bash
# Fails when a source names a header (or a state list) against the layers:
# game -> projectiles -> engine -> platform interface <- backends. Only the
# SDL backend includes SDL. Usage: check_layers.sh [ROOT] (default: the repo).
set -uo pipefail
root="${1:-$(dirname "$0")/../..}"
cd "$root" || exit 2

failed=0
# forbid FOLDER PATTERN WHY: no file under FOLDER may name a path matching
# PATTERN in a string (an #include or a STATE_LIST).
forbid() {
  local folder="$1" pattern="$2" why="$3"
  [ -d "$folder" ] || return 0
  local hits
  hits=$(grep -rnE --include='*.h' --include='*.cpp' --include='*.inc' "$pattern" "$folder")
  if [ -n "$hits" ]; then
    echo "layers: $why:"
    echo "$hits" | sed 's/^/    /'
    failed=1
  fi
}

upper='"(game|projectiles|tools|tests|bench|fuzz)/'
forbid engine "$upper" "engine/ names a file of a layer above it"
forbid projectiles '"(game|tools|tests|bench|fuzz)/' "projectiles/ names a file of the game or of the tools"
forbid game '"(tools|tests|bench|fuzz)/' "game/ names a file of the tools or tests"
for layer in engine projectiles game; do
  forbid "$layer" '"platform/(sdl|headless)/' "$layer/ names a backend instead of the platform interface"
  forbid "$layer" '#include *<SDL' "$layer/ includes SDL"
done
forbid platform '"(engine|game|projectiles|tools|tests)/' "platform/ names a file of a layer above it"
forbid platform/headless '#include *<SDL' "the headless backend includes SDL"
forbid platform/common '#include *<SDL' "platform/common includes SDL"
for header in platform/*.h; do
  [ -e "$header" ] || continue
  forbid "$header" '#include *<SDL' "the platform interface includes SDL"
done

exit "$failed"
