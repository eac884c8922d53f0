// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The workloads the benchmark driver runs, each in a process of its own so
// that its CPU time and peak memory are its alone. A probe prints its
// figures as "figure <name> <value>" lines and returns 0 when it ran to the
// end.

namespace bench {

// Velomar's whole start-up path up to the first paint of the main window,
// then quit.
int probeStartUp(int argc, char** argv);
// The floor start-up: a bare Qt main window with a label, first paint, quit.
int probeBareWindow(int argc, char** argv);
// One add to the device list at 10, 100 and 1,000 groups, and memory per group.
int probePlan(int argc, char** argv);
// The device list over a long plan: memory after scrolling 10,000 groups,
// and opening, undoing a clear and one update at 10, 1,000 and 10,000.
int probeList(int argc, char** argv);
// The PDF report of 10 and of 1,000 groups.
int probeReport(int argc, char** argv);
// The editor's catalogue objects and 10,000 lookups against reading the data.
int probeCatalogue(int argc, char** argv);
// Placing a 1,000- and a 10,000-group plan on recorders (the automatic
// choice over the shipped catalogue).
int probePlacement(int argc, char** argv);

// A stray file among the bitrate tables (InputProbes.cpp): writes the
// folders under argv[3] (the tables alone, and beside 100 KiB to 10 MiB of
// each kind of garbage); reads those of argv[4] KiB once, for counting; or
// reads 1 MiB and 10 MiB in turns and reports their CPU times.
int probeStrayWrite(int argc, char** argv);
int probeStrayRead(int argc, char** argv);
int probeStrayTimed(int argc, char** argv);
// The fuzzers' deeply nested XML through the readers that once took minutes
// over it, against the same bytes unnested: argv[3] "deep", "flat" or
// "none" (the probe alone) once, for counting; or both in turns, timed.
int probeNesting(int argc, char** argv);
int probeNestingTimed(int argc, char** argv);

// Grabs of the window in its main states into the folder argv[3], for
// comparing two builds' screens.
int probeShots(int argc, char** argv);

} // namespace bench
