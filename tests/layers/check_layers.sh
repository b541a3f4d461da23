#!/usr/bin/env bash
# Checks that the libraries depend on each other only downward: no library leaves a symbol
# undefined that the library of a folder it may not use defines.
#   check_layers.sh FOLDER=LIBRARY ... -- FOLDER:ALLOWED,ALLOWED ...
set -u
declare -A library allowed
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  library[${1%%=*}]=${1#*=}
  shift
done
shift
for entry in "$@"; do
  allowed[${entry%%:*}]=${entry#*:}
done
status=0
for folder in "${!allowed[@]}"; do
  if [ -z "${library[$folder]:-}" ]; then
    echo "no library given for the folder $folder"
    status=1
  fi
done
for folder in "${!library[@]}"; do
  if [ -z "${allowed[$folder]+set}" ]; then
    echo "the folder $folder has no place among the layers"
    status=1
  fi
done

defined() { nm -C --defined-only "$1" 2>/dev/null | awk '$2 ~ /^[TDBR]$/' | cut -c20- | sort -u; }
undefined() { nm -C -u "$1" 2>/dev/null | sed 's/^ *U //' | sort -u; }
for folder in "${!library[@]}"; do
  for other in "${!library[@]}"; do
    [ "$other" = "$folder" ] && continue
    case ",${allowed[$folder]:-}," in *",$other,"*) continue ;; esac
    shared=$(comm -12 <(undefined "${library[$folder]}") <(defined "${library[$other]}"))
    if [ -n "$shared" ]; then
      echo "$folder needs $other, which it may not:"
      echo "$shared" | head -n 5
      status=1
    fi
  done
done
[ $status = 0 ] && echo "every library links only downward"
exit $status
