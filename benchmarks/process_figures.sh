#!/usr/bin/env bash
# Whole-process figures of the desktop game: from process start to the first frame of the
# loading screen, and the resident memory on the title screen and while a walkthrough plays,
# in a 1280 x 720 window. Needs a display; without one it runs itself under xvfb-run.
#   benchmarks/process_figures.sh [KEYHOLE] [RUNS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
keyhole=${1:-$here/../build/desktop/keyhole}
runs=${2:-5}
if [[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  exec xvfb-run -a -s "-screen 0 1600x900x24" "$0" "$keyhole" "$runs"
fi
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} DBUS_SESSION_BUS_ADDRESS=disabled:
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# KEYHOLE_TIMING (start time in ns) makes the game say when its first frame was shown and,
# at the end, its resident memory; KEYHOLE_QUIT_AFTER ends a session after so many ms.
measure() {  # measure LOG ARGS...
  local log=$1
  shift
  KEYHOLE_TIMING=$(date +%s%N) "$keyhole" --windowed --profile "$work/profile" "$@" 2>"$log" >/dev/null || true
}

firsts=()
for ((i = 0; i < runs; i++)); do
  rm -rf "$work/profile"
  KEYHOLE_QUIT_AFTER=500 measure "$work/start.log"
  firsts+=("$(sed -n 's/^keyhole: first frame \([0-9.]*\) ms after start$/\1/p' "$work/start.log")")
done
median=$(printf '%s\n' "${firsts[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
echo "start to first frame: median ${median} ms of ${runs} (${firsts[*]})"

rm -rf "$work/profile"
KEYHOLE_QUIT_AFTER=5000 measure "$work/title.log"
echo "title screen: $(grep -h 'resident memory .* at the end' "$work/title.log" | sed 's/^keyhole: //')"
grep -h 'peak resident' "$work/title.log" | sed 's/^keyhole: /  /'

for script in "$here"/../walkthroughs/*.txt; do
  rm -rf "$work/profile"
  measure "$work/play.log" --script "$script"
  echo "while playing $(basename "$script"): $(grep -h 'resident memory .* at the end' "$work/play.log" | sed 's/^keyhole: //')"
  grep -h 'peak resident' "$work/play.log" | sed 's/^keyhole: /  /'
done
