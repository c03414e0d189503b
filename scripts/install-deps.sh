#!/usr/bin/env bash
# Installs what building and running Zelvo needs on Debian: compiler, CMake, Ninja, Qt 6 Widgets, a Japanese font, and
# clang-format 14, which the test command holds the sources to.
set -euo pipefail
packages=(g++ cmake ninja-build qt6-base-dev fonts-noto-cjk clang-format-14 "$@")
missing=()
for p in "${packages[@]}"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
    sudo_cmd=""
    [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
    $sudo_cmd apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi
