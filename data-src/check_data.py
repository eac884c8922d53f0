#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Velomar developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Checks the shipped data the way the program reads it.

Run from anywhere: python3 data-src/check_data.py [data-folder]
Exits non-zero and lists every problem found.
"""
import os
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(HERE), "data")
HEADER = [30.0, 25.0, 20.0, 15.0, 10.0, 5.0, 1.0]
problems = []


def fields(line):
    # the program splits on "," and drops empty fields; nothing is trimmed
    return [f for f in line.split(",") if f != ""]


def read_lines(path):
    with open(path, "rb") as f:
        raw = f.read()
    if raw.startswith(b"\xef\xbb\xbf"):
        problems.append("%s: starts with a byte-order mark" % path)
    try:
        text = raw.decode("ascii")
    except UnicodeDecodeError:
        problems.append("%s: not plain ASCII" % path)
        text = raw.decode("utf-8", "replace")
    if "\r" in text:
        problems.append("%s: carriage returns" % path)
    return text.split("\n")


def check_table(path):
    lines = read_lines(path)
    head = fields(lines[0])
    rates = [float(f) for f in head[1:]]
    if rates != HEADER or lines[0] != "Resolution,30,25,20,15,10,5,1":
        problems.append("%s: header %r" % (path, lines[0]))
    rows = {}
    for n, line in enumerate(lines[1:], 2):
        if line == "":
            continue
        f = fields(line)
        if len(f) != len(line.split(",")):
            problems.append("%s:%d: empty field" % (path, n))
        if len(f) != 8:
            problems.append("%s:%d: %d fields" % (path, n, len(f)))
            continue
        if f[0] != f[0].strip():
            problems.append("%s:%d: blanks around the resolution" % (path, n))
        try:
            v = [int(x) for x in f[1:]]
        except ValueError:
            problems.append("%s:%d: not a whole number" % (path, n))
            continue
        if v[0] != v[1]:
            problems.append("%s:%d: NTSC and PAL full rate differ" % (path, n))
        if any(a < b for a, b in zip(v, v[1:])):
            problems.append("%s:%d: rises as the frame rate falls" % (path, n))
        if any(x <= 0 or x % 32 for x in v):
            problems.append("%s:%d: value not a positive multiple of 32" % (path, n))
        if f[0] in rows:
            problems.append("%s:%d: resolution %s twice" % (path, n, f[0]))
        rows[f[0]] = v
    return rows


def lookup(row, f, pal):
    # the program's recommendation: scaled above the full rate, linear between
    # the columns (the 25 column is skipped under NTSC), flat below 1 fps
    h, v = HEADER, row
    full = 25.0 if pal else 30.0
    if f >= (h[1] if pal else h[0]):
        return int(f * v[0] / full)
    pairs = [(1, 2), (2, 3), (3, 4), (4, 5), (5, 6)] if pal else [(0, 2), (2, 3), (3, 4), (4, 5), (5, 6)]
    for a, b in pairs:
        if h[b] < f <= h[a]:
            return int((f - h[b]) * (v[a] - v[b]) / (h[a] - h[b]) + v[b])
    return v[6]


def frame_value(i, text):
    return [0.5, 0.25, 0.125, 0.0625][i - 18] if i >= 18 else float(text)


ipc = {}
for folder, store in (("IPCBitrate", ipc), ("DVRBitrate", {})):
    names = sorted(os.listdir(os.path.join(DATA, folder)), key=str.lower)
    for name in names:
        enc, _ = os.path.splitext(name)
        store[enc] = check_table(os.path.join(DATA, folder, name))
        if folder == "DVRBitrate":
            dvr = store

for needed in ("H.264", "H.265", "Savra H.264", "H.264 Vavev", "Savra H.265", "H.265 Vavev"):
    if needed not in ipc:
        problems.append("IPCBitrate: no table for %s" % needed)
if ipc.get("Savra H.264") != ipc.get("H.264 Vavev") or ipc.get("Savra H.265") != ipc.get("H.265 Vavev"):
    problems.append("IPCBitrate: the two names of the smart codec disagree")
for base, smaller in (("H.264", "H.265"), ("H.264", "Savra H.264"), ("H.265", "Savra H.265")):
    for res, v in ipc.get(base, {}).items():
        w = ipc.get(smaller, {}).get(res)
        if w is None:
            problems.append("%s lacks %s" % (smaller, res))
        elif any(b > a for a, b in zip(v, w)):
            problems.append("%s %s above %s" % (smaller, res, base))
for res, v in dvr.get("H.264", {}).items():
    w = dvr.get("H.265", {}).get(res)
    if w is None or any(b > a for a, b in zip(v, w)):
        problems.append("DVR H.265 %s missing or above H.264" % res)
# the resolutions stay in one order everywhere, and the order is by size
for enc, rows in ipc.items():
    if list(rows) != list(ipc["H.264"]):
        problems.append("IPCBitrate/%s: rows differ from H.264" % enc)
    fulls = [v[0] for v in rows.values()]
    if fulls != sorted(fulls):
        problems.append("IPCBitrate/%s: full rates not ascending" % enc)

for name, table in (("IPCBitrateConfig.xml", ipc["H.264"]), ("DVRBitrateConfig.xml", dvr["H.264"])):
    path = os.path.join(DATA, name)
    raw = open(path, "rb").read()
    if not raw.startswith(b'<?xml version="1.0" encoding="GB2312"?>'):
        problems.append("%s: declaration" % name)
    root = ET.fromstring(raw.decode("ascii").split("?>", 1)[1])
    items = [(e.find(".//Resolution").text, int(e.find(".//Bitrate").text)) for e in root]
    if root.tag != "ConfigList" or items != [(r, v[0]) for r, v in table.items()]:
        problems.append("%s: does not match the H.264 table" % name)

frames = ET.parse(os.path.join(DATA, "Frame.xml")).getroot()
for std, double, full in (("NTSC", "60", "30"), ("PAL", "50", "25")):
    texts = [e.text for e in frames.find(".//" + std)]
    whole = texts[:18]
    if len(texts) != 22 or texts[0] != double or texts[1] != full or texts[17] != "1" \
            or texts[18:] != ["1/2", "1/4", "1/8", "1/16"] \
            or any(int(a) <= int(b) for a, b in zip(whole, whole[1:])):
        problems.append("Frame.xml: %s list %r" % (std, texts))
    # every choice must give a sensible recommendation for every row
    for enc, rows in list(ipc.items()) + [("DVR " + e, r) for e, r in dvr.items()]:
        for res, v in rows.items():
            got = [lookup(v, frame_value(i, t), std == "PAL") for i, t in enumerate(texts)]
            if got[1] != v[0] or any(a < b for a, b in zip(got, got[1:])) or min(got) <= 0:
                problems.append("%s %s %s: recommendations %r" % (std, enc, res, got))

lines = read_lines(os.path.join(DATA, "Scene.csv"))
if lines[0] != "Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path":
    problems.append("Scene.csv: header")
seen = set()
for n, line in enumerate(lines[1:], 2):
    if line == "":
        continue
    f = fields(line)
    if len(f) != 5 or len(line.split(",")) != 5:
        problems.append("Scene.csv:%d: %d fields" % (n, len(f)))
        continue
    scene, enc, res, kbps, pic = f
    if (scene, enc, res) in seen:
        problems.append("Scene.csv:%d: repeated" % n)
    seen.add((scene, enc, res))
    if enc not in ipc or res not in ipc[enc]:
        problems.append("Scene.csv:%d: %s %s has no table row" % (n, enc, res))
    if not kbps.isdigit() or int(kbps) % 32:
        problems.append("Scene.csv:%d: bitrate %s" % (n, kbps))
    base = os.path.basename(pic.replace("\\", "/"))
    if base != base.lower() or " " in base or not os.path.isfile(os.path.join(DATA, "ScenePicture", base)):
        problems.append("Scene.csv:%d: picture %s" % (n, pic))

setup = ET.parse(os.path.join(DATA, "Setup.xml")).getroot()
want = {"Translator": "0", "Languages": "0,1,8", "Skin": "Lustrel"}
for key in ("Translator", "Languages", "LogLevel", "VersionType", "PingThread", "TaskThread", "LogSaveDay", "Skin"):
    e = setup.find(key)
    if e is None or e.find("Value") is None or (key in want and e.find("Value").text != want[key]):
        problems.append("Setup.xml: %s" % key)

for p in problems:
    print(p)
print("%d problem(s)" % len(problems))
sys.exit(1 if problems else 0)
