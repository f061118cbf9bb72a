#!/usr/bin/env bash
# Builds the native tree (portable core, unit tests, benchmarks) and the Windows
# tree (TAPWRT.EXE, TPWHOOK.DLL, tools, test programs). Usage: build.sh [native|win|fuzz|tsan|all]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
what=${1:-all}
jobs=$(nproc)

gen=()
command -v ninja >/dev/null && gen=(-G Ninja)
# A compiler cache, when the machine has one, makes a rebuild of the same sources nearly free.
command -v ccache >/dev/null && gen+=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

build_native() {
  cmake -S "$root" -B "$root/build/native" "${gen[@]}" -DCMAKE_BUILD_TYPE=Debug \
    -DTPW_WIN_BUILD_DIR="$root/build/win" -DTPW_FUZZ_BUILD_DIR="$root/build/fuzz" \
    -DTPW_TSAN_BUILD_DIR="$root/build/tsan" >/dev/null
  cmake --build "$root/build/native" -j "$jobs"
}

build_win() {
  cmake -S "$root" -B "$root/build/win" "${gen[@]}" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" >/dev/null
  cmake --build "$root/build/win" -j "$jobs"
}

# Only the tests of code shared between threads, under ThreadSanitizer.
build_tsan() {
  cmake -S "$root" -B "$root/build/tsan" "${gen[@]}" -DCMAKE_BUILD_TYPE=Debug \
    -DTPW_SANITIZE=OFF -DTPW_TSAN=ON -DTPW_BENCH=OFF >/dev/null
  cmake --build "$root/build/tsan" -j "$jobs" --target tpw_hook_tests
}

build_fuzz() {
  CC=clang CXX=clang++ cmake -S "$root" -B "$root/build/fuzz" "${gen[@]}" -DCMAKE_BUILD_TYPE=Debug \
    -DTPW_FUZZ=ON -DTPW_BENCH=OFF >/dev/null
  cmake --build "$root/build/fuzz" -j "$jobs"
}

case $what in
  native) build_native ;;
  win) build_win ;;
  fuzz) build_fuzz ;;
  tsan) build_tsan ;;
  all) build_win; build_native; build_fuzz; build_tsan ;;
  *) echo "usage: $0 [native|win|fuzz|tsan|all]" >&2; exit 2 ;;
esac
