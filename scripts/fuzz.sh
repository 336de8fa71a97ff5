#!/usr/bin/env bash
# Builds the fuzz targets with clang (AddressSanitizer, UndefinedBehaviorSanitizer, libFuzzer) and runs
# each for SECONDS (default 60), seeded from fuzz/corpus/<target>/. Prints executions per target.
# A crash, leak or sanitizer report stops with the target's name and a non-zero exit.
set -euo pipefail
cd "$(dirname "$0")/.."
# With --ci: a fixed seed and a fixed number of runs per target, so the pass is the same every time
# and fails only on a regression.
seconds="${1:-60}"
limit=(-max_total_time="$seconds")
ran="in ${seconds} s"
if [ "$seconds" = "--ci" ]; then
  limit=(-seed=1 -runs=20000)
  ran="(seed 1)"
fi
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" -DQUILLET_FUZZ=ON >/dev/null
if ! cmake --build build-fuzz -j"$(nproc)" --target fuzz >build-fuzz/build.log 2>&1; then
  grep -E "error|FAILED" build-fuzz/build.log | head -40
  echo "fuzz: the targets did not build (full log: build-fuzz/build.log; free disk: $(df -h --output=avail . | tail -1))"
  exit 1
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0
for bin in build-fuzz/fuzz/*_fuzz; do
  name="$(basename "$bin" _fuzz)"
  corpus="$work/$name"
  mkdir -p "$corpus"
  if [ -d "fuzz/corpus/$name" ]; then cp -r "fuzz/corpus/$name/." "$corpus/"; fi
  # Mesh files are binary: their seeds are written by the scene library here, not kept in the tree.
  if [ "$name" = "mesh_file" ]; then python3 tools/scenes/meshes.py --seeds "$corpus"; fi
  log="$work/$name.log"
  if "$bin" "${limit[@]}" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
       -artifact_prefix="$work/$name-" "$corpus" >"$log" 2>&1; then
    # libFuzzer's closing "Done N runs" line; the progress lines' "#N" can also stand in a dictionary
    # entry it prints after them.
    execs="$(grep -oE '^Done [0-9]+ runs' "$log" | grep -oE '[0-9]+' | tail -1 || true)"
    [ -n "$execs" ] || execs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)"
    [ -n "$execs" ] || execs="$(grep -oE '^#[0-9]+' "$log" | tail -1 | tr -d '#')"
    echo "fuzz $name: ${execs:-?} executions ${ran}, no findings"
  else
    echo "fuzz $name: FOUND A PROBLEM"
    tail -40 "$log"
    mkdir -p fuzz/findings && cp "$work/$name-"* fuzz/findings/ 2>/dev/null || true
    status=1
  fi
done
exit $status
