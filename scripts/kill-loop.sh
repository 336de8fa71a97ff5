#!/usr/bin/env bash
# Crash safety of what the app stores: runs build/bin/store-writer (the key-value store, the local
# data file, cached pictures, a downloaded video and a content bundle, written by the app's own code),
# kills it with SIGKILL at a random moment, checks what is on disk, and starts it again on the same
# data folder, COUNT times or until SECONDS have passed.
#
#   bash scripts/kill-loop.sh [COUNT=200] [SECONDS=120]
#
# Environment: QUILLET_BIN_DIR (default build/bin), KILL_LOOP_MAX_DELAY_MS (longest wait before the
# kill, default 400), KILL_LOOP_KEEP=1 keeps the data folder and logs. Exits 1 when a check failed.
set -u

count=${1:-200}
limit=${2:-120}
max_delay_ms=${KILL_LOOP_MAX_DELAY_MS:-400}
here=$(cd "$(dirname "$0")/.." && pwd)
bin=${QUILLET_BIN_DIR:-$here/build/bin}
writer=$bin/store-writer

if ! [[ $count =~ ^[0-9]+$ && $limit =~ ^[0-9]+$ && $max_delay_ms =~ ^[0-9]+$ ]]; then
    echo "usage: $0 [COUNT] [SECONDS]" >&2
    exit 2
fi
if [[ ! -x $writer ]]; then
    echo "kill-loop: $writer not found; build it with: cmake --build build --target store-writer" >&2
    exit 2
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/quillet-kill-loop.XXXXXX")
root=$work/app
log=$work/acks.log
: >"$log"
writer_pid=
cleanup() {
    if [[ -n $writer_pid ]]; then kill -9 "$writer_pid" 2>/dev/null; wait "$writer_pid" 2>/dev/null; fi
    if [[ ${KILL_LOOP_KEEP:-0} == 1 ]]; then echo "kill-loop: kept $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT

port=$((20000 + RANDOM % 20000))
start=$SECONDS
iterations=0
kills=0
failed_checks=0
next=0
last_check=

for ((i = 1; i <= count; i++)); do
    ((SECONDS - start >= limit)) && break
    run=$work/run.out
    : >"$run"
    "$writer" --root "$root" --port "$port" --from "$next" >"$run" 2>>"$work/writer.err" &
    writer_pid=$!
    # Kill while it writes, not while it starts: wait for its READY line first.
    for ((w = 0; w < 500; w++)); do
        grep -q '^READY\|^FAIL bind' "$run" && break
        kill -0 "$writer_pid" 2>/dev/null || break
        sleep 0.01
    done
    if grep -q '^FAIL bind' "$run"; then
        wait "$writer_pid" 2>/dev/null
        writer_pid=
        echo "kill-loop: port $port is taken; waiting" >&2
        sleep 0.5
        ((i--))
        continue
    fi
    delay_ms=$((RANDOM % (max_delay_ms + 1)))
    sleep "$(printf '0.%03d' "$delay_ms")"
    if kill -9 "$writer_pid" 2>/dev/null; then ((kills++)); fi
    wait "$writer_pid" 2>/dev/null
    writer_pid=
    cat "$run" >>"$log"
    ((iterations++))

    if ! "$writer" --verify --root "$root" --port "$port" --log "$log" >"$work/verify.out" 2>>"$work/verify.err"; then
        ((failed_checks++))
        echo "kill-loop: iteration $i (killed after ${delay_ms} ms):" >&2
        grep '^FINDING' "$work/verify.out" | sed 's/^/  /' >&2
        grep '^FINDING' "$work/verify.out" >>"$work/findings.txt"
    fi
    last_check=$(grep '^CHECKED' "$work/verify.out")
    last_begun=$(awk '$1 == "BEGIN" { n = $2 } END { print n }' "$log")
    next=$((${last_begun:-0} + 1))
done

acks=$(grep -c '^ACK' "$log")
begun=$(grep -c '^BEGIN' "$log")
kinds=$(awk '$1 == "ACK" { k[$3]++ } END { for (x in k) printf "%s=%d ", x, k[x] }' "$log")
echo "kill-loop: $iterations runs, $kills kills, $acks acknowledged writes of $begun begun ($kinds), $((SECONDS - start)) s"
echo "kill-loop: last check: ${last_check:-none}"
if ((failed_checks > 0)); then
    echo "kill-loop: $failed_checks check(s) failed" >&2
    exit 1
fi
echo "kill-loop: every acknowledged write was there and every file was whole"
