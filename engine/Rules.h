// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "engine/Plan.h"

#include <QString>
#include <QStringList>

class BitrateTable;

// The editor's rules for a recommended bitrate, and the frame-standard
// switch's rule for the groups already planned.
namespace engine {

// Rates the program computes are not bounded by the field's validator;
// keeps the arithmetic inside int: a value that is not finite is no answer
// (0), values beyond int are clamped, the rest is truncated toward zero.
int truncateToInt(double value);

// Positions 18 to 21 of the frame-rate list stand for 1/2, 1/4, 1/8 and 1/16
// of a frame per second whatever their text; every other position is its
// text read as a decimal number (0 when it is none).
double frameRateForPosition(int index, const QString& text);
// The position the frame-rate list starts at.
constexpr int kDefaultFrameRatePosition = 1;

// The fixed-rate base scaled by a complexity index (0 Low: half, 1 Medium,
// 2 High: double); false for any other index.
bool scaleByComplexity(int base, int complexityIndex, int& result);
// The complexity-change rule: 2^(index - previousIndex) times the value,
// truncated toward zero.
int rescaleForComplexity(double value, int index, int previousIndex);

// The IPC encoding names as offered for a language (0 English, 1 Chinese,
// 8 Russian, ...): sorted by character code, without the smart-codec name
// that language does not sell.
QStringList offeredEncodings(QStringList names, int language);

// The recommended kbps per channel for the choices, exactly as the editor's
// fixed-rate mode computes it: the table's rate for the resolution at the
// frame rate of that list position, scaled by the complexity. 0 when the
// tables have no answer. Changes the table's encoding and frame standard.
int recommendBitrate(BitrateTable& table, FrameStandard standard, const QString& encoding,
                     const QString& resolution, int frameRatePosition, const QString& frameRateText,
                     Complexity complexity);

// The frame-standard switch applied to one group: 25 <-> 30 and 50 <-> 60
// follow the standard; a bitrate still equal to the old standard's
// recommendation (it was never typed) follows the new standard's, both as
// the editor recommends them: from the camera tables for either kind,
// scaled by the complexity. A rate the tables have no answer for stays.
// Returns false when the group's frame rate does not change.
bool retargetGroup(BitrateTable& table, FrameStandard to, const QString& type, const QString& encoding,
                   const QString& resolution, Complexity complexity, QString& frameRate, double& bitrateKbps);

} // namespace engine
