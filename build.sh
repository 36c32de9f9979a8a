#!/usr/bin/env bash
# Pocket Zelvo for Linux: set-up, build, sample translation and tests.
#   ./build.sh run    install what is missing, build, translate a sample text
#   ./build.sh test   install what is missing, build under sanitizers, run every test,
#                     translate the sample with the optimised build, run the
#                     English-to-Spanish module's thread tests under ThreadSanitizer, then run each
#                     fuzz target briefly (a fixed number of runs)
#   ./build.sh fuzz [TARGET] [SECONDS]   run the fuzz targets (or one) longer by hand
set -euo pipefail
cd "$(dirname "$0")"

# apertium-eng-spa: the lexicon the dictionary build imports; lttoolbox-dev: its lt-print;
# wordnet-base: the English verb frames the verb letters are derived from; debian-handbook:
# its English and Spanish editions are the quality test's development corpus; wamerican,
# wbritish: the word lists the American and British spellings are paired from.
PACKAGES=(cmake ninja-build g++ ccache pkg-config libgtest-dev libgmock-dev libbenchmark-dev
          libsqlite3-dev qt6-base-dev clang libclang-rt-14-dev apertium-eng-spa lttoolbox-dev
          wordnet-base debian-handbook wamerican wbritish)
JOBS=$(nproc)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    if [ "$(id -u)" -ne 0 ]; then
      echo "error: packages missing and not root: ${missing[*]}" >&2
      exit 1
    fi
    DEBIAN_FRONTEND=noninteractive apt-get update -q
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
  fi
}

configure() {  # configure DIR ARGS...
  local dir=$1
  shift
  local werror=OFF
  [ -n "${CI:-}" ] && werror=ON
  cmake -S . -B "$dir" -G Ninja -DZELVO_WERROR=$werror "$@" >/dev/null
}

# The fuzz targets (fuzz/): clang with libFuzzer and the sanitizers, a tree of their own.
# Warnings are held to -Werror by the g++ trees; clang's extra ones do not stop the fuzzing.
build_fuzz() {
  configure build-fuzz -DZELVO_FUZZ=ON -DZELVO_TESTS=OFF -DZELVO_WERROR=OFF -DCMAKE_C_COMPILER=clang \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE= "-DCMAKE_C_FLAGS=-O1 -g" "-DCMAKE_CXX_FLAGS=-O1 -g"
  cmake --build build-fuzz -j "$JOBS" --target zelvo_fuzz
}

# The optimised tree BUILD: the engines and the platform layers first built to
# count what runs, then that build translates each direction's prose and
# quality sentences once, and BUILD's own build lays their code out by those
# counts (profile-guided, with link-time optimisation).
build_optimised() {  # build_optimised BUILD CMAKE-ARGS...
  local dir=$1
  shift
  local profile=$PWD/$dir-profile
  configure "$profile" -DCMAKE_BUILD_TYPE=Release -DZELVO_TESTS=OFF -DZELVO_BENCH=OFF -DZELVO_WERROR=OFF \
    -DZELVO_PROFILE=generate "-DZELVO_PROFILE_DIR=$profile/counts"
  cmake --build "$profile" -j "$JOBS" --target zelvo-translate zelvo_sample_device
  rm -rf "$profile/counts"
  tools/translate/profile_run.sh "$profile"
  configure "$dir" -DCMAKE_BUILD_TYPE=Release -DZELVO_PROFILE=use "-DZELVO_PROFILE_DIR=$profile/counts" "$@"
  cmake --build "$dir" -j "$JOBS"
}

# The thread tests under ThreadSanitizer: the English-to-Spanish module's:
# translators made, initialised and released on many threads at once (no race
# on the shared engine count), and translating the same text on many threads
# with the real dictionary (nothing a translation writes is shared).
run_thread_check() {
  configure build-tsan -DCMAKE_BUILD_TYPE=Debug -DZELVO_TSAN=ON -DZELVO_WERROR=OFF
  cmake --build build-tsan -j "$JOBS" --target es_module_test parallel_jobs_test se_translate_driver_module_test
  TSAN_OPTIONS=halt_on_error=1 build-tsan/tests/es_module_test --gtest_filter='*many_threads*'
  # A Spanish-to-English batch: its first stages on a second thread.
  TSAN_OPTIONS=halt_on_error=1 build-tsan/tests/se_translate_driver_module_test --gtest_filter='*Batch*'
  # The command line's translators, both directions, started while others translate;
  # and one translator handed all runs of a window at once (--jobs 1, and in this process).
  TSAN_OPTIONS=halt_on_error=1 build-tsan/tests/parallel_jobs_test \
    --gtest_filter='ParallelJobsTest.ManyTranslators*:ParallelJobsTest.BatchRuns*'
}

case "${1:-}" in
  run)
    install_missing
    build_optimised build -DZELVO_TESTS=OFF -DZELVO_BENCH=ON
    if [ -x build/bin/zelvo-translate ] && [ -x tools/translate/sample.sh ]; then
      tools/translate/sample.sh build
    else
      echo "Built. The translate road does not exist yet: nothing to translate."
    fi
    ;;
  test)
    install_missing
    configure build-test -DCMAKE_BUILD_TYPE=Debug -DZELVO_SANITIZE=ON
    cmake --build build-test -j "$JOBS"
    export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      LSAN_OPTIONS=suppressions=$PWD/testing/lsan_suppressions.txt
    ctest --test-dir build-test --output-on-failure -j "$JOBS"
    # The optimised build of ./build.sh run: it must translate its sample too.
    # Warnings are held to -Werror by the debug tree; the optimiser's
    # array-bounds guesses about inlined code do not stop it.
    build_optimised build -DZELVO_TESTS=OFF -DZELVO_BENCH=ON -DZELVO_WERROR=OFF
    tools/translate/sample.sh build
    run_thread_check
    build_fuzz
    fuzz/run_targets.sh build-fuzz runs 2000
    ;;
  fuzz)
    target=${2:-} seconds=${3:-600}
    [[ $target =~ ^[0-9]+$ ]] && seconds=$target target=
    install_missing
    build_fuzz
    fuzz/run_targets.sh build-fuzz seconds "$seconds" "$target"
    ;;
  *)
    echo "usage: $0 run|test|fuzz [TARGET] [SECONDS]" >&2
    exit 2
    ;;
esac
