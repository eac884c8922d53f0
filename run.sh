#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velomar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds the program, and starts Velomar.
#
# Builds only what the window needs (the program, the skin, the data, the
# translations and the manual); ./test.sh builds the tests, fuzz targets and
# benchmarks as well.
set -euo pipefail
cd "$(dirname "$0")"

# Asked first: building takes minutes, and a window with nowhere to show
# is no use at the end of them.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != offscreen ]; then
    cat >&2 <<'MSG'
No display found, so the window has nowhere to show. Either
  xvfb-run -a ./run.sh                     a virtual screen (Debian package xvfb)
  QT_QPA_PLATFORM=offscreen ./run.sh       no screen at all
or, for the figures without a window, build and use the command line:
  ./setup.sh && cmake --preset default && cmake --build build --target velomar-calc
  ./build/velomar-calc --help
MSG
    exit 1
fi

./setup.sh
# Objects are cached by their paths below this folder, so another clone of
# the project (CI's, a second work tree) builds from the same cache.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
cmake --preset default >/dev/null
cmake --build build -j"$(nproc)" --target Velomar velomar-calc Lustrel velomar_png velomar_data \
    velomar_translations velomar_manual velomar_desktop
exec ./build/Velomar
