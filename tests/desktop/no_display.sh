#!/usr/bin/env bash
# Without any display, the game says so in one line, names the alternatives and fails.
set -u
keyhole=$1
err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$keyhole" --windowed 2>&1 >/dev/null)
status=$?
echo "$err"
[[ $status -ne 0 ]] || { echo "no_display: exit status 0"; exit 1; }
[[ $(printf '%s\n' "$err" | wc -l) -eq 1 ]] || { echo "no_display: more than one line"; exit 1; }
for want in "xvfb-run make play" "--screenshot"; do
  [[ $err == *"$want"* ]] || { echo "no_display: does not name $want"; exit 1; }
done
