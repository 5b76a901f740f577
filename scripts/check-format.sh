#!/usr/bin/env bash
# Checks that every tracked C++ source follows .clang-format (changes nothing).
# Fix a file with: clang-format -i FILE
set -euo pipefail
cd "$(dirname "$0")/.."
format=${CLANG_FORMAT:-clang-format}
if git rev-parse --is-inside-work-tree > /dev/null 2>&1; then
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
else
  mapfile -t files < <(find src tests tools art sounds -name '*.cpp' -o -name '*.h' | sort)
fi
if "$format" --dry-run --Werror "${files[@]}"; then
  echo "Format: ${#files[@]} files follow .clang-format"
else
  echo "Format: the files above drift from .clang-format (clang-format -i FILE mends one)" >&2
  exit 1
fi
