#!/bin/sh
# Fails when a rule defined in a stage library is missing from the module:
# every stage goes into the module whole.
# usage: check_whole_stages.sh MODULE ARCHIVE...
module=$1
shift
in_module=$(mktemp) missing=$(mktemp)
trap 'rm -f "$in_module" "$missing"' EXIT
nm "$module" | awk 'NF == 3 { print $3 }' | sort -u >"$in_module"
for archive in "$@"; do
  nm --defined-only "$archive" 2>/dev/null | awk '$2 == "T" { print $3 }'
done | sort -u | comm -23 - "$in_module" >"$missing"
if [ -s "$missing" ]; then
  echo "rules of the stage libraries missing from $module:"
  c++filt <"$missing" | head -20
  exit 1
fi
