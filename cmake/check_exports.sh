#!/bin/sh
# Fails unless the engine module exports exactly its four entry points.
# usage: check_exports.sh MODULE
expected="DllCanUnloadNow DllGetClassObject DllRegisterServer DllUnregisterServer"
actual=$(nm -D --defined-only "$1" | awk '$2 ~ /^[TWDBRV]$/ {print $3}' | grep -v '^_\(init\|fini\|edata\|end\|_bss_start\)$' | sort | tr '\n' ' ')
actual=${actual% }
if [ "$actual" != "$expected" ]; then
  echo "exports of $1: $actual"
  echo "expected:     $expected"
  exit 1
fi
