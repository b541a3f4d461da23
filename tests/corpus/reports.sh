#!/usr/bin/env bash
# Writes the checker's whole output and exit status for every corpus program and option set
# into a folder: reports.sh CHECKER FOLDER. Run it with a checker known to be right to record
# the expected reports; compare.sh runs it again and compares.
set -u
checker=$(realpath "$1")
mkdir -p "$2"
out=$(realpath "$2")
# The report names the file as it was given: relative paths keep it independent of the clone.
cd "$(dirname "$0")"

option_sets=(
  "-l"
  "-u -l"
  "-l -p 100-900,1500 -t 400-2000 -x 1000-3000 -d 2500-9000"
  "-u -p 1-65535 -t 1-65535"
  "-u -l -x 1-65535 -d 1-65535"
)

for program in programs/*.bas ../../examples/*.bas; do
  name=$(basename "$program" .bas)
  for k in "${!option_sets[@]}"; do
    # shellcheck disable=SC2086
    "$checker" "$program" ${option_sets[$k]} >"$out/$name.$k.out" 2>&1
    echo "status $?" >>"$out/$name.$k.out"
  done
done
