#!/usr/bin/env bash
# Installs what is missing, builds, and starts one game (zelvo7 unless another is named) with the sample
# history file beside it.
set -euo pipefail
cd "$(dirname "$0")/.."
program="${1:-zelvo7}"
extra=()
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    extra=(xvfb)  # no screen here: run it on a virtual one
fi
bash scripts/install-deps.sh "${extra[@]}"
bash scripts/build.sh
if [ "${#extra[@]}" -gt 0 ]; then
    echo "No display found: starting $program on a virtual screen (xvfb-run)."
    exec xvfb-run -a "build/bin/$program"
fi
exec "build/bin/$program"
