#!/bin/sh
# Lists the calls of the Spanish-to-English stage libraries that go up the
# ladder: symbols a stage library leaves undefined that a later stage library
# defines (and that neither the stage itself nor an earlier one defines).
# usage: upward_calls.sh [-v|-q] BUILD_DIR
#        upward_calls.sh [-v|-q] CORE.a LEXICAL.a AUTOMATA.a CLAUSE.a VALENCY.a TRANSFER.a SYNTHESIS.a
#   prints "FROM->TO symbol" per call (with -v also the calling objects),
#   then the count per group and the total; -q prints nothing when there is
#   none. Exit status 1 when any is left.
verbose=
quiet=
case "$1" in
  -v) verbose=-v; shift ;;
  -q) quiet=1; shift ;;
esac
stages="core lexical automata clause valency transfer synthesis"
if [ $# -eq 1 ]; then
  build=${1:?}
  lib() { echo "$build/lib/libzelvo_se_$1.a"; }
elif [ $# -eq 7 ]; then
  libs="$*"
  lib() {
    i=0
    for s in $stages; do
      i=$((i + 1))
      [ "$s" = "$1" ] && { echo "$libs" | cut -d' ' -f$i; return; }
    done
  }
else
  echo "usage: upward_calls.sh [-v] BUILD_DIR | [-v] the seven stage libraries in ladder order" >&2
  exit 2
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for s in $stages; do
  a=$(lib "$s")
  [ -f "$a" ] || { echo "missing $a (build the stage libraries first)" >&2; exit 2; }
  # Any definition, weak or strong: an inline function emitted here is not a call up.
  nm --defined-only "$a" 2>/dev/null | awk 'NF==3 {print $3}' | sort -u >"$tmp/$s.any"
  # Strong definitions: the owner of a function or object.
  nm --defined-only "$a" 2>/dev/null | awk 'NF==3 && $2 ~ /^[TDBR]$/ {print $3}' | sort -u >"$tmp/$s.own"
  nm -A --undefined-only "$a" 2>/dev/null | awk '{print $NF "\t" $1}' | sed 's/:[^:]*$//' |
    sort -u >"$tmp/$s.refs"
done
: >"$tmp/below"
: >"$tmp/all"
for s in $stages; do
  sort -u "$tmp/below" "$tmp/$s.any" -o "$tmp/below"
  cut -f1 "$tmp/$s.refs" | sort -u | comm -23 - "$tmp/below" >"$tmp/$s.up"
  later=0
  for t in $stages; do
    [ "$t" = "$s" ] && { later=1; continue; }
    [ $later = 1 ] || continue
    comm -12 "$tmp/$s.up" "$tmp/$t.own" >"$tmp/hit"
    comm -23 "$tmp/$s.up" "$tmp/hit" >"$tmp/rest" && mv "$tmp/rest" "$tmp/$s.up"
    while read -r sym; do
      name=$(echo "$sym" | c++filt)
      if [ "$verbose" = "-v" ]; then
        objs=$(awk -F'\t' -v s="$sym" '$1 == s {sub(/.*:/, "", $2); print $2}' "$tmp/$s.refs" | tr '\n' ' ')
        echo "$s->$t $name   [$objs]"
      else
        echo "$s->$t $name"
      fi
      echo "$s->$t" >>"$tmp/all"
    done <"$tmp/hit"
  done
done
total=$(wc -l <"$tmp/all")
[ -n "$quiet" ] && [ "$total" -eq 0 ] && exit 0
echo "--"
sort "$tmp/all" | uniq -c | awk '{printf "%s %d\n", $2, $1}'
echo "total $total"
[ "$total" -eq 0 ]
