#!/bin/sh
# Fails when a weak default of a stage's stand-ins file has a real rule of the
# same name but another signature: the real one would never replace it.
# usage: check_stand_ins.sh ARCHIVE...
symbols=$(mktemp) found=$(mktemp)
trap 'rm -f "$symbols" "$found"' EXIT
for archive in "$@"; do
  nm -A -C --defined-only "$archive" 2>/dev/null
done | awk '{ where = $1; kind = $2; $1 = ""; $2 = ""; sub(/^ +/, "")
             if (kind == "T" || (kind == "W" && where ~ /stand_ins/)) print kind "\t" $0 }' |
  grep -P '\ten_es::[A-Za-z_0-9]+\(' | sort -u >"$symbols"
grep -P '^W\t' "$symbols" | cut -f2 | while IFS= read -r signature; do
  grep -qxF "T	$signature" "$symbols" && continue
  others=$(grep -P '^T\t' "$symbols" | cut -f2 | grep -F "${signature%%(*}(")
  [ -n "$others" ] || continue
  echo "weak default $signature"
  echo "$others" | sed 's/^/  real rule with another signature: /'
done >"$found"
cat "$found"
[ ! -s "$found" ]
