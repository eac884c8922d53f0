// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/BitrateTable.h"

#include "engine/BitrateConfigReader.h"
#include "engine/Rules.h"
#include "toolkit/KestraGUIToolkit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <climits>
#include <cmath>

using KestraGUIToolkit::GetTargetPathFile;

namespace {
// The lookup reads the header as NTSC full rate, PAL full rate and five
// falling rates; any other width has no meaning to it.
const int kHeaderRates = 7;

double parseRate(QStringView field)
{
    const double rate = field.toDouble();
    return std::isfinite(rate) ? rate : 0.0;
}

} // namespace

BitrateTable::BitrateTable()
{
    m_strEncoding = QStringLiteral("H.264");
    m_iFrameStandard = 0;
    m_bLoaded = false;

    // Only the IPC folder fills the encoding names; the DVR tables are loaded but not listed.
    loadFolder(GetTargetPathFile(QStringLiteral("IPCBitrate")), m_ipcRowsByEncoding, &m_ipcEncodingNames);
    loadFolder(GetTargetPathFile(QStringLiteral("DVRBitrate")), m_dvrRowsByEncoding, nullptr);

    // The current rows start at H.264 and change only through setEncodingAndGetResolutions, not
    // through setEncoding.
    m_currentIpcRows = m_ipcRowsByEncoding.value(m_strEncoding);
    m_currentDvrRows = m_dvrRowsByEncoding.value(m_strEncoding);
    m_bLoaded = true;
}

BitrateTable::~BitrateTable() = default;

// Takes effect in lookupBitrate at once, which reads m_strEncoding directly, but leaves the
// current rows that getResolutions reads as they were.
void BitrateTable::setEncoding(const QString& encoding) { m_strEncoding = encoding; }
QString BitrateTable::encoding() const { return m_strEncoding; }
void BitrateTable::setFrameStandard(int standard) { m_iFrameStandard = standard; }
int BitrateTable::frameStandard() const { return m_iFrameStandard; }
bool BitrateTable::isLoaded() const { return m_bLoaded; }
QStringList BitrateTable::ipcEncodingNames() const { return m_ipcEncodingNames; }
QList<double> BitrateTable::frameRateHeader() const { return m_frameRateHeader; }
QList<engine::ReadError> BitrateTable::skippedRows() const { return m_skippedRows; }

bool BitrateTable::isUsable() const
{
    // Usable means the shared header has exactly seven rates and at least one IPC table kept a
    // row; DVR tables do not count.
    if (m_frameRateHeader.size() != kHeaderRates)
        return false;
    for (const QList<BitrateRow>& rows : m_ipcRowsByEncoding) {
        if (!rows.isEmpty())
            return true;
    }
    return false;
}

QList<BitrateRow> BitrateTable::rows(int kind, const QString& encoding) const
{
    // kind 1 is IPC; every other value reads the DVR tables.
    return (kind == 1 ? m_ipcRowsByEncoding : m_dvrRowsByEncoding).value(encoding);
}

QStringList BitrateTable::allEncodingNames() const
{
    // sort is case-sensitive, so upper-case names come before lower-case ones.
    QStringList names = m_ipcRowsByEncoding.keys() + m_dvrRowsByEncoding.keys();
    names.removeDuplicates();
    names.sort();
    return names;
}

QStringList BitrateTable::allResolutions() const
{
    QStringList resolutions;
    for (const QMap<QString, QList<BitrateRow>>* tables : {&m_ipcRowsByEncoding, &m_dvrRowsByEncoding}) {
        for (const QList<BitrateRow>& rows : *tables) {
            for (const BitrateRow& row : rows)
                resolutions.append(row.strResolution);
        }
    }
    resolutions.removeDuplicates();
    resolutions.sort();
    return resolutions;
}

bool BitrateTable::getResolutions(int kind, QStringList& resolutions) const
{
    if (!m_bLoaded)
        return false;
    // Appends the current rows' resolutions to the caller's list without clearing it.
    for (const BitrateRow& row : kind == 1 ? m_currentIpcRows : m_currentDvrRows)
        resolutions.append(row.strResolution);
    return true;
}

bool BitrateTable::setEncodingAndGetResolutions(QStringList& resolutions, int kind, const QString& encoding)
{
    // The name is stored before the loaded check, so lookupBitrate follows it even when false is
    // returned.
    m_strEncoding = encoding;
    if (!m_bLoaded)
        return false;
    m_currentIpcRows = m_ipcRowsByEncoding.value(encoding);
    m_currentDvrRows = m_dvrRowsByEncoding.value(encoding);
    return getResolutions(kind, resolutions);
}

