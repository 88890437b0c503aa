#!/usr/bin/env bash
# Fails when a source file includes something its layer may not see. From the
# bottom up:
#
#   platform  <  common  <  gamedata, playdb  <  viewer, reports  <  apps
#
# A layer includes only itself and the layers below it; the two data layers
# and the two programs' layers stay apart. Qt and window headers (the ui/ and
# qt/ folders) belong to window files, and never to a page (viewer/pages) or a
# report generator (reports/generators), which are plain functions. Inside a
# layer, pages build on the viewer and not the reverse: only viewer/pages and
# viewer/ui include a page. A report generator builds on its inputs alone and
# includes nothing of reports outside reports/generators.
# Every .h and .cpp at every depth is read; each break is printed as
# "file:line: rule: include".
#
# usage: check-layers.sh SOURCE_ROOT
set -u
root=${1:?usage: check-layers.sh SOURCE_ROOT}
cd "$root" || exit 2

layers=(platform common gamedata playdb viewer reports)
files=()
for dir in "${layers[@]}"; do
  if [ ! -d "$dir" ]; then
    echo "$root has no $dir folder: nothing to check it by"
    exit 2
  fi
  while IFS= read -r -d '' f; do
    files+=("$f")
  done < <(find "$dir" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | LC_ALL=C sort -z)
done

awk '
BEGIN {
    rank["platform"] = 0; rank["common"] = 1; rank["gamedata"] = 2; rank["playdb"] = 2
    rank["viewer"] = 3; rank["reports"] = 3; rank["apps"] = 4; rank["tests"] = 4
    broken = 0
}

function report(rule) {
    printf "%s:%d: %s: %s\n", FILENAME, FNR, rule, directive
    ++broken
}

# A window file sits in a ui/ or qt/ folder below its layer.
function isWindow(path) {
    return path ~ /^[^\/]+\/(.*\/)?(ui|qt)\//
}

# An include as the compiler finds it: rooted at the source root when it
# starts with a top folder, else beside the including file.
function resolve(name, from,    parts, n, i, out, m, k, result) {
    split(name, parts, "/")
    if (parts[1] in rank)
        return name
    n = split(from, out, "/")
    m = n - 1 # drop the file name
    for (i = 1; i in parts; ++i) {
        if (parts[i] == "." || parts[i] == "")
            continue
        if (parts[i] == ".." && m > 0)
            --m
        else
            out[++m] = parts[i]
    }
    result = ""
    for (k = 1; k <= m; ++k)
        result = result (k > 1 ? "/" : "") out[k]
    return result
}

/^[ \t]*#[ \t]*include[ \t]*[<"]/ {
    directive = $0
    sub(/^[ \t]+/, "", directive)
    sub(/[ \t]*(\/\/.*)?$/, "", directive)
    if (!match($0, /[<"][^>"]+[>"]/))
        next
    name = substr($0, RSTART + 1, RLENGTH - 2)
    angled = substr($0, RSTART, 1) == "<"
    split(FILENAME, own, "/")
    layer = own[1]
    window = isWindow(FILENAME)
    page = FILENAME ~ /^viewer\/pages\//
    generator = FILENAME ~ /^reports\/generators\//

    if (angled && (name ~ /^Q/ || (name ~ /^q[a-z0-9_]*\.h$/ && name != "quadmath.h"))) {
        if (page)
            report("a page file includes Qt (pages are plain functions)")
        else if (generator)
            report("a report generator includes Qt (generators are plain functions)")
        else if (!window && layer == "platform")
            report("platform includes Qt outside platform/qt")
        else if (!window)
            report(layer " includes Qt outside its ui/ and qt/ folders")
        next
    }

    target = angled ? name : resolve(name, FILENAME)
    split(target, theirs, "/")
    other = theirs[1]
    if (!(other in rank))
        next
    if (!window && isWindow(target))
        report("a file outside the ui/ and qt/ folders includes a window header")
    if (layer == "viewer" && FILENAME !~ /^viewer\/(pages|ui)\// && target ~ /^viewer\/pages\//)
        report("a viewer file outside pages/ and ui/ includes a page (pages build on the viewer)")
    if (generator && other == "reports" && target !~ /^reports\/generators\//)
        report("a report generator includes reports outside generators/ (generators read only their inputs)")
    if (other == layer)
        next
    if (rank[other] > rank[layer])
        report(layer " includes " other ", a layer above it")
    else if (rank[other] == rank[layer])
        report(layer " includes " other ", a layer beside it")
}

END {
    if (broken > 0) {
        printf "%d include%s break%s the layering\n", broken, broken == 1 ? "" : "s", broken == 1 ? "s" : ""
        exit 1
    }
}
' "${files[@]}"
