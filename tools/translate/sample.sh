#!/usr/bin/env bash
# Translates a short sample in each direction through the device root of a
# build tree:
#   tools/translate/sample.sh [BUILD-DIR]
set -euo pipefail
build=${1:-build}
printf 'Hola.\nLa casa es grande.\n' |
  "$build/bin/zelvo-translate" --device "$build/device" --direction es-en
printf 'The cat sat on the mat.\n' |
  "$build/bin/zelvo-translate" --device "$build/device" --direction en-es
