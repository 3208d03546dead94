#!/usr/bin/env bash
# Checks that every tracked C++ file is formatted as .clang-format says.
# The fuzz seeds and kept findings are data, and generated sources (forms,
# meta-objects, resources) live in the build folders, which git does not
# track; none of them is checked.
usage() {
  cat <<'EOF'
usage: scripts/format-check.sh [--fix]
  (none)  lists the tracked .cpp and .h files that clang-format would change
          and fails when there is one
  --fix   formats those files in place instead
CLANG_FORMAT=path picks another formatter (default: clang-format-14, which
scripts/setup.sh installs; the tree is formatted with version 14).
EOF
}
set -euo pipefail
cd "$(dirname "$0")/.."

fix=0
case "${1:-}" in
  --fix) fix=1 ;;
  -h|--help) usage; exit 0 ;;
  "") ;;
  *) usage >&2; exit 2 ;;
esac

if [ -z "${CLANG_FORMAT:-}" ]; then
  bash scripts/setup.sh clang-format-14
  CLANG_FORMAT=clang-format-14
fi

# The tracked files of a clone; in an unpacked copy without git, the same
# files found on disk (build folders left out).
list_sources() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z -- '*.cpp' '*.h' ':!:fuzz/corpus/**' ':!:fuzz/regressions/**' ':!:build*/**'
  else
    find . \( -path './build*' -o -path './fuzz/corpus' -o -path './fuzz/regressions' -o -path './.git' \) -prune \
      -o -type f \( -name '*.cpp' -o -name '*.h' \) -printf '%P\0' | sort -z
  fi
}

files=()
while IFS= read -r -d '' file; do
  files+=("$file")
done < <(list_sources)

if [ "$fix" = 1 ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -n 20 -P "${OSTREL_JOBS:-$(nproc)}" "$CLANG_FORMAT" -i
  exit 0
fi

# One formatter run per file; a file it would change is listed.
unformatted=$(printf '%s\0' "${files[@]}" | xargs -0 -n 1 -P "${OSTREL_JOBS:-$(nproc)}" sh -c \
  '"$0" --dry-run --Werror "$1" >/dev/null 2>&1 || echo "$1"' "$CLANG_FORMAT" | sort)
if [ -n "$unformatted" ]; then
  count=$(printf '%s\n' "$unformatted" | wc -l)
  echo "format: $count of ${#files[@]} files differ from .clang-format:"
  printf '%s\n' "$unformatted" | sed 's/^/  /'
  echo "format: scripts/format-check.sh --fix formats them"
  exit 1
fi
echo "format: all ${#files[@]} files as .clang-format says ($("$CLANG_FORMAT" --version | grep -o 'version [0-9.]*'))"
