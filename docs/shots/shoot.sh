#!/usr/bin/env bash
# Shoots the five labs of docs/window.md's before-and-after table at 1366 x 768: each lab walked by
# its scenario here (the start of the lab's own walk) in a window under Xvfb, then shot.
#   [QUILLET_CONTENT=DIR] docs/shots/shoot.sh BIN_QUILLET SUFFIX   (writes docs/window-look-<lab>-<SUFFIX>.png)
set -euo pipefail
bin="$1"; suffix="$2"
here="$(cd "$(dirname "$0")" && pwd)"; root="$(cd "$here/../.." && pwd)"
content="${QUILLET_CONTENT:-$root/build/content}/experiments"  # the scenes the binary was built with
export QUILLET_AUDIO_OUTPUT=null
export QUILLET_WINDOW_QUALITY="${QUILLET_WINDOW_QUALITY:-software}"  # the look, also on a software renderer
shoot() {  # lab scene seconds
  local data; data="$(mktemp -d)"  # a first visit: the lab's own first-run panels show, as in its walk
  xvfb-run -a -s "-screen 0 1366x768x24" "$bin" "$content/$2" --scenario "$here/$1.scenario" --fast --data-dir "$data" \
    --screenshot "$root/docs/window-look-$1-$suffix.png" --after "$3" >/dev/null 2>&1 || true
  rm -rf "$data"
}
shoot heating chemistry/effects_of_heating/scenes/EffectsofHeating.json 14
shoot magnetic physics/magnetic/scenes/Magnetic.json 40
shoot nephron biology/life_processes/scenes/LifeProcesses.json 12
shoot motor physics/dc_motor/scenes/DCMotor.json 16
shoot car physics/work_energy/scenes/WorkPowerAndEnergy.json 5
