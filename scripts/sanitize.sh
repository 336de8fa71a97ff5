#!/usr/bin/env bash
# Builds the tree with AddressSanitizer and UndefinedBehaviorSanitizer (clang, -O1) into build-asan/
# and runs its whole test suite there, found as the normal suite finds it (every area of tests/ but
# the window tests, which that build leaves out with the benchmarks, and the checks labelled
# "sources", which run no program of ours and so find nothing new here); through the tool tests that
# is every module scenario in the headless app, itself sanitized. The first report stops its program,
# which fails its test and the pass; the pass ends with the failing tests' names and their reports.
#
#   bash scripts/sanitize.sh [ctest arguments, e.g. -R WholeLab]     JOBS=N sets the parallelism
set -euo pipefail
jobs="${JOBS:-$(nproc)}"
cd "$(dirname "$0")/.."
linker=()
if command -v ld.lld >/dev/null; then
  linker=(-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -DCMAKE_SHARED_LINKER_FLAGS=-fuse-ld=lld)
fi
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
CC=clang CXX=clang++ cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
  -DQUILLET_SANITIZE=ON "${linker[@]}" "${launcher[@]}" >/dev/null
start=$SECONDS
if ! cmake --build build-asan -j"$jobs" >build-asan/build.log 2>&1; then
  grep -E "error|FAILED" build-asan/build.log | head -40
  echo "sanitize: the build failed (full log: build-asan/build.log)"
  exit 1
fi
built=$((SECONDS - start))

# Leaks are reported too, with the third-party ones that outlive a run listed in lsan.supp (each
# with its reason); the project's own singletons are reachable from statics and never reported.
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=0:detect_leaks=1:detect_stack_use_after_return=1:strict_init_order=1:check_initialization_order=1:print_summary=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:print_summary=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
start=$SECONDS
status=0
ctest --test-dir build-asan --output-on-failure -j"$jobs" --timeout 900 -LE '^sources$' "$@" \
  >build-asan/sanitize.log 2>&1 || status=$?
ran=$((SECONDS - start))
grep -E "tests passed|tests failed" build-asan/sanitize.log | tail -1 || true
if [ "$status" -ne 0 ]; then
  grep -E "^\s+[0-9]+ - .*\((Failed|Timeout|SEGFAULT|Subprocess aborted|Exception)" build-asan/sanitize.log || true
  grep -E -A30 "ERROR: (Address|Leak)Sanitizer|runtime error:" build-asan/sanitize.log | head -200 || true
  echo "sanitize: FAILED (full log: build-asan/sanitize.log)"
fi
echo "sanitize: built in ${built} s, ran in ${ran} s"
exit "$status"
