#!/usr/bin/env bash
# Fails when a tracked C++ source differs from what clang-format 14 makes of it with the root .clang-format.
# Apply the format with: bash scripts/check-format.sh --fix
set -euo pipefail
cd "$(dirname "$0")/.."
formatter=clang-format-14
command -v "$formatter" >/dev/null || formatter=clang-format
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t sources < <(git ls-files '*.cpp' '*.h')
else
    mapfile -t sources < <(find app src tests bench -name '*.cpp' -o -name '*.h')
fi
if [ "${1:-}" = "--fix" ]; then
    "$formatter" -i "${sources[@]}"
else
    "$formatter" --dry-run --Werror "${sources[@]}"
    echo "format: ${#sources[@]} sources follow .clang-format"
fi
