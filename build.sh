#!/usr/bin/env bash
# Pocket Zelvo for Linux: set-up, build, sample translation and tests.
#   ./build.sh run    install what is missing, build, translate a sample text
#   ./build.sh test   install what is missing, build under sanitizers, run every test
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(cmake ninja-build g++ ccache pkg-config libgtest-dev libgmock-dev libbenchmark-dev
          libsqlite3-dev qt6-base-dev)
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

case "${1:-}" in
  run)
    install_missing
    configure build -DCMAKE_BUILD_TYPE=Release -DZELVO_TESTS=OFF -DZELVO_BENCH=ON
    cmake --build build -j "$JOBS"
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
    export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
    ctest --test-dir build-test --output-on-failure -j "$JOBS"
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
