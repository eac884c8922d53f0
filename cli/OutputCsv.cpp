// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/Output.h"
#include "cli/OutputShared.h"

#include "engine/CameraList.h"
#include "engine/Csv.h"

namespace cli {

using namespace detail;

QByteArray Output::csv(const engine::Plan& plan, const engine::PlanFigures& figures)
{
    const QVector<QByteArray> records = engine::csv::rawRecords(engine::writeCameraList(plan.groups));
    QByteArray out;
    // The writer's header first, then one record per group; a record that
    // is neither (a preamble, should the writer ever add one) passes as it is.
    const int header = records.size() - plan.groups.size() - 1;
    for (int i = 0; i < records.size(); ++i) {
        QByteArray record = records.at(i);
        const bool endsLine = record.endsWith('\n');
        if (endsLine)
            record.chop(record.endsWith("\r\n") ? 2 : 1);
        if (i == header) {
            record += ",total_kbps,gb_per_day,required_gb";
        } else if (i > header && header >= 0) {
            const int index = i - header - 1;
            const engine::PlanGroup& g = plan.groups.at(index);
            const engine::GroupStorage storage = figures.groups.value(index);
            record += ',' + number(g.count * g.bitrateKbps).toLatin1() + ','
                + rounded(storage.gbPerDay, 3).toLatin1() + ',' + QByteArray::number(wholeGigabytes(storage.requiredGB));
        }
        out += record + '\n';
    }
    return out;
}

} // namespace cli
