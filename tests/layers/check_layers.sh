#!/usr/bin/env bash
# Checks that the checker's libraries depend on each other only downward: no library leaves a
# symbol undefined that a library above it, or one it does not name, defines.
#   check_layers.sh LIB:ALLOWED,ALLOWED ...   (libraries given by path, allowed ones by name)
set -u
declare -A path
for entry in "$@"; do
  lib=${entry%%:*}
  name=$(basename "$lib" .a)
  path[${name#lib}]=$lib
done
defined() { nm -C --defined-only "$1" 2>/dev/null | awk '$2 ~ /^[TDBR]$/' | cut -c20- | sort -u; }
undefined() { nm -C -u "$1" 2>/dev/null | sed 's/^ *U //' | sort -u; }
status=0
for entry in "$@"; do
  lib=${entry%%:*}
  name=$(basename "$lib" .a)
  name=${name#lib}
  allowed=",${entry#*:},"
  for other in "${!path[@]}"; do
    [ "$other" = "$name" ] && continue
    case "$allowed" in *",$other,"*) continue ;; esac
    shared=$(comm -12 <(undefined "$lib") <(defined "${path[$other]}"))
    if [ -n "$shared" ]; then
      echo "$name needs $other, which it may not:"
      echo "$shared" | head -n 5
      status=1
    fi
  done
done
[ $status = 0 ] && echo "every library links only downward"
exit $status
