#!/usr/bin/env bash
# Whole-process figures of the desktop game: start to quit, start to the first frame of the
# loading screen, CPU on a still screen, and the peak resident memory on the title screen and
# while each walkthrough plays, at 1280 x 720 (a window) and full screen at 2560 x 1440 and
# 3840 x 2160. Wants an X server with those three screens; without DISPLAY it starts one.
#   benchmarks/process_figures.sh [KEYHOLE] [RUNS]
# DISPLAY=:N picks the server: its screens .0, .1, .2 must be 1280x720, 2560x1440, 3840x2160.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
keyhole=${1:-$here/../build/desktop/keyhole}
runs=${2:-5}
if [[ -z "${DISPLAY:-}" ]]; then
  for n in $(seq 90 120); do [[ -e /tmp/.X11-unix/X$n ]] || break; done
  Xvfb ":$n" -nolisten tcp -screen 0 1280x720x24 -screen 1 2560x1440x24 -screen 2 3840x2160x24 &
  xvfb=$!
  trap 'kill $xvfb' EXIT
  sleep 1
  DISPLAY=":$n" "$0" "$keyhole" "$runs"
  exit
fi
server=${DISPLAY%.*}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} DBUS_SESSION_BUS_ADDRESS=disabled:
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# KEYHOLE_TIMING (start time in ns) makes the game say when its first frame was shown and,
# at the end, its resident memory; KEYHOLE_QUIT_AFTER ends a session after so many ms.
measure() {  # measure SCREEN LOG ARGS...
  local screen=$1 log=$2
  shift 2
  rm -rf "$work/profile"
  DISPLAY="$server.$screen" KEYHOLE_TIMING=$(date +%s%N) "$keyhole" --profile "$work/profile" \
    "$@" 2>"$log" >/dev/null || true
}
peak() { sed -n 's/^keyhole: peak resident memory \([0-9.]*\) MB.*/\1/p' "$1"; }

# A 1280 x 720 window on the 2560 x 1440 screen (a window fits there at its full size).
firsts=() wholes=()
for ((i = 0; i < runs; i++)); do
  start=$(date +%s%N)
  KEYHOLE_QUIT_AFTER=0 measure 1 "$work/start.log" --windowed
  wholes+=($((($(date +%s%N) - start) / 1000000)))
  firsts+=("$(sed -n 's/^keyhole: first frame \([0-9.]*\) ms after start$/\1/p' "$work/start.log")")
done
echo "window, start to quit: median $(printf '%s\n' "${wholes[@]}" | median) ms of $runs (${wholes[*]})"
echo "window, start to first frame: median $(printf '%s\n' "${firsts[@]}" | median) ms of $runs (${firsts[*]})"

# CPU time of 10 s on the title screen, after the loading is done.
rm -rf "$work/profile"
DISPLAY="$server.1" KEYHOLE_QUIT_AFTER=14000 "$keyhole" --windowed --profile "$work/profile" \
  2>/dev/null >/dev/null &
pid=$!
sleep 3
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
before=$(ticks)
sleep 10
after=$(ticks)
wait $pid || true
echo "window, CPU in 10 s on the title screen: $(awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" 'BEGIN {print t / hz}') s"

# Memory: SCREEN FLAG LABEL (the window is 1280 x 720 on the 2560 x 1440 screen).
for spec in "1 --windowed 1280x720_window" "0 --fullscreen 1280x720_full_screen" \
  "1 --fullscreen 2560x1440_full_screen" "2 --fullscreen 3840x2160_full_screen"; do
  read -r screen flag label <<<"$spec"
  args=()
  [[ $flag == --windowed ]] && args=(--windowed)
  KEYHOLE_QUIT_AFTER=5000 measure "$screen" "$work/title.log" "${args[@]}"
  echo "${label//_/ }, title screen 5 s: peak $(peak "$work/title.log") MB"
  for script in "$here"/../walkthroughs/*.txt; do
    measure "$screen" "$work/play.log" "${args[@]}" --script "$script"
    echo "${label//_/ }, $(basename "$script" .txt) walkthrough: peak $(peak "$work/play.log") MB;" \
      "$(grep -h 'peak resident' "$work/play.log" | sed 's/^keyhole: peak resident memory [0-9.]* MB, //')"
  done
done
