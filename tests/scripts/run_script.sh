#!/usr/bin/env bash
# Runs a game script headless in a fresh profile and checks how it ended.
#   run_script.sh KEYHOLE SCRIPT [EXIT_STATUS [STDERR_TEXT]]
# Before the run, SCRIPT's sibling NAME.record.json (if any) becomes the saved record; after it,
# NAME.2.txt, NAME.3.txt... (if any) run in the same profile, as later starts of the game.
set -u
keyhole=$1
script=$2
want=${3:-0}
text=${4:-}
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
base=${script%.txt}
[[ -f "$base.record.json" ]] && cp "$base.record.json" "$profile/Rirov.json"

"$keyhole" --headless --script "$script" --profile "$profile" 2>"$profile/stderr"
status=$?
cat "$profile/stderr" >&2
if [[ $status -ne $want ]]; then
  echo "run_script: $script ended with status $status, expected $want" >&2
  exit 1
fi
if [[ -n "$text" ]] && ! grep -q -F -- "$text" "$profile/stderr"; then
  echo "run_script: standard error of $script does not contain: $text" >&2
  exit 1
fi
for next in "$base".[2-9].txt; do
  [[ -f "$next" ]] || continue
  "$keyhole" --headless --script "$next" --profile "$profile" || exit 1
done
exit 0
