// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "engine/Plan.h"

#include <QString>
#include <QVector>

class BitrateTable;

// The edits a plan's group list takes, as plain operations on values: the
// window's undo steps, imports and velomar-calc all change groups through
// these, so the rules live in one place. Rows are positions from 0.
namespace engine {

// Rows sorted ascending, each once, all within [0, size): what the list's
// selection becomes before an edit uses it.
QVector<int> normalisedRows(QVector<int> rows, int size);

// The rows split into runs of consecutive rows, each as (first, last),
// in ascending order.
QVector<QPair<int, int>> contiguousRuns(const QVector<int>& sortedRows);

// One row moved from `from` to `to` (both positions in the list before the
// move; `to` is where the row ends up).
struct RowMove
{
    int from = 0;
    int to = 0;
};

// The single-row moves that shift every row of `rows` (sorted) by one
// place up (`delta` -1) or down (+1), rows already at the edge or blocked
// by a selected neighbour at the edge staying put. Empty when nothing
// moves.
QVector<RowMove> shiftMoves(const QVector<int>& rows, int delta, int size);
// The single-row moves that put `rows` (sorted), in their order, in front
// of the row now at `destination` (`size` puts them at the end).
QVector<RowMove> dropMoves(const QVector<int>& rows, int destination, int size);
// One change to the list's rows as a whole, so that whatever points at a
// row (the group in the form, a selection) can follow it by one rule.
struct RowChange
{
    enum Kind { Insert, Remove, Move, Reset };
    Kind kind = Reset;
    // Insert and Remove: the rows [first, last] after an insert, before a
    // removal. Move: `first` is the row moved and `last` where it ends up.
    int first = 0;
    int last = 0;

    static RowChange inserted(int first, int last) { return {Insert, first, last}; }
    static RowChange removed(int first, int last) { return {Remove, first, last}; }
    static RowChange moved(const RowMove& move) { return {Move, move.from, move.to}; }
    static RowChange wholeList() { return {Reset, 0, 0}; }

    // Where `row` is after the change; -1 when its group is gone (or the
    // list was replaced), and `row` itself when it was -1.
    int map(int row) const;
};

// Applies one move to `groups`.
void applyMove(QVector<PlanGroup>& groups, const RowMove& move);
// The move that undoes `move`.
RowMove inverseMove(const RowMove& move);

// Where the copies of `rows` (sorted) go when each is duplicated right after
// itself: the copy of rows[i] lands at rows[i] + i + 1.
QVector<int> duplicateRows(const QVector<int>& rows);

// The frame-standard switch applied to every group: 25 <-> 30 and 50 <-> 60
// follow the standard and a bitrate still at the old standard's
// recommendation follows the new one (see retargetGroup).
QVector<PlanGroup> retargetGroups(const QVector<PlanGroup>& groups, BitrateTable& table, FrameStandard to);

} // namespace engine
