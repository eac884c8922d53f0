#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velomar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds, and starts Velomar.
set -euo pipefail
cd "$(dirname "$0")"
./setup.sh
cmake --preset default >/dev/null
cmake --build build -j"$(nproc)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != offscreen ]; then
    echo "No display found: run 'xvfb-run -a ./run.sh' for a virtual screen, or QT_QPA_PLATFORM=offscreen ./run.sh to run headless." >&2
    exit 1
fi
exec ./build/Velomar
