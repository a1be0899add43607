#!/usr/bin/env bash
# The word check on a small tree written under DIR: it must name exactly the
# files that hold a refused word or a refused file name, pass the same tree
# once they are gone, and judge a commit message the same way.
# Usage: words_fixture_test.sh DIR
set -uo pipefail
check="$(cd "$(dirname "$0")" && pwd)/check_words.sh"
dir="${1:?usage: words_fixture_test.sh DIR}"
rm -rf "$dir" && mkdir -p "$dir" && cd "$dir" || exit 2

# Each refused word is written in two pieces, so that this file does not hold it.
plant() { mkdir -p "$(dirname "$1")" && printf '%s\n' "$2" >"$1"; }
plant game/a.cpp "// in the order of the family's mem""ber table"
plant game/b.inc "// The counts the des""ign gives"
plant tests/c_test.cpp "// The wor""ked example: the left fan"
plant tests/h_test.cpp "TEST_F(ShotTest, HeadingOnTheWor""kedCases) {"
plant projectiles/d.cpp "// a slip of transc""ription"
plant docs/e.md "The Par""t's figures"
plant docs/f.md "as Par""t 2.112 lists"
plant HACKING.md "Read the sp""ec first"
plant tools/g.sh "cat /work/shared/sp""ec/piec""e-01.md"
plant docs/notes/over""view.md "A file whose name is refused."
plant tests/replays/title-360x480.expected "stored outputs are not read: the des""ign"
plant game/clean.cpp "// in the order of the family's table of kinds; a par""t's first frames"
refused="HACKING.md docs/e.md docs/f.md docs/notes/over""view.md game/a.cpp game/b.inc projectiles/d.cpp tests/c_test.cpp tests/h_test.cpp tools/g.sh"

failed=0
out=$(bash "$check" "$dir")
status=$?
named=$(sed -n 's/^    \([^:]*\).*/\1/p' <<<"$out" | sort -u | tr '\n' ' ')
if [ "$status" -ne 1 ] || [ "$named" != "$refused " ]; then
  echo "fixture: the check gave status $status and named: $named"
  echo "         expected status 1 and: $refused"
  echo "$out"
  failed=1
fi

rm -f $refused
if ! bash "$check" "$dir"; then
  echo "fixture: the check refused a tree with none of the words"
  failed=1
fi

if printf 'Reword the des''ign order\n' | bash "$check" - >/dev/null; then
  echo "fixture: the check passed a commit message with a refused word"
  failed=1
fi
if ! printf 'Each stage frame calls its kinds in the order of its table\n' | bash "$check" -; then
  echo "fixture: the check refused a commit message with none of the words"
  failed=1
fi

cd / && rm -rf "$dir"
exit "$failed"
