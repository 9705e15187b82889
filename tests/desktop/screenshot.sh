#!/usr/bin/env bash
# Renders a script's end offscreen and checks the picture: screenshot.sh KEYHOLE CHECK SCRIPT WxH
set -eu
keyhole=$1 check=$2 script=$3 size=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$keyhole" --screenshot "$work/shot.png" --script "$script" --size "$size" --profile "$work"
"$check" "$work/shot.png" "${size%x*}" "${size#*x}" 64
