#!/usr/bin/env bash
# Runs every fuzz target of a build folder for a few seconds each, from its seeds.
set -euo pipefail
build=$(cd "$1" && pwd)
seconds=${2:-20}
root=$(cd "$(dirname "$0")/.." && pwd)
shopt -s nullglob
status=0
for f in "$build"/fuzz/fuzz_*; do
  [ -f "$f" ] && [ -x "$f" ] || continue
  name=$(basename "$f")
  work=$(mktemp -d)
  log=$(mktemp)
  rundir=$(mktemp -d)
  seeds="$root/fuzz/corpus/${name#fuzz_}"
  args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=0)
  [ -f "$root/fuzz/dict/${name#fuzz_}.dict" ] && args+=(-dict="$root/fuzz/dict/${name#fuzz_}.dict")
  dirs=("$work")
  [ -d "$seeds" ] && dirs+=("$seeds")
  echo "== $name (${seconds}s)"
  if ! (cd "$rundir" && "$f" "${args[@]}" "${dirs[@]}" 2>"$log"); then
    tail -40 "$log"
    status=1
  else
    grep -E '^#[0-9]+.*DONE|Done [0-9]+ runs' "$log" | tail -1 || true
  fi
  rm -rf "$work" "$log" "$rundir"
done
exit $status
