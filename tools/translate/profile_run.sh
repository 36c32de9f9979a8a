#!/usr/bin/env bash
# The run a profile-counting build tree is optimised by: each direction
# translates its prose and the source side of its quality sentences once, on
# one translator.
#   tools/translate/profile_run.sh BUILD-DIR
set -euo pipefail
build=${1:?usage: profile_run.sh BUILD-DIR}
data=$(cd "$(dirname "$0")/../../data" && pwd)
for pair in "es-en spanish_english" "en-es english_spanish"; do
  set -- $pair
  { cat "$data/$2/tests/prose.txt"; grep -v '^#' "$data/$2/tests/quality_sentences.txt" | cut -f1; } |
    "$build/bin/zelvo-translate" --device "$build/device" --direction "$1" --jobs 1 > /dev/null
done
