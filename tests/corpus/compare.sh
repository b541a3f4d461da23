#!/usr/bin/env bash
# Runs the checker over the corpus and compares every output byte with the recorded reports.
set -u
checker=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bash "$here/reports.sh" "$checker" "$work"
diff -r -q "$here/expected" "$work" && echo "all $(ls "$work" | wc -l) reports identical"
