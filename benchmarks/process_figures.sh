#!/usr/bin/env bash
# Whole-process figures of the desktop game: start to quit, start to the first frame of the
# loading screen, CPU on a still screen, and the peak resident memory on the title screen and
# while each walkthrough plays: in a 1280 x 720 window, and full screen at 1280 x 720,
# 2560 x 1440 and 3840 x 2160. Each size gets an Xvfb server of its own (one screen, so full
# screen is that size), on display XVFB_DISPLAY (default :95).
#   benchmarks/process_figures.sh [KEYHOLE] [RUNS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
keyhole=${1:-$here/../build/desktop/keyhole}
runs=${2:-5}
display=${XVFB_DISPLAY:-:95}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} DBUS_SESSION_BUS_ADDRESS=disabled:
work=$(mktemp -d)
xvfb=
stop_server() { if [[ -n $xvfb ]]; then kill "$xvfb"; wait "$xvfb" 2>/dev/null || true; fi; xvfb=; }
trap 'stop_server; rm -rf "$work"' EXIT
start_server() {  # start_server WxH
  stop_server
  # -noreset: by default Xvfb starts itself afresh each time its last client leaves, and the
  # next game to connect waits for that (about 45 ms here); a desktop's X server does not.
  Xvfb "$display" -nolisten tcp -noreset -screen 0 "${1}x24" >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do
    [[ -S /tmp/.X11-unix/X${display#:} ]] && break
    sleep 0.1
  done
  sleep 0.5
}
export DISPLAY=$display

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# KEYHOLE_TIMING (start time in ns) makes the game say when its first frame was shown and,
# at the end, its resident memory; KEYHOLE_QUIT_AFTER ends a session after so many ms.
measure() {  # measure LOG ARGS...
  local log=$1
  shift
  rm -rf "$work/profile"
  KEYHOLE_TIMING=$(date +%s%N) "$keyhole" --profile "$work/profile" "$@" 2>"$log" >/dev/null || true
}
peak() { sed -n 's/^keyhole: peak resident memory \([0-9.]*\) MB.*/\1/p' "$1"; }
memory() {  # memory LABEL ARGS...: the title screen for 5 s, then each walkthrough
  local label=$1
  shift
  KEYHOLE_QUIT_AFTER=5000 measure "$work/title.log" "$@"
  echo "$label, title screen 5 s: peak $(peak "$work/title.log") MB"
  for script in "$here"/../walkthroughs/*.txt; do
    measure "$work/play.log" "$@" --script "$script"
    echo "$label, $(basename "$script" .txt) walkthrough: peak $(peak "$work/play.log") MB;" \
      "$(grep -h 'peak resident' "$work/play.log" | sed 's/^keyhole: peak resident memory [0-9.]* MB, //')"
  done
}

# A 1280 x 720 window (on a screen larger than it, so it opens at that size).
start_server 2560x1440
firsts=() wholes=()
for ((i = 0; i < runs; i++)); do
  start=$(date +%s%N)
  KEYHOLE_QUIT_AFTER=0 measure "$work/start.log" --windowed
  wholes+=($((($(date +%s%N) - start) / 1000000)))
  firsts+=("$(sed -n 's/^keyhole: first frame \([0-9.]*\) ms after start$/\1/p' "$work/start.log")")
done
echo "window, start to quit: median $(printf '%s\n' "${wholes[@]}" | median) ms of $runs (${wholes[*]})"
echo "window, start to first frame: median $(printf '%s\n' "${firsts[@]}" | median) ms of $runs (${firsts[*]})"

# CPU time of 10 s on the title screen, once the loading is done (on a loaded machine it can
# take five seconds).
rm -rf "$work/profile"
KEYHOLE_QUIT_AFTER=19000 "$keyhole" --windowed --profile "$work/profile" >/dev/null 2>&1 &
pid=$!
sleep 8
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
before=$(ticks)
sleep 10
after=$(ticks)
wait $pid || true
echo "window, CPU in 10 s on the title screen: $(awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" 'BEGIN {print t / hz}') s"

memory "1280x720 window" --windowed
for size in 1280x720 2560x1440 3840x2160; do
  start_server "$size"
  memory "$size full screen"
done
