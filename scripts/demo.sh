#!/usr/bin/env bash
# The app's main road, headless, against the development school server with the demo content:
# starts quillet-server on loopback (free ports) on the demo school the build made
# (build/content/server), runs the app with the road scenario (content/demo/road.scenario), prints
# the road as it goes, stops the server. Exits non-zero when the road fails.
#
#   scripts/demo.sh [--fast] [--window WIDTHxHEIGHT] [SCENARIO]
#   (after building: cmake --build build --target quillet quillet-server)
#
# --fast runs the app on virtual time, as the tests do: frames as fast as the machine steps them,
# each waiting for the server's replies in flight, so a lab walk costs what the scene alone does.
# --window runs it in a window on the display there is (Xvfb's, say) at that screen size, so that
# the scenario's `legible` and `shot` lines look at what a student sees.
set -euo pipefail

FAST=()
VIEW=(--headless)
SCREEN=""
while [[ "${1:-}" == --* ]]; do
    case "$1" in
        --fast) FAST=(--fast); shift ;;
        --window)
            if [[ ! "${2:-}" =~ ^([0-9]+)x([0-9]+)$ ]]; then
                echo "demo: --window takes a size, as 1366x768" >&2
                exit 2
            fi
            VIEW=()
            SCREEN="\"screenWidth\": ${BASH_REMATCH[1]}, \"screenHeight\": ${BASH_REMATCH[2]},"
            shift 2 ;;
        *) echo "demo: unknown option $1" >&2; exit 2 ;;
    esac
done

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BIN="${QUILLET_BIN_DIR:-$ROOT/build/bin}"
# The build's content folder lies beside its bin folder.
CONTENT="${QUILLET_CONTENT_DIR:-$(dirname "$BIN")/content}"
SCENARIO="${1:-$ROOT/content/demo/road.scenario}"
for tool in quillet quillet-server; do
    if [[ ! -x "$BIN/$tool" ]]; then
        echo "demo: $BIN/$tool is missing; build it first: cmake --build build --target quillet quillet-server" >&2
        exit 2
    fi
done
if [[ ! -f "$CONTENT/server/subjects.json" ]]; then
    echo "demo: $CONTENT/server has no catalogue; build the content first: cmake --build build --target content" >&2
    exit 2
fi

WORK="$(mktemp -d "${TMPDIR:-/tmp}/quillet-demo.XXXXXX")"
SERVER_PID=""
cleanup() {
    if [[ -n "$SERVER_PID" ]] && kill -0 "$SERVER_PID" 2>/dev/null; then
        kill "$SERVER_PID" 2>/dev/null || true
        wait "$SERVER_PID" 2>/dev/null || true
    fi
    rm -rf "$WORK"
}
trap cleanup EXIT

echo "== starting the school server with the demo content"
"$BIN/quillet-server" --root "$CONTENT/server" --bind 127.0.0.1 --http-port 0 --https-port 0 \
    --cert-dir "$WORK/cert" >"$WORK/server.out" 2>"$WORK/server.log" &
SERVER_PID=$!
HTTP_PORT=""
for _ in $(seq 1 100); do
    if HTTP_PORT="$(sed -n 's/^http listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$WORK/server.out")" && [[ -n "$HTTP_PORT" ]]; then
        grep -q '^pinned key: ' "$WORK/server.out" && break
    fi
    if ! kill -0 "$SERVER_PID" 2>/dev/null; then
        echo "demo: the server did not start:" >&2
        cat "$WORK/server.log" >&2
        exit 1
    fi
    sleep 0.1
done
if [[ -z "$HTTP_PORT" ]]; then
    echo "demo: the server did not say where it listens" >&2
    exit 1
fi
PINNED="$(sed -n 's/^pinned key: //p' "$WORK/server.out")"
BASE="http://127.0.0.1:$HTTP_PORT"
echo "   server at $BASE"

# Every environment on the plain loopback listener; the web-site probe gets a 200.
cat >"$WORK/settings.json" <<JSON
{ $SCREEN
  "serverRoots": ["$BASE/api/", "$BASE/api/", "$BASE/api/"],
  "website": "$BASE/_test/status/200",
  "pinnedKey": "$PINNED",
  "appVersion": "1.0.0",
  "platform": "Android",
  "httpTimeout": 10
}
JSON

echo "== running the app ${VIEW:+headless }with $(basename "$SCENARIO")"
set +e
"$BIN/quillet" "${VIEW[@]}" "$ROOT/content/app/UI.json" --data-dir "$WORK/data" --settings "$WORK/settings.json" \
    --scenario "$SCENARIO" --fps 60 "${FAST[@]}" 2>"$WORK/app.err" | sed -u 's/^/   /'
STATUS=${PIPESTATUS[0]}
set -e
if [[ $STATUS -ne 0 ]]; then
    echo "demo: the road failed (status $STATUS):" >&2
    sed 's/^/   /' "$WORK/app.err" >&2
    echo "   last lines of the app's log:" >&2
    tail -n 20 "$WORK/data/data/log.txt" 2>/dev/null | sed 's/^/   /' >&2 || true
    exit 1
fi
echo "== server requests on the way"
grep -E ' /(api|files)/' "$WORK/server.log" | sed 's/^/   /' || true
echo "== back at the experiment list: the road ran end to end"
