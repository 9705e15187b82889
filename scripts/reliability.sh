#!/usr/bin/env bash
# Long reliability runs that do not belong in ./test (docs/RELIABILITY.md has the last figures):
#   1. kill -9 during saves: a game saving over and over is killed at a random moment, ROUNDS
#      times; after each kill the next start must find a whole record, nothing set aside, and no
#      more than one temporary file left over (which that start removes).
#   2. random games: GAMES scripts of random presses, key presses, waits and focus changes, each
#      from a fresh profile with its own seed; every one must end with status 0 (no crash, no
#      sanitizer report).
# Uses the sanitizer build for the random games if there is one (make test-asan builds it).
#   scripts/reliability.sh [ROUNDS [GAMES]]
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
rounds=${1:-200}
games=${2:-200}
keyhole=${KEYHOLE:-$here/build/desktop/keyhole}
checked=${KEYHOLE_CHECKED:-$here/build-asan/desktop/keyhole}
[[ -x "$checked" ]] || checked=$keyhole
if [[ ! -x "$keyhole" ]]; then
  echo "reliability: build the game first (make build)" >&2
  exit 2
fi
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy DBUS_SESSION_BUS_ADDRESS=disabled:
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$here/tests/lsan.supp:print_suppressions=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# --- 1. kill -9 during saves -------------------------------------------------------------
# Every pick of a language saves the record; a long unknown value makes each save take a while.
{
  echo "frames 100"
  echo "wait 1000"
  for ((i = 0; i < 4000; i++)); do
    echo "over combobox"
    echo "press lb$((i % 2 ? 3 : 7))/txt"
  done
} >"$work/saves.txt"
printf '{"gameScore1": 83333, "timeCount1": 60, "pad": "%s"}\n' "$(head -c 200000 /dev/zero | tr '\0' x)" \
  >"$work/start.json"
echo 'print record gameScore1' >"$work/check.txt"

killed_bad=0
mid_save=0
for ((round = 1; round <= rounds; round++)); do
  profile=$work/profile
  if ((round == 1)); then
    rm -rf "$profile" && mkdir -p "$profile" && cp "$work/start.json" "$profile/Rirov.json"
  fi
  "$keyhole" --headless --script "$work/saves.txt" --profile "$profile" >/dev/null 2>&1 &
  pid=$!
  # The game takes some 40 ms to start; then a save every 2 or 3 ms.
  sleep "0.$(printf %03d $((RANDOM % 270 + 30)))"
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  temporaries=$(find "$profile" -name 'Rirov.json.tmp*' | wc -l)
  ((temporaries > 0)) && mid_save=$((mid_save + 1))
  out=$("$keyhole" --headless --script "$work/check.txt" --profile "$profile" 2>"$work/check.err")
  if [[ "$out" != "83333" ]] || [[ -s "$work/check.err" ]] || ((temporaries > 1)) ||
    compgen -G "$profile/Rirov.json.broken-*" >/dev/null; then
    killed_bad=$((killed_bad + 1))
    echo "reliability: round $round: record '$out', $temporaries temporary files, $(cat "$work/check.err")" >&2
  fi
done
echo "kill -9 during saves: $rounds rounds ($mid_save killed in the middle of writing a save)," \
  "$killed_bad with a record not whole"

# --- 2. random games ---------------------------------------------------------------------
random_script() {
  echo "frames 100"
  echo "wait 1000"
  # Most games go straight into a room, where most of the game is.
  if ((RANDOM % 4 != 0)); then
    echo "press play_btn" && echo "wait 1000" && echo "press levl$((RANDOM % 3 + 1))" && echo "wait 1000"
  fi
  local n=$((RANDOM % 300 + 50))
  for ((i = 0; i < n; i++)); do
    local x=$((RANDOM % 1300 - 10)) y=$((RANDOM % 740 - 10))
    case $((RANDOM % 12)) in
      0 | 1 | 2 | 3 | 4) echo "pointer down $x $y" && echo "pointer up $x $y" ;;
      5) echo "pointer move $x $y" ;;
      6 | 7) echo "wait $((RANDOM % 3000))" ;;
      8) echo "frames $((RANDOM % 40))" ;;
      9) echo "key back" ;;
      10) echo "app deactivate" && echo "wait $((RANDOM % 500))" && echo "app activate" ;;
      11) echo "pointer down $x $y" && echo "wait $((RANDOM % 800))" && echo "pointer up $((x + RANDOM % 40)) $y" ;;
    esac
  done
}
games_bad=0
for ((game = 1; game <= games; game++)); do
  random_script >"$work/game.txt"
  rm -rf "$work/game-profile"
  if ! "$checked" --headless --script "$work/game.txt" --profile "$work/game-profile" \
    --seed "$game" >/dev/null 2>"$work/game.err"; then
    games_bad=$((games_bad + 1))
    cp "$work/game.txt" "$here/build/reliability-game-$game.txt"
    echo "reliability: game $game failed (kept as build/reliability-game-$game.txt): $(tail -3 "$work/game.err")" >&2
  fi
done
echo "random games ($(basename "$(dirname "$(dirname "$checked")")")): $games games, $games_bad failed"
((killed_bad == 0 && games_bad == 0))
