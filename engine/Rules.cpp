// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/Rules.h"

#include "engine/BitrateTable.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

namespace {
// The frame-rate list ends with four fractional positions (1/2 ... 1/16 fps)
// whose texts are not numbers; the recommendation reads them by position.
constexpr int kFirstFractionPosition = 18;
constexpr double kFractionRates[] = {0.5, 0.25, 0.125, 0.0625};
constexpr int kFractionCount = int(sizeof(kFractionRates) / sizeof(kFractionRates[0]));

// The frame rates that change with the standard, PAL first.
struct StandardPair
{
    const char* pal;
    const char* ntsc;
    double palFps;
    double ntscFps;
};
constexpr StandardPair kStandardPairs[] = {{"25", "30", 25.0, 30.0}, {"50", "60", 50.0, 60.0}};
} // namespace

int truncateToInt(double value)
{
    if (!std::isfinite(value))
        return 0;
    if (value >= double(INT_MAX))
        return INT_MAX;
    if (value <= double(INT_MIN))
        return INT_MIN;
    return int(value);   // toward zero
}

double frameRateForPosition(int index, const QString& text)
{
    if (index >= kFirstFractionPosition && index < kFirstFractionPosition + kFractionCount)
        return kFractionRates[index - kFirstFractionPosition];
    bool ok = false;
    const double rate = text.toDouble(&ok);
    return ok ? rate : 0.0;
}

bool scaleByComplexity(int base, int complexityIndex, int& result)
{
    switch (complexityIndex) {
    case int(Complexity::Low):
        result = base / 2;
        return true;
    case int(Complexity::Medium):
        result = base;
        return true;
    case int(Complexity::High):
        result = truncateToInt(double(base) * 2.0);
        return true;
    default:
        return false;
    }
}

int rescaleForComplexity(double value, int index, int previousIndex)
{
    return truncateToInt(std::pow(2.0, index - previousIndex) * value);
}

QStringList offeredEncodings(QStringList names, int language)
{
    std::sort(names.begin(), names.end());
    // Each smart codec is sold under one market name per region.
    if (language == 0)
        names.removeAll(QStringLiteral("Savra H.264"));
    else
        names.removeAll(QStringLiteral("H.264 Vavev"));
    return names;
}

int recommendBitrate(BitrateTable& table, FrameStandard standard, const QString& encoding, const QString& resolution,
                     int frameRatePosition, const QString& frameRateText, Complexity complexity)
{
    table.setEncoding(encoding);
    table.setFrameStandard(int(standard));
    // The tables are keyed by camera; the device kind does not change which
    // table recommends.
    const int base =
        table.lookupBitrate(resolution, int(DeviceKind::Ipc), frameRateForPosition(frameRatePosition, frameRateText));
    int value = 0;
    scaleByComplexity(base, int(complexity), value);
    return value;
}

bool retargetGroup(BitrateTable& table, FrameStandard to, const QString& type, const QString& encoding,
                   const QString& resolution, Complexity complexity, QString& frameRate, double& bitrateKbps)
{
    const bool toPal = to == FrameStandard::Pal;
    const StandardPair* pair = nullptr;
    for (const StandardPair& p : kStandardPairs) {
        if (frameRate == QLatin1String(toPal ? p.ntsc : p.pal)) {
            pair = &p;
            break;
        }
    }
    if (!pair)
        return false;
    const QString oldRate = frameRate;
    frameRate = QString::fromLatin1(toPal ? pair->pal : pair->ntsc);

    if (deviceKindCode(type) == 0)
        return true;

    // A bitrate still equal to the old standard's recommendation was never
    // typed by hand, so it follows the new standard. The value decides, not
    // the group's mark: a plan file without one marks every rate as
    // recommended. Whole rates have no list position of their own.
    const FrameStandard from = toPal ? FrameStandard::Ntsc : FrameStandard::Pal;
    const int oldRecommendation = recommendBitrate(table, from, encoding, resolution, -1, oldRate, complexity);
    if (oldRecommendation > 0 && double(oldRecommendation) == std::trunc(bitrateKbps)) {
        const int recommendation = recommendBitrate(table, to, encoding, resolution, -1, frameRate, complexity);
        if (recommendation > 0)
            bitrateKbps = recommendation;
    }
    return true;
}

} // namespace engine
