#!/usr/bin/env bash
# Runs the fuzz targets of a fuzz build tree, up to $FUZZ_JOBS (default: the
# number of processors) at a time.
#   fuzz/run_targets.sh BUILD runs N [TARGET]      each target for N runs (the CI check)
#   fuzz/run_targets.sh BUILD seconds S [TARGET]   each target for S seconds
# Every target starts from its seeds (BUILD/fuzz/seeds/NAME and fuzz/corpus/NAME).
# A timed run keeps what it finds in BUILD/fuzz/work/NAME for the next one; a
# counted run starts afresh each time, so that it does the same work. A crash,
# a leak, a sanitizer report or a failed check makes the status 1; the input is
# left as BUILD/fuzz/crashes/NAME-crash-* (add it to fuzz/corpus/NAME once its
# fault is fixed) and the log as BUILD/fuzz/NAME.log.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1 mode=$2 amount=$3 only=${4:-}
bin=$build/fuzz/bin
if [ ! -d "$bin" ]; then
  echo "error: no fuzz targets in $bin (build with ZELVO_FUZZ=ON)" >&2
  exit 1
fi
case "$mode" in
  runs) limit=(-runs="$amount" -seed=1) work_root=$build/fuzz/ci-work ;;
  seconds) limit=(-max_total_time="$amount") work_root=$build/fuzz/work ;;
  *) echo "usage: $0 BUILD runs|seconds N [TARGET]" >&2; exit 2 ;;
esac
jobs=${FUZZ_JOBS:-$(nproc)}

mkdir -p "$build/fuzz/crashes"
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# Runs one target; its one-line result goes to BUILD/fuzz/NAME.result.
run_one() {
  local name=$1 target=$bin/$1 work=$work_root/$1 log=$build/fuzz/$1.log start=$SECONDS
  [ "$mode" = runs ] && rm -rf "$work"
  mkdir -p "$work"
  local options=(-timeout=30 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/fuzz/crashes/$name-")
  [ -f "fuzz/dict/$name.dict" ] && options+=(-dict="fuzz/dict/$name.dict")
  local corpora=("$work" "$build/fuzz/seeds/$name")
  [ -d "fuzz/corpus/$name" ] && corpora+=("fuzz/corpus/$name")
  if "$target" "${limit[@]}" "${options[@]}" "${corpora[@]}" >"$log" 2>&1; then
    local execs cov
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 || true)
    echo "fuzz $name: ok, ${execs:-?} runs, ${cov:-cov: ?}, $((SECONDS - start)) s" >"$build/fuzz/$name.result"
  else
    { echo "fuzz $name: FAILED (log: $log)"
      grep -m1 -E 'ERROR: |fuzz check failed|runtime error' "$log" || tail -5 "$log"; } >"$build/fuzz/$name.result"
    return 1
  fi
}

names=()
for target in "$bin"/*; do
  name=$(basename "$target")
  [ -n "$only" ] && [ "$name" != "$only" ] && continue
  names+=("$name")
  rm -f "$build/fuzz/$name.result"
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  run_one "$name" &
done
wait || true
if [ ${#names[@]} -eq 0 ]; then
  echo "error: no fuzz target ${only:-at all} in $bin" >&2
  exit 1
fi

failed=()
for name in "${names[@]}"; do
  cat "$build/fuzz/$name.result" 2>/dev/null || echo "fuzz $name: no result"
  grep -q "^fuzz $name: ok" "$build/fuzz/$name.result" 2>/dev/null || failed+=("$name")
done
echo "fuzz: $(( ${#names[@]} - ${#failed[@]} )) passed, ${#failed[@]} failed"
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz targets failed: ${failed[*]}" >&2
  exit 1
fi
