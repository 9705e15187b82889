#!/usr/bin/env bash
# Runs a validator and passes only when it accepts the file without a single remark (hints and
# pedantic notes included): validate_clean.sh VALIDATOR ARGS...
set -u
out=$("$@" 2>&1)
status=$?
printf '%s\n' "$out"
[[ $status -eq 0 ]] || { echo "validate_clean: $1 failed with status $status"; exit 1; }
remarks=$(printf '%s\n' "$out" | grep -v -e '^$' -e 'Validation was successful\.$')
[[ -z "$remarks" ]] || { echo "validate_clean: $1 has remarks"; exit 1; }
