#!/usr/bin/env bash
# Checks that the top-level folders include each other only downward: a quoted include of
# another top-level folder must name one the including folder may use, neither the allowed
# lists nor the includes themselves may close a circle, and every folder that holds code
# (but the tests) is among the folders given.
#   check_includes.sh SOURCE_ROOT FOLDER:ALLOWED,ALLOWED ...
set -u
root=$1
shift
declare -A allowed included
for entry in "$@"; do
  allowed[${entry%%:*}]=${entry#*:}
done
status=0

for dir in "$root"/*/; do
  folder=$(basename "$dir")
  # The tests may use every folder; a build folder holds no code of its own.
  [ "$folder" = tests ] || [ -f "$dir/CMakeCache.txt" ] && continue
  if [ -z "${allowed[$folder]+set}" ] && [ -n "$(find "$dir" \( -name '*.h' -o -name '*.cpp' \) -print -quit)" ]; then
    echo "the folder $folder holds code but has no place among the layers"
    status=1
  fi
done

include='^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^/"]+)/'
for folder in "${!allowed[@]}"; do
  if [ ! -d "$root/$folder" ]; then
    echo "no folder $folder in $root"
    status=1
    continue
  fi
  while IFS=: read -r file line text; do
    other=$(sed -E "s@$include.*@\1@" <<<"$text")
    if [ "$other" = "$folder" ] || [ ! -d "$root/$other" ]; then
      continue
    fi
    case ",${included[$folder]:-}," in
      *",$other,"*) ;;
      *) included[$folder]+=${included[$folder]:+,}$other ;;
    esac
    case ",${allowed[$folder]}," in *",$other,"*) continue ;; esac
    echo "${file#"$root"/}:$line: $folder includes $other, which it may not"
    status=1
  done < <(find "$root/$folder" \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 -r grep -HnE "$include")
done

# Depth-first search of the graph held in the array named by $graph; a folder met again while
# it is still open closes a circle.
declare -A state
visit() {
  local folder=$1 path=$2 next
  local -n edges=$graph
  local IFS=,
  state[$folder]=open
  for next in ${edges[$folder]:-}; do
    case ${state[$next]:-} in
      open)
        local rest=" -> $path -> "
        echo "circle among the $graph folders: $next -> ${rest#*" -> $next -> "}$next"
        status=1 ;;
      done) ;;
      *) visit "$next" "$path -> $next" ;;
    esac
  done
  state[$folder]=done
}
for graph in allowed included; do
  state=()
  declare -n nodes=$graph
  for folder in "${!nodes[@]}"; do
    [ -z "${state[$folder]:-}" ] && visit "$folder" "$folder"
  done
  unset -n nodes
done

[ $status = 0 ] && echo "every folder includes only downward"
exit $status
