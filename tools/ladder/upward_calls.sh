#!/bin/sh
# Lists the calls of an engine's stage libraries that go up the ladder:
# symbols a stage library leaves undefined that a later stage library defines
# (and that neither the stage itself nor an earlier one defines).
# usage: upward_calls.sh [-v|-q|-s] [-r|-m MAX] [-e se|es] BUILD_DIR
#        upward_calls.sh [-v|-q|-s] [-r|-m MAX] STAGE.a...
#   BUILD_DIR: the engine's stage libraries under BUILD_DIR/lib, the
#   Spanish-to-English ones (se) unless -e es; or the stage libraries in
#   ladder order, each stage named by its library (libzelvo_es_clause.a:
#   clause).
#   Prints "FROM->TO symbol" per call (with -v also the calling objects),
#   then the count per group and the total; -s prints only the counts, -q
#   nothing when there is none. Exit status 1 when more than MAX (default 0)
#   are left; with -r (report only) always 0.
verbose=
quiet=
summary=
max=0
report=
engine=se
while [ $# -gt 0 ]; do
  case "$1" in
    -v) verbose=-v; shift ;;
    -q) quiet=1; shift ;;
    -s) summary=1; shift ;;
    -m) max=${2:?}; shift 2 ;;
    -r) report=1; shift ;;
    -e) engine=${2:?}; shift 2 ;;
    *) break ;;
  esac
done
case "$engine" in
  se) stages="core lexical automata clause valency transfer synthesis" ;;
  es) stages="core lexical constructions groups clause synthesis" ;;
  *) echo "unknown engine $engine (se or es)" >&2; exit 2 ;;
esac
if [ $# -eq 1 ] && [ -d "$1" ]; then
  build=$1
  lib() { echo "$build/lib/libzelvo_${engine}_$1.a"; }
elif [ $# -ge 2 ]; then
  libs="$*"
  stages=
  for a in "$@"; do
    stages="$stages $(basename "$a" .a | sed 's/^libzelvo_[a-z]*_//')"
  done
  lib() {
    i=0
    for s in $stages; do
      i=$((i + 1))
      [ "$s" = "$1" ] && { echo "$libs" | cut -d' ' -f$i; return; }
    done
  }
else
  echo "usage: upward_calls.sh [-v|-q|-s] [-r|-m MAX] [-e se|es] BUILD_DIR | ... the stage libraries in ladder order" >&2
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
      if [ -z "$summary" ]; then
        name=$(echo "$sym" | c++filt)
        if [ "$verbose" = "-v" ]; then
          objs=$(awk -F'\t' -v s="$sym" '$1 == s {sub(/.*:/, "", $2); print $2}' "$tmp/$s.refs" | tr '\n' ' ')
          echo "$s->$t $name   [$objs]"
        else
          echo "$s->$t $name"
        fi
      fi
      echo "$s->$t" >>"$tmp/all"
    done <"$tmp/hit"
  done
done
total=$(wc -l <"$tmp/all")
[ -n "$quiet" ] && [ "$total" -eq 0 ] && exit 0
[ -z "$summary" ] && echo "--"
sort "$tmp/all" | uniq -c | awk '{printf "%s %d\n", $2, $1}'
echo "total $total"
[ -n "$report" ] && exit 0
if [ "$total" -gt "$max" ]; then
  [ "$max" -gt 0 ] && echo "more than the $max calls up still allowed"
  exit 1
fi
exit 0
