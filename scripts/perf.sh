#!/usr/bin/env bash
# The performance comparisons of the README's table, side by side in one run:
#   physics    one fixed step of the engine against Bullet alone stepping the same worlds
#              (1,000 moving and 1,000 resting bodies), interleaved, medians of five
#   scenes     every module scene's headless load, the 10,000-object scene file, and a process's first
#              load of it (in processes of their own)
#   engine     frames of 10,000 behaviours and of 1,000 tweens, the dump of a 10,000-object scene,
#              the key-value store, a 50 MB download over loopback
#   window     each lab's windowed frame (mean frame and drawing time) under Xvfb with the
#              software renderer, at 1366 x 768 and 1920 x 1080 (needs xvfb-run), standing and
#              drawn whole every frame (QUILLET_WINDOW_REDRAW=every, a student turning the camera);
#              with QUILLET_PERF_BEFORE_BIN (other builds' bin/ folders, each with its content/
#              beside it) those builds run each lab in turn just before this one,
#              QUILLET_PERF_ROUNDS times, each line with the machine's load
#   build      the objects that include engine/core/Behaviour.h and GameObject.h (from the build's
#              own dependency records), and the rebuild after an edit to one module's .cpp
#              (QUILLET_PERF_EDIT, with ccache off for that rebuild so the compile is real)
#
#   scripts/perf.sh [physics|scenes|engine|window|build]...   (all when none is named; after building:
#                                                 cmake --build build --target quillet_bench quillet)
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BIN="${QUILLET_BIN_DIR:-$ROOT/build/bin}"
CONTENT="${QUILLET_CONTENT_DIR:-$(dirname "$BIN")/content}"
SECONDS_PER_LAB="${QUILLET_PERF_SECONDS:-10}"
LABS="${QUILLET_PERF_LABS:-}"            # scene names to run in the window (all labs when empty)
SIZES="${QUILLET_PERF_SIZES:-1366x768 1920x1080}"
BEFORE_BIN="${QUILLET_PERF_BEFORE_BIN:-}" # window: builds to run in turn with this one
ROUNDS="${QUILLET_PERF_ROUNDS:-1}"
parts=("$@")
[[ ${#parts[@]} -gt 0 ]] || parts=(physics scenes engine window)

# Each benchmark's median and its fastest repetition: other lanes' builds slow single runs by up to
# two times, so the fastest of several is the steadier figure for a ratio.
bench() {
    "$BIN/quillet_bench" --benchmark_filter="$1" --benchmark_repetitions="${2:-5}" \
        --benchmark_enable_random_interleaving=true 2>/dev/null |
        awk '/_median / {print "  " $0}
             /^BM_/ && !/_(mean|median|stddev|cv) / {
                 if (!($1 in best) || $2 + 0 < best[$1] + 0) { best[$1] = $2; unit[$1] = $3 }
             }
             END { for (k in best) printf "  %-60s %10s %s (fastest)\n", k "_min", best[k], unit[k] }'
}

for part in "${parts[@]}"; do
    case "$part" in
        physics)
            echo "physics: one fixed step (median and fastest of 12), engine and Bullet alone on the same worlds"
            bench 'BM_(FixedStep|BulletAlone)1000' 12
            ;;
        scenes)
            echo "scenes: headless load (median of 5)"
            bench 'BM_LoadModuleScene|BM_Load10kObjectSceneFile' 5
            # A process's first load, five processes of one load each, beside the repeated load.
            echo "scenes: a process's first load of the 10,000-object scene (five processes)"
            for _ in 1 2 3 4 5; do
                "$BIN/quillet_bench" --benchmark_filter='BM_FirstLoad10kObjectSceneFile' 2>/dev/null |
                    awk '/^BM_FirstLoad/ {print "  " $0}'
            done
            ;;
        engine)
            echo "engine: frames, dump, store and download (median of 5)"
            bench 'BM_FrameWith10k|BM_Dump10k|BM_FrameWith1000Tweens|BM_Prefs|BM_LoopbackDownload50MB' 5
            ;;
        window)
            command -v xvfb-run > /dev/null || { echo "window: xvfb-run is missing" >&2; exit 2; }
            # One run of a lab: the window's frame summary, with frames a second and the load.
            run_lab() {  # bin scene size redraw
                local line load
                line=$(QUILLET_WINDOW_REDRAW="$4" LIBGL_ALWAYS_SOFTWARE=1 timeout $((SECONDS_PER_LAB * 6 + 60)) \
                    xvfb-run -a -s "-screen 0 ${3}x24" "$1/quillet" "$2" \
                    --run-for "$SECONDS_PER_LAB" --log-stderr 2>&1 | grep '^window: ' | tail -1 || true)
                load=$(cut -d' ' -f1 /proc/loadavg)
                line=${line#window: }
                printf "%s, %s fps, load %s" "$line" \
                    "$(awk -v n="${line%% *}" -v s="$SECONDS_PER_LAB" 'BEGIN { if (n > 0) printf "%.1f", n / s; else print "?" }')" \
                    "$load"
            }
            # Builds in turn: the one before first, each lab standing and then drawn whole.
            read -r -a builds <<< "$BEFORE_BIN"
            builds+=("$BIN")
            for round in $(seq 1 "$ROUNDS"); do
                for size in $SIZES; do
                    echo "window: $size under Xvfb, software OpenGL, $SECONDS_PER_LAB s a lab (round $round of $ROUNDS)"
                    for scene in "$CONTENT"/experiments/*/*/scenes/*.json; do
                        [[ "$scene" == */kit/* ]] && continue
                        name=$(basename "$scene" .json)
                        [[ -z "$LABS" || " $LABS " == *" $name "* ]] || continue
                        for i in "${!builds[@]}"; do
                            bin=${builds[$i]}
                            # Each build opens its own content's copy of the lab.
                            lab="$scene" tag=""
                            if (( i < ${#builds[@]} - 1 )); then
                                lab="$(dirname "$bin")/content/${scene#"$CONTENT"/}"
                                tag=" (before $((i + 1)))"
                            fi
                            printf "  %-28s standing %s\n" "$name$tag" "$(run_lab "$bin" "$lab" "$size" "")"
                            printf "  %-28s whole    %s\n" "$name$tag" "$(run_lab "$bin" "$lab" "$size" every)"
                        done
                    done
                done
            done
            ;;
        build)
            BUILD="$(dirname "$BIN")"
            EDIT="${QUILLET_PERF_EDIT:-experiments/physics/magnetic/Bench.cpp}"
            JOBS="${JOBS:-3}"
            echo "build: $BUILD, ninja -j$JOBS"
            cmake --build "$BUILD" -j"$JOBS" > /dev/null
            # Each object's headers, as the compiler reported them to ninja.
            ninja -C "$BUILD" -t deps | awk '
                /^[^ ].*\.o: #deps/ { obj = $1; total++ }
                /^    / && obj != "" {
                    if ($1 ~ /engine\/core\/Behaviour\.h$/ && !(obj in b)) { b[obj] = 1; nb++ }
                    if ($1 ~ /engine\/core\/GameObject\.h$/ && !(obj in g)) { g[obj] = 1; ng++ }
                    if ($1 ~ /nlohmann\/json\.hpp$/ && !(obj in j)) { j[obj] = 1; nj++ }
                }
                END {
                    printf "  objects including engine/core/Behaviour.h   %d of %d (%.0f%%)\n", nb, total, 100 * nb / total
                    printf "  objects including engine/core/GameObject.h  %d of %d (%.0f%%)\n", ng, total, 100 * ng / total
                    printf "  objects including nlohmann/json.hpp          %d of %d (%.0f%%)\n", nj, total, 100 * nj / total
                }'
            # A real edit: one more line in the file, compiled without the cache, then taken back.
            cp "$ROOT/$EDIT" "$BUILD/perf-edit.saved"
            echo "// build timing $(date +%s%N)" >> "$ROOT/$EDIT"
            start=$(date +%s.%N)
            CCACHE_DISABLE=1 ninja -C "$BUILD" -j"$JOBS" > "$BUILD/perf-edit.log" 2>&1 || true
            end=$(date +%s.%N)
            cp "$BUILD/perf-edit.saved" "$ROOT/$EDIT"
            touch "$ROOT/$EDIT"
            compiled=$(grep -c 'Building CXX' "$BUILD/perf-edit.log" || true)
            linked=$(grep -c 'Linking CXX executable' "$BUILD/perf-edit.log" || true)
            printf "  an edit to %s: %.1f s (%d objects compiled, %d programs linked)\n" \
                "$EDIT" "$(echo "$end - $start" | bc)" "$compiled" "$linked"
            cmake --build "$BUILD" -j"$JOBS" > /dev/null
            ;;
        *)
            echo "perf: unknown part '$part' (physics, scenes, engine or window)" >&2
            exit 2
            ;;
    esac
done
