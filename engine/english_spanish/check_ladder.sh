#!/bin/sh
# Fails when a stage folder of the engine includes a header of a later stage.
# A stage's tests/ are not scanned: they are not shipped, and a test includes
# the header of the later rule it calls or stands in for.
# usage: check_ladder.sh ENGINE_DIR STAGE...   (stages in driver order)
dir=$1
shift
status=0
later="$*"
for stage in "$@"; do
  later=${later#"$stage"}
  later=${later# }
  for next in $later; do
    hits=$(grep -rn --exclude-dir=tests "#include \"engine/english_spanish/$next/" "$dir/$stage" 2>/dev/null)
    if [ -n "$hits" ]; then
      echo "$stage includes the later stage $next:"
      echo "$hits"
      status=1
    fi
  done
done
exit $status
