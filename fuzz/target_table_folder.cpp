// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A whole BitrateTable over a fixture folder whose table files are the input,
// with the recommendation looked up for every resolution it lists.
#include "fuzz/FuzzTargets.h"

#include "engine/BitrateTable.h"

#include <limits>

namespace velomar_fuzz {

void tableFolder(const QByteArray& input)
{
    useAppFolder(QStringLiteral("table_folder"));
    writeWorkFile(QStringLiteral("table_folder/IPCBitrate/H.264.csv"), input);
    writeWorkFile(QStringLiteral("table_folder/DVRBitrate/H.264.csv"), input);

    BitrateTable table;
    QStringList resolutions;
    table.getResolutions(1, resolutions);
    table.getResolutions(2, resolutions);
    resolutions.append(QString());
    // Rates a user can type or pick, and ones no form offers.
    const double rates[] = {-1.0, 0.0, 0.5, 1.0, 7.5, 12.5, 15.0, 22.5, 25.0, 30.0, 60.0, 1e9,
                            std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
    for (int standard : {0, 1}) {
        table.setFrameStandard(standard);
        for (int kind : {1, 2}) {
            int looked = 0;
            for (const QString& resolution : std::as_const(resolutions)) {
                if (++looked > 16)
                    break;
                for (double rate : rates)
                    table.lookupBitrate(resolution, kind, rate);
            }
        }
    }
    QStringList other;
    table.setEncodingAndGetResolutions(other, 2, QStringLiteral("H.265"));
    expect(other.isEmpty(), "an encoding without a file lists no resolutions");
}

} // namespace velomar_fuzz
