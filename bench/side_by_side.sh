#!/bin/sh
# zelvo-translate against Apertium (Debian packages apertium and
# apertium-eng-spa) in both directions: es-en against apertium spa-eng on about
# 100,000 words of Spanish prose, en-es against apertium eng-spa on as many of
# English prose, each pair run in turn ROUNDS times; prints each one's words
# per second and the ratio per pair (min, median, max), with the default
# options and with --jobs 1, and the cores ours kept busy (its CPU seconds over
# its wall seconds): on a shared machine the scheduler gives each session its
# share of the cores, so a low figure there is the machine's, not the
# translator's.
#   bench/side_by_side.sh BUILD [ROUNDS]     (device: BUILD/device)
set -eu
build=${1:?usage: side_by_side.sh BUILD [ROUNDS]}
rounds=${2:-3}
here=$(cd "$(dirname "$0")" && pwd)
translate="$build/bin/zelvo-translate"
device="$build/device"
command -v apertium >/dev/null || { echo "apertium is not installed (apt-get install apertium apertium-eng-spa)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
seconds() { start=$(date +%s.%N); "$@" < "$work/text" > "$work/out" 2>/dev/null; end=$(date +%s.%N); echo "$end - $start" | bc -l; }
# The CPU seconds (user and system) of the waited-for children in the output
# of the shell's `times` (run in this shell, not in a subshell) in file $1.
children_cpu() { awk 'NR == 2 { split($1, u, "m"); split($2, s, "m"); print u[1] * 60 + u[2] + s[1] * 60 + s[2] }' "$1"; }
summary() { sort -g | awk '{v[NR]=$1} END {printf "min %.2f  median %.2f  max %.2f\n", v[1], v[int((NR+1)/2)], v[NR]}'; }
for pair in "es-en spa-eng spanish_english" "en-es eng-spa english_spanish"; do
  set -- $pair
  direction=$1 peer=$2 prose="$here/../data/$3/tests/prose.txt"
  : > "$work/text"
  while [ "$(wc -w < "$work/text")" -lt 100000 ]; do cat "$prose" >> "$work/text"; echo >> "$work/text"; done
  words=$(wc -w < "$work/text")
  echo "$direction: $words words; $rounds rounds; load: $(cut -d' ' -f1-3 /proc/loadavg)"
  for jobs in default 1; do
    opts=""
    [ "$jobs" = 1 ] && opts="--jobs 1"
    : > "$work/ratios"; : > "$work/ours"; : > "$work/peer"; : > "$work/cores"
    for r in $(seq "$rounds"); do
      times > "$work/times0"
      ours=$(seconds "$translate" --device "$device" --direction "$direction" $opts)
      times > "$work/times1"
      echo "($(children_cpu "$work/times1") - $(children_cpu "$work/times0")) / $ours" | bc -l >> "$work/cores"
      theirs=$(seconds apertium "$peer")
      echo "$words / $ours" | bc -l >> "$work/ours"
      echo "$words / $theirs" | bc -l >> "$work/peer"
      echo "$theirs / $ours" | bc -l >> "$work/ratios"
    done
    echo "$direction jobs $jobs: zelvo-translate words/s: $(summary < "$work/ours")"
    echo "$direction jobs $jobs: apertium $peer words/s: $(summary < "$work/peer")"
    echo "$direction jobs $jobs: ratio (ours / peer):       $(summary < "$work/ratios")"
    echo "$direction jobs $jobs: zelvo-translate cores busy: $(summary < "$work/cores")"
  done
done
