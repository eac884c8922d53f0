#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Velomar developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Regenerates the shipped bitrate tables, frame-rate lists and scene table.

Run from anywhere: python3 data-src/make_tables.py
It rewrites the files under data/ (not the pictures, not Setup.xml).

Model
-----
* Full-rate figures (kbps, constant bitrate, medium-complexity daytime scene)
  per resolution and codec are listed below.
* Smart-codec variants (dynamic GOP / region of interest) are planned at
  0.6 of their base codec: conservative next to the ~50 % saving usually
  advertised, because the saving collapses in busy scenes.
* Bitrate falls more slowly than the frame rate (inter frames get cheaper
  but the I frames stay): 20, 15, 10, 5 and 1 fps get 0.85, 0.70, 0.55, 0.35
  and 0.13 of the full-rate value.  The 30 and 25 columns both hold the full
  rate, because a camera runs at its full rate under either frame standard.
* Everything is rounded to what an installer would type: multiples of 64
  from 1024 kbps up, multiples of 32 below, never less than 32.
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(os.path.dirname(HERE), "data")

HEADER_RATES = [30, 25, 20, 15, 10, 5, 1]
RATE_FACTORS = [1.0, 1.0, 0.85, 0.70, 0.55, 0.35, 0.13]
SMART_FACTOR = 0.6

# Camera resolutions, smallest first: (name, H.264, H.265)
IPC_FULL_RATE = [
    ("CIF",    512,   384),
    ("2CIF",   768,   512),
    ("D1",    1536,  1024),
    ("720P",  2048,  1280),
    ("1.3MP", 2560,  1536),
    ("1080P", 4096,  2048),
    ("3MP",   5120,  2560),
    ("4MP",   6144,  3072),
    ("5MP",   8192,  4096),
    ("6MP",  10240,  5120),
    ("8MP",  12288,  6144),
    ("12MP", 16384,  8192),
]

# Recorder channel formats: (name, H.264, H.265).  H.265 follows the camera
# ratios: about 0.7 for SD, about 0.6 around one megapixel, half from 1080P.
DVR_FULL_RATE = [
    ("CIF",      512,  384),
    ("D1",      1024,  704),
    ("960H",    1024,  704),
    ("720P",    2048, 1280),
    ("1080P-N", 2048, 1280),
    ("1080P",   4096, 2048),
    ("4MP-N",   3584, 1792),
    ("4MP",     6144, 3072),
]

# Scenes: (name, picture, complexity multiplier).  The classes follow the
# complexity hints the editor shows: Low (stairway, warehouse, meeting room)
# 0.6-0.7, Medium (reception, schoolyard, parking lot) 1.0, High (station,
# intersection, square, busy tills) 1.5-2.0.
SCENES = [
    ("Hospital",     "hospital.png",    0.7),   # corridor: little detail
    ("School",       "school.png",      1.0),
    ("Parking Lot",  "parkinglot.png",  1.0),
    ("Retail Store", "retailstore.png", 1.5),   # aisle plus a busy checkout
    ("Bank",         "bank.png",        1.0),   # lobby
    ("Warehouse",    "warehouse.png",   0.6),
    ("Station",      "station.png",     2.0),   # crowds, trains moving
]
SCENE_RESOLUTIONS = ["720P", "1080P", "4MP", "8MP"]
SCENE_ENCODINGS = ["H.264", "H.265"]

NTSC_CHOICES = [60, 30, 25, 24, 22, 20, 18, 16, 15, 14, 12, 10, 8, 6, 5, 4, 2, 1]
PAL_CHOICES = [50, 25, 24, 22, 20, 18, 16, 15, 14, 12, 10, 8, 6, 5, 4, 3, 2, 1]
FRACTIONS = ["1/2", "1/4", "1/8", "1/16"]


def installer_round(value):
    step = 64 if value >= 1024 else 32
    return max(32, int(value / step + 0.5) * step)


def table_row(full):
    values = [installer_round(full * f) for f in RATE_FACTORS]
    assert all(a >= b for a, b in zip(values, values[1:])), values
    return values


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="ascii", newline="\n") as f:
        f.write(text)


def write_table(path, rows):
    lines = ["Resolution," + ",".join(str(r) for r in HEADER_RATES)]
    for name, full in rows:
        lines.append(name + "," + ",".join(str(v) for v in table_row(full)))
    write(path, "\n".join(lines) + "\n")


def write_config(path, rows):
    parts = ['<?xml version="1.0" encoding="GB2312"?>', "<ConfigList>"]
    for name, full in rows:
        parts.append("<ConfigItem>")
        parts.append("<Resolution>%s</Resolution>" % name)
        parts.append("<Bitrate>%d</Bitrate>" % full)
        parts.append("</ConfigItem>")
    parts.append("</ConfigList>")
    write(path, "\n".join(parts) + "\n")


def ipc_tables():
    h264 = [(n, a) for n, a, _ in IPC_FULL_RATE]
    h265 = [(n, b) for n, _, b in IPC_FULL_RATE]
    smart264 = [(n, installer_round(a * SMART_FACTOR)) for n, a in h264]
    smart265 = [(n, installer_round(b * SMART_FACTOR)) for n, b in h265]
    return {
        "H.264": h264,
        "H.265": h265,
        # One smart codec, two market names: the editor offers one of the
        # H.264 names per language, so both files must stay identical.
        "Savra H.264": smart264,
        "H.264 Vavev": smart264,
        "Savra H.265": smart265,
        "H.265 Vavev": smart265,
    }


def main():
    ipc = ipc_tables()
    for encoding, rows in ipc.items():
        write_table(os.path.join(DATA, "IPCBitrate", encoding + ".csv"), rows)
    write_table(os.path.join(DATA, "DVRBitrate", "H.264.csv"),
                [(n, a) for n, a, _ in DVR_FULL_RATE])
    write_table(os.path.join(DATA, "DVRBitrate", "H.265.csv"),
                [(n, b) for n, _, b in DVR_FULL_RATE])

    write_config(os.path.join(DATA, "IPCBitrateConfig.xml"), ipc["H.264"])
    write_config(os.path.join(DATA, "DVRBitrateConfig.xml"),
                 [(n, a) for n, a, _ in DVR_FULL_RATE])

    for choices in (NTSC_CHOICES, PAL_CHOICES):
        assert len(choices) == 18 and choices[-1] == 1
        assert all(a > b for a, b in zip(choices, choices[1:]))
    frame = ['<?xml version="1.0" encoding="UTF-8"?>', "<FrameRate>"]
    for tag, choices in (("NTSC", NTSC_CHOICES), ("PAL", PAL_CHOICES)):
        frame.append("    <%s>" % tag)
        for text in [str(c) for c in choices] + FRACTIONS:
            frame.append("        <Item>%s</Item>" % text)
        frame.append("    </%s>" % tag)
    frame.append("</FrameRate>")
    write(os.path.join(DATA, "Frame.xml"), "\n".join(frame) + "\n")

    full = {enc: dict(ipc[enc]) for enc in SCENE_ENCODINGS}
    lines = ["Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path"]
    for name, picture, multiplier in SCENES:
        for resolution in SCENE_RESOLUTIONS:
            for encoding in SCENE_ENCODINGS:
                kbps = installer_round(full[encoding][resolution] * multiplier)
                lines.append("%s,%s,%s,%d,ScenePicture/%s"
                             % (name, encoding, resolution, kbps, picture))
    write(os.path.join(DATA, "Scene.csv"), "\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
