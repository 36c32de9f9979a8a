#!/bin/sh
# Fails when a stage folder of the engine includes a header of a later stage
# that the allowlist does not name, and when the allowlist names an include
# that is gone (take its line out: the list only shrinks). A stage's tests/
# are not scanned: they are not shipped, and a test includes the header of
# the later rule it calls or stands in for.
# usage: check_ladder.sh ENGINE_DIR ALLOWLIST STAGE...   (stages in driver order)
# Allowlist lines: "FILE INCLUDED", FILE relative to ENGINE_DIR, INCLUDED as
# written in the #include; '#' starts a comment.
dir=$1
allowed=$2
shift 2
found=$(mktemp)
listed=$(mktemp)
trap 'rm -f "$found" "$listed"' EXIT
later="$*"
for stage in "$@"; do
  later=${later#"$stage"}
  later=${later# }
  for next in $later; do
    (cd "$dir" && grep -rHo --exclude-dir=tests "^[[:space:]]*#[[:space:]]*include \"engine/spanish_english/$next/[^\"]*\"" "$stage" 2>/dev/null) |
      sed 's/:[[:space:]]*#[[:space:]]*include "/ /; s/"$//' >>"$found"
  done
done
sort -u -o "$found" "$found"
sed 's/#.*//; s/[[:space:]]*$//; /^$/d' "$allowed" | sort -u >"$listed"
status=0
new=$(comm -23 "$found" "$listed")
if [ -n "$new" ]; then
  echo "Includes of a later stage (move the service down, or hand the call in through a hook):"
  echo "$new"
  status=1
fi
gone=$(comm -13 "$found" "$listed")
if [ -n "$gone" ]; then
  echo "Listed in $allowed but gone (take these lines out):"
  echo "$gone"
  status=1
fi
exit $status
