// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/PlanEdit.h"

#include "engine/Rules.h"

#include <algorithm>

namespace engine {

QVector<int> normalisedRows(QVector<int> rows, int size)
{
    rows.erase(std::remove_if(rows.begin(), rows.end(), [size](int row) { return row < 0 || row >= size; }),
               rows.end());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

QVector<QPair<int, int>> contiguousRuns(const QVector<int>& rows)
{
    QVector<QPair<int, int>> runs;
    for (const int row : rows) {
        if (!runs.isEmpty() && runs.last().second + 1 == row)
            runs.last().second = row;
        else
            runs.append({row, row});
    }
    return runs;
}

QVector<RowMove> shiftMoves(const QVector<int>& rows, int delta, int size)
{
    QVector<RowMove> moves;
    if (rows.isEmpty() || (delta != -1 && delta != 1))
        return moves;
    // Each row steps over its unselected neighbour; a selected row at the
    // edge stops the block behind it, so the selection keeps its shape.
    QVector<bool> selected(size, false);
    for (const int row : rows)
        selected[row] = true;
    if (delta < 0) {
        for (int row = 0; row < size; ++row) {
            if (!selected[row] || row == 0 || selected[row - 1])
                continue;
            moves.append({row, row - 1});
            std::swap(selected[row], selected[row - 1]);
        }
    } else {
        for (int row = size - 1; row >= 0; --row) {
            if (!selected[row] || row == size - 1 || selected[row + 1])
                continue;
            moves.append({row, row + 1});
            std::swap(selected[row], selected[row + 1]);
        }
    }
    return moves;
}

QVector<RowMove> dropMoves(const QVector<int>& rows, int destination, int size)
{
    QVector<RowMove> moves;
    destination = std::clamp(destination, 0, size);
    // Rows above the destination go, the last first, to just above it; each
    // move only shifts rows below the ones still to go, so those stay where
    // they were. Then the rows below go, the first first, to the places
    // after them. One move per row that changes place.
    QVector<int> above;
    QVector<int> below;
    for (const int row : rows)
        (row < destination ? above : below).append(row);
    for (int i = above.size() - 1; i >= 0; --i) {
        const int to = destination - 1 - (above.size() - 1 - i);
        if (above.at(i) != to)
            moves.append({above.at(i), to});
    }
    for (int i = 0; i < below.size(); ++i) {
        const int to = destination + i;
        if (below.at(i) != to)
            moves.append({below.at(i), to});
    }
    return moves;
}

void applyMove(QVector<PlanGroup>& groups, const RowMove& move)
{
    if (move.from == move.to)
        return;
    groups.move(move.from, move.to);
}

int RowChange::map(int row) const
{
    if (row < 0)
        return row;
    switch (kind) {
    case Insert:
        return row >= first ? row + (last - first + 1) : row;
    case Remove:
        if (row < first)
            return row;
        return row > last ? row - (last - first + 1) : -1;
    case Move:
        if (row == first)
            return last;
        if (first < last && row > first && row <= last)
            return row - 1;
        if (first > last && row >= last && row < first)
            return row + 1;
        return row;
    case Reset:
        break;
    }
    return -1;
}

RowMove inverseMove(const RowMove& move)
{
    return {move.to, move.from};
}

QVector<int> duplicateRows(const QVector<int>& rows)
{
    QVector<int> copies;
    copies.reserve(rows.size());
    for (int i = 0; i < rows.size(); ++i)
        copies.append(rows.at(i) + i + 1);
    return copies;
}

QVector<PlanGroup> retargetGroups(const QVector<PlanGroup>& groups, BitrateTable& table, FrameStandard to)
{
    QVector<PlanGroup> out = groups;
    for (PlanGroup& group : out) {
        QString frameRate = group.frameRate;
        double rate = group.bitrateKbps;
        if (!retargetGroup(table, to, group.type, group.encoding, group.resolution, group.complexity, frameRate,
                           rate))
            continue;
        group.frameRate = frameRate;
        group.bitrateKbps = rate;
    }
    return out;
}

} // namespace engine
