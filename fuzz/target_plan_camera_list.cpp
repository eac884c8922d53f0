// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A plan file out as a camera list and back: every plan the reader accepts
// comes back with the same groups and the same figures, as long as the
// data offers what its groups name; a group naming what the data lacks is
// refused at its row, in the column of what it names.
#include "fuzz/FuzzTargets.h"

#include "engine/CameraList.h"
#include "engine/Catalogue.h"
#include "engine/Figures.h"
#include "engine/PlanFile.h"
#include "engine/Rules.h"

#include <QStringList>

namespace velomar_fuzz {

namespace {

QString matching(const QStringList& list, const QString& text)
{
    for (const QString& entry : list) {
        if (entry.compare(text, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return QString();
}

// Whether the list reader finds every choice of the group in the data, an
// empty one taking the default; `column` names the first it does not.
bool offered(const engine::Catalogue& data, const engine::PlanGroup& g, engine::FrameStandard standard, int language,
             QString& column)
{
    const QStringList encodings = data.encodings(language);
    const QString encoding = g.encoding.trimmed().isEmpty() ? encodings.value(0) : matching(encodings, g.encoding.trimmed());
    column = QStringLiteral("encoding");
    if (encoding.isEmpty())
        return false;
    const QStringList resolutions = data.resolutions(encoding, engine::DeviceKind(engine::deviceKindCode(g.type)));
    column = QStringLiteral("resolution");
    if (resolutions.isEmpty() || (!g.resolution.trimmed().isEmpty() && matching(resolutions, g.resolution.trimmed()).isEmpty()))
        return false;
    const QStringList rates = data.frameRates(standard);
    column = QStringLiteral("fps");
    if (g.frameRate.trimmed().isEmpty())
        return rates.size() > engine::kDefaultFrameRatePosition;
    return rates.contains(g.frameRate.trimmed());
}

// Every figure of the plan, exactly: the same groups in the same order give
// the same bits.
QString figuresText(const engine::Plan& plan)
{
    const engine::PlanFigures f = engine::computeFigures(plan);
    QStringList parts;
    const auto add = [&parts](double value) { parts << QString::number(value, 'a'); };
    add(f.totals.recordingKbps);
    add(f.totals.liveViewKbps);
    add(f.totals.channelCount);
    add(f.totals.ipcCount);
    add(f.totals.dvrCount);
    add(f.liveView.value);
    add(int(f.liveView.unit));
    add(f.time.shown);
    add(double(f.time.days));
    add(f.time.weeks);
    add(f.time.months);
    add(f.disk.value);
    add(f.disk.terabytes);
    add(f.disk.gigabytes);
    for (const engine::GroupStorage& g : f.groups) {
        add(g.gbPerDay);
        add(g.hoursPerDay);
        add(g.retentionDays);
        add(g.requiredGB);
    }
    add(f.storage.valid);
    add(f.storage.recorders);
    add(f.storage.disks);
    add(f.storage.usableTBPerRecorder);
    add(f.network.uplinkMbps);
    add(f.network.utilisationPercent);
    return parts.join(QLatin1Char(' '));
}

void roundTrip(const engine::Plan& plan, int language)
{
    const engine::Catalogue& data = cameraListCatalogue();
    bool allOffered = true;
    QString refusedColumn;
    for (const engine::PlanGroup& g : plan.groups) {
        if (!offered(data, g, plan.standard, language, refusedColumn)) {
            allOffered = false;
            break;
        }
    }

    const QByteArray list = engine::writeCameraList(plan.groups);
    const engine::CameraListResult back =
        engine::readCameraList(list, QStringLiteral("export.csv"), data, plan.standard, language);
    if (!allOffered) {
        expect(back.error.isError(), "a group naming what the data lacks is refused");
        expect(back.error.column == refusedColumn, "the refusal names the column of what the data lacks");
        return;
    }
    expect(!back.error.isError(), "an exported plan reads back as a list");
    expect(back.groups.size() == plan.groups.size(), "every group comes back");
    for (int i = 0; i < plan.groups.size() && i < back.groups.size(); ++i) {
        const engine::PlanGroup& was = plan.groups.at(i);
        const engine::PlanGroup& is = back.groups.at(i);
        // Blanks around it are dropped, and its line breaks read as LF.
        QString name = was.name.trimmed();
        name.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        name.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        expect(is.name == name, "a group keeps its name");
        expect(is.count == was.count && is.type == was.type && is.usage == was.usage
                   && is.complexity == was.complexity,
               "a group keeps its count, type, usage and complexity");
        expect(is.bitrateKbps == was.bitrateKbps, "a group keeps its rate exactly");
        expect(is.bitrateTyped == was.bitrateTyped, "a group keeps where its rate came from");
        engine::GroupRecording recording = was.recording;
        // A continuous group's share has no effect and is not written.
        if (recording.mode == engine::RecordingMode::Continuous)
            recording.eventSharePercent = engine::GroupRecording().eventSharePercent;
        expect(is.recording == recording, "a group keeps how it records");
        expect(was.encoding.trimmed().isEmpty() || is.encoding.compare(was.encoding.trimmed(), Qt::CaseInsensitive) == 0,
               "a group keeps its encoding");
        expect(was.resolution.trimmed().isEmpty()
                   || is.resolution.compare(was.resolution.trimmed(), Qt::CaseInsensitive) == 0,
               "a group keeps its resolution");
        expect(was.frameRate.trimmed().isEmpty() || is.frameRate == was.frameRate.trimmed(),
               "a group keeps its frame rate");
    }
    engine::Plan again = plan;
    again.groups = back.groups;
    expect(figuresText(again) == figuresText(plan), "the plan's figures come back exactly");
}

} // namespace

void planCameraList(const QByteArray& input)
{
    const engine::PlanReadResult read = engine::readPlan(input, QStringLiteral("fuzz.velomar"));
    if (read.error.isError())
        return;
    for (int language : {0, 1})
        roundTrip(read.plan, language);
}

} // namespace velomar_fuzz
