#!/usr/bin/env bash
# Fails when a library without Qt reaches for Qt or for a window folder.
set -u
root=$1
status=0
for dir in platform common gamedata playdb viewer reports; do
  for f in $(find "$root/$dir" -maxdepth 1 \( -name '*.h' -o -name '*.cpp' \)); do
    hits=$(grep -nE '#include *[<"](Q[A-Za-z]+|Qt[A-Za-z]+/|[a-z]+/ui/|[a-z]+/qt/)' "$f")
    if [ -n "$hits" ]; then
      echo "$f reaches for Qt or a window folder:"
      echo "$hits"
      status=1
    fi
  done
done
exit $status
