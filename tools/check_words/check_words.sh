#!/usr/bin/env bash
# Fails when the game's code, tests, tools or docs, or a file's name, point at
# a document outside the game instead of stating the game's own facts.
# Usage: check_words.sh [ROOT] (default: the repo). At the top of a git work
# tree it reads the tracked files; anywhere else every file under ROOT but the
# build folders. With ROOT "-" it reads standard input
# instead (a commit message: git log --format=%B main.. | check_words.sh -).
# Stored replay outputs (tests/replays/*.expected) are left out.
set -uo pipefail

# One letter of each word is in brackets, so that this file does not hold the
# words it refuses.
any_case=(
  'desi[g]n'
  'member [t]able'
  'worked ?[e]xample'
  'worked ?[c]ases?\b'
  'transcr[i]'
  'spe[c]ification'
  '\bspe[c]\b'
  'overvie[w]\.md'
  'piec[e]-[0-9]'
  'asset-si[z]es'
)
exact_case=(
  "\bPar[t]'s\b"
  "\bPar[t]s'"
  '\bthe Par[t]s\b'
  '\bPar[t] [0-9]'
)

patterns() {
  local p
  for p in "$@"; do printf -- '-e\0%s\0' "$p"; done
}
mapfile -d '' any_case_args < <(patterns "${any_case[@]}")
mapfile -d '' exact_case_args < <(patterns "${exact_case[@]}")

if [ "${1:-}" = "-" ]; then
  text=$(cat)
  hits=$( (grep -n -i -E "${any_case_args[@]}" <<<"$text"; grep -n -E "${exact_case_args[@]}" <<<"$text") | sort -n -u)
  if [ -n "$hits" ]; then
    echo "words: the text points at a document outside the game:"
    echo "$hits" | sed 's/^/    /'
    exit 1
  fi
  exit 0
fi

root="${1:-$(dirname "$0")/../..}"
cd "$root" || exit 2

files() {
  if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$(pwd -P)" ]; then
    git ls-files -z
  else
    find . \( -name '.git' -o -path './build*' -o -path './.cache' \) -prune -o -type f -print0 |
      sed -z 's|^\./||'
  fi | grep -z -v -E '^tests/replays/[^/]*\.expected$' | sort -z -u
}

failed=0
names=$(files | grep -z -i -E "${any_case_args[@]}" | tr '\0' '\n')
if [ -n "$names" ]; then
  echo "words: file names that point at a document outside the game:"
  echo "$names" | sed 's/^/    /'
  failed=1
fi

hits=$( (files | xargs -0 -r grep -s -I -n -H -i -E "${any_case_args[@]}" --
         files | xargs -0 -r grep -s -I -n -H -E "${exact_case_args[@]}" --) | sort -u)
if [ -n "$hits" ]; then
  echo "words: text that points at a document outside the game; state the game's own facts:"
  echo "$hits" | sed 's/^/    /'
  failed=1
fi

exit "$failed"
