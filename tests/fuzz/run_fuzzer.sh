#!/usr/bin/env bash
# Fuzzes one harness for a fixed number of runs from a fixed seed, over its seed corpus, for
# at most four minutes. New inputs and findings go to the work folder; the seed corpus is
# only read. The entropic schedule is off: with the checker's tens of thousands of features
# it spends nine tenths of the time weighing them.
#   run_fuzzer.sh HARNESS DICTIONARY SEEDS WORK RUNS
set -euo pipefail
harness=$1 dictionary=$2 seeds=$3 work=$4 runs=$5
rm -rf "$work"
mkdir -p "$work/corpus"
exec "$harness" -runs="$runs" -max_total_time=240 -timeout=5 -seed=1 -entropic=0 -dict="$dictionary" \
  -artifact_prefix="$work/" "$work/corpus" "$seeds"
