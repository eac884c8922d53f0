#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velomar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages Velomar needs to build, test and run.
# Idempotent: only missing packages are installed, and apt is left alone
# when everything is present.
set -euo pipefail

PACKAGES=(
    cmake ninja-build g++ pkg-config ccache
    qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    qt6-svg-dev qt6-5compat-dev qt6-translations-l10n qt6-qpa-plugins
    libgl-dev libvulkan-dev
    fonts-dejavu-core fonts-noto-cjk
    xvfb xauth poppler-utils
)
if [ "${VELOMAR_WITH_FUZZ:-0}" = 1 ]; then
    # llvm-14 carries llvm-symbolizer, which turns sanitizer reports into file:line.
    PACKAGES+=(clang-14 libfuzzer-14-dev libclang-rt-14-dev llvm-14)
fi

missing=()
for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then SUDO="sudo"; else
        echo "Missing packages (${missing[*]}) and not root: install them and run again." >&2
        exit 1
    fi
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
