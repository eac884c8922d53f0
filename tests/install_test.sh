#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velomar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# install_test BUILD_DIR INSTALL_PROBE
#
# Installs the build into a scratch tree (DESTDIR, prefix /usr, as the Debian
# package does) and uses it like a user would, with a scratch home: the
# command line answers --version, the program starts and finds its data and
# skin, a scene table imported lands in the user's data folder, a changed
# setting lands in the user's Setup.xml, the next start reads both, and the
# installed tree is never written. The desktop files are checked with the
# validators that are installed.
set -euo pipefail

build="$1"
probe="$2"
scratch="$(mktemp -d "${TMPDIR:-/tmp}/velomar-install-test.XXXXXX")"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

DESTDIR="$scratch/root" cmake --install "$build" --prefix /usr >"$scratch/install.log" 2>&1 \
    || { cat "$scratch/install.log" >&2; fail "cmake --install"; }
prefix="$scratch/root/usr"

export HOME="$scratch/home"
export XDG_DATA_HOME="$HOME/.local/share" XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache"
export XDG_RUNTIME_DIR="$scratch/run" TMPDIR="$scratch/tmp"
# The skin's lines are quiet unless asked for; the starts below wait for them.
export QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="qt.qpa.*=false;velomar.skin.debug=true"
mkdir -p "$HOME" "$TMPDIR" && mkdir -m 700 "$XDG_RUNTIME_DIR"
user="$XDG_DATA_HOME/Velomar"

# ---- the layout
for f in bin/Velomar bin/velomar-calc share/velomar/Setup.xml share/velomar/Scene.csv \
         share/velomar/IPCBitrate/H.264.csv share/velomar/translations/velomar_zh.qm \
         share/applications/com.velomar.Velomar.desktop share/metainfo/com.velomar.Velomar.metainfo.xml \
         share/mime/packages/com.velomar.Velomar.xml \
         share/icons/hicolor/scalable/apps/com.velomar.Velomar.svg \
         share/icons/hicolor/256x256/apps/com.velomar.Velomar.png \
         share/icons/hicolor/16x16/mimetypes/application-x-velomar-plan.png \
         share/man/man1/Velomar.1 share/man/man1/velomar-calc.1; do
    [ -f "$prefix/$f" ] || fail "$f is not installed"
done
skin="$(find "$prefix/lib" -path '*/velomar/plugins/skins/libLustrel.so' | head -n1)"
[ -n "$skin" ] || fail "the skin plug-in is not under lib*/velomar/plugins/skins"
png="$(find "$prefix/lib" -path '*/velomar/plugins/imageformats/libvelomar_png.so' | head -n1)"
[ -n "$png" ] || fail "the PNG reader plug-in is not under lib*/velomar/plugins/imageformats"
[ ! -e "$prefix/bin/Setup.xml" ] || fail "data installed beside the executables"
# Each user manual the build wrote goes to the data folder.
manuals=("0:Velomar User Manual.pdf" "1:Velomar用户使用手册.pdf" "8:Velomar Руководство пользователя.pdf")
for entry in "${manuals[@]}"; do
    name="${entry#*:}"
    if [ -f "$build/$name" ]; then
        cmp -s "$build/$name" "$prefix/share/velomar/$name" || fail "$name is not installed in share/velomar"
    fi
done

snapshot() { (cd "$scratch/root" && find . -type f -print0 | sort -z | xargs -0 sha256sum); }
snapshot >"$scratch/before"

# ---- the command line
"$prefix/bin/velomar-calc" --version >"$scratch/calc.out" 2>&1 \
    || { cat "$scratch/calc.out" >&2; fail "velomar-calc --version"; }

# ---- the program, started like the menu entry does; it runs until it has
# reported the skin it loaded, then is ended.
start_velomar() {
    local log="$1"
    "$prefix/bin/Velomar" >"$log" 2>&1 &
    local pid=$!
    pids+=("$pid")
    for _ in $(seq 1 200); do
        grep -q 'LoadSkin = ' "$log" && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null || { cat "$log" >&2; fail "Velomar ended during start-up"; }
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

start_velomar "$scratch/first.log"
grep -q 'LoadSkin = Lustrel Success' "$scratch/first.log" \
    || { cat "$scratch/first.log" >&2; fail "the installed Velomar did not load its skin"; }

# ---- what the user changes goes to the user's folder
cp "$probe" "$prefix/bin/install_probe"
mkdir -p "$scratch/import/pics"
printf 'picture' >"$scratch/import/pics/lobby.png"
printf 'Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path\nLobby,H.264,1080P,2800,pics/lobby.png\nYard,H.265,4MP,2400,pics/yard.png\n' \
    >"$scratch/import/scenes.csv"
"$prefix/bin/install_probe" import "$scratch/import/scenes.csv" >"$scratch/probe.out" \
    || { cat "$scratch/probe.out" >&2; fail "importing the scene table"; }
cmp -s "$scratch/import/scenes.csv" "$user/Scene.csv" || fail "the scene table is not in $user"
cmp -s "$scratch/import/pics/lobby.png" "$user/ScenePicture/lobby.png" || fail "the picture is not in $user"
# The ☰ menu's User Manual, from a folder without a manual, opens the
# installed one.
for entry in "${manuals[@]}"; do
    name="${entry#*:}"
    [ -f "$build/$name" ] || continue
    found="$(cd "$scratch/import" && "$prefix/bin/install_probe" manual "${entry%%:*}")"
    [ "$found" = "$prefix/share/velomar/$name" ] || fail "the User Manual menu opens '$found', not the installed $name"
done
"$prefix/bin/install_probe" configure Skin NoSuchSkin >"$scratch/probe.out" \
    || { cat "$scratch/probe.out" >&2; fail "changing a setting"; }
grep -q '<Value>NoSuchSkin</Value>' "$user/Setup.xml" || fail "the changed setting is not in $user/Setup.xml"
rm "$prefix/bin/install_probe"

# ---- the next start reads the user's copies
start_velomar "$scratch/second.log"
grep -q 'LoadSkin = NoSuchSkin failed' "$scratch/second.log" \
    || { cat "$scratch/second.log" >&2; fail "Velomar did not read the user's Setup.xml"; }
cp "$probe" "$prefix/bin/install_probe"
[ "$("$prefix/bin/install_probe" scenes | tr '\n' ' ')" = "Lobby Yard " ] || fail "the imported scenes are not read back"
rm "$prefix/bin/install_probe"
cmp -s "$scratch/import/scenes.csv" "$user/Scene.csv" || fail "the user's scene table changed"

snapshot >"$scratch/after"
diff "$scratch/before" "$scratch/after" >&2 || fail "the installed tree was written"

# ---- the desktop files, with whatever validators are installed
validated=()
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$prefix/share/applications/com.velomar.Velomar.desktop" || fail "desktop-file-validate"
    validated+=(desktop-file-validate)
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net --no-color "$prefix/share/metainfo/com.velomar.Velomar.metainfo.xml" \
        >"$scratch/appstream.out" 2>&1 || { cat "$scratch/appstream.out" >&2; fail "appstreamcli validate"; }
    validated+=(appstreamcli)
fi
if command -v update-mime-database >/dev/null; then
    cp -r "$prefix/share/mime" "$scratch/mime"
    update-mime-database "$scratch/mime" >/dev/null 2>&1 || fail "update-mime-database"
    grep -q 'application/x-velomar-plan:\*\.velomar' "$scratch/mime/globs" || fail "no glob for *.velomar"
    validated+=(update-mime-database)
fi
echo "installed layout, per-user data and the desktop files are fine (checked with: ${validated[*]:-no validator})"