int BitrateTable::lookupBitrate(const QString& resolution, int kind, double frameRate) const
{
    const QList<double>& h = m_frameRateHeader;
    if (h.size() != kHeaderRates)
        return 0;
    const QMap<QString, QList<BitrateRow>>& byEncoding = kind == 1 ? m_ipcRowsByEncoding : m_dvrRowsByEncoding;
    const auto found = byEncoding.constFind(m_strEncoding);
    if (found == byEncoding.cend())
        return 0;

    // Any standard other than 0 is NTSC with full rate 30; 0 is PAL with full rate 25.
    const bool ntsc = m_iFrameStandard != 0;
    const double fullRate = ntsc ? 30.0 : 25.0;
    // NTSC skips the PAL full-rate column; PAL starts from it. Both scale the
    // first column above the full rate.
    const int top = ntsc ? 0 : 1;
    const int pairs[5][2] = {{top, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}};
    const double F = frameRate;

    for (const BitrateRow& row : *found) {
        if (row.strResolution != resolution)
            continue;
        // A column is read with the header's rate as key; a row whose own file had other rates, or
        // lacks that one, gives 0 there.
        auto v = [&row, &h](int k) { return double(row.mapBitrate.value(h.at(k), 0)); };

        if (F >= h.at(top))
            return engine::truncateToInt(F * v(0) / fullRate);
        for (const auto& pair : pairs) {
            const double ha = h.at(pair[0]);
            const double hb = h.at(pair[1]);
            if (hb < F && F <= ha)
                return engine::truncateToInt((F - hb) * (v(pair[0]) - v(pair[1])) / (ha - hb) + v(pair[1]));
        }
        if (F <= h.at(6))
            return engine::truncateToInt(v(6));
    }
    return 0;
}

bool BitrateTable::parseTableFile(const QString& path, QList<double>& header, QList<BitrateRow>& rows,
                                  QList<engine::ReadError>* skipped)
{
    QStringList lines;
    if (!BitrateConfigReader::readTextLines(path, lines))
        return false;
    // The header is cleared only after a successful read, so an unreadable file leaves the
    // previous file's header untouched, while an empty file leaves it empty.
    header.clear();
    if (lines.isEmpty())
        return true;

    const QList<QStringView> headerFields = BitrateConfigReader::splitLineViews(lines.at(0));
    // The first non-empty field is the resolution heading and is skipped; every later one is a
    // rate.
    for (int i = 1; i < headerFields.size(); ++i)
        header.append(parseRate(headerFields.at(i)));

    // Named by folder and file, which is how the tables are told apart.
    const QFileInfo info(path);
    // A table at IPCBitrate/H.264.csv under any root is reported as IPCBitrate/H.264.csv.
    const QString file = info.dir().dirName() + QLatin1Char('/') + info.fileName();
    auto skip = [&](int line, const QString& column, const QString& message) {
        if (skipped)
            skipped->append(engine::ReadError{file, line, column, message});
    };

    for (int l = 1; l < lines.size(); ++l) {
        if (lines.at(l).isEmpty())
            continue;
        const QList<QStringView> fields = BitrateConfigReader::splitLineViews(lines.at(l));
        if (fields.isEmpty())
            continue;
        // A lone resolution carries no rate, even against a header without rates.
        if (fields.size() < 2) {
            skip(l + 1, QString(), QCoreApplication::translate("BitrateTable", "the row has no rates"));
            continue;
        }
        // A row needs one field more than the header has rates, e.g. eight against seven; line
        // numbers in reports are 1-based.
        if (fields.size() != header.size() + 1) {
            skip(l + 1, QString(),
                 QCoreApplication::translate("BitrateTable", "the row has %1 rates, the header %2")
                     .arg(fields.size() - 1)
                     .arg(header.size()));
            continue;
        }
        BitrateRow row;
        row.strResolution = fields.at(0).toString();
        bool rowOk = true;
        for (int k = 0; k < header.size(); ++k) {
            const QStringView field = fields.at(k + 1);
            bool ok = false;
            // Spaces around a value are allowed; 512.5 or 1e3 fails toInt.
            const int rate = field.trimmed().toInt(&ok);
            if (!ok || rate < 0) {
                skip(l + 1, headerFields.at(k + 1).trimmed().toString(),
                     ok ? QCoreApplication::translate("BitrateTable", "the rate %1 is negative").arg(field.trimmed())
                        : QCoreApplication::translate("BitrateTable", "the rate \"%1\" is not a whole number of kbps")
                              .arg(field.trimmed()));
                // One bad value discards the whole row and reports only that first column.
                rowOk = false;
                break;
            }
            // Keys are the header's rates; two equal rates in one header share a key, the later
            // value winning.
            row.mapBitrate.insert(header.at(k), rate);
        }
        if (rowOk)
            rows.append(row);
    }
    return true;
}

void BitrateTable::loadFolder(const QString& folder, QMap<QString, QList<BitrateRow>>& target, QStringList* names)
{
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& info : files) {
        // Every file's header replaces the shared one, so the last file read
        // decides which rates every lookup uses.
        QList<BitrateRow> rows;
        // A file that cannot be opened is skipped and leaves header and map as they were; every
        // readable file, empty ones too, adds its base name.
        if (!parseTableFile(info.filePath(), m_frameRateHeader, rows, &m_skippedRows))
            continue;
        const QString encoding = info.completeBaseName();
        // insert replaces an earlier file of the same base name, the later one in name order
        // winning.
        target.insert(encoding, rows);
        if (names && !names->contains(encoding))
            names->append(encoding);
    }
}
