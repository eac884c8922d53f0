// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "engine/BitrateRow.h"
#include "engine/ReadError.h"
#include "toolkit/GenericDS.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The per-encoding bitrate tables of IPCBitrate/ and DVRBitrate/, read once at
// construction, and the fixed-rate recommendation looked up in them.
class BitrateTable : public zodiz::GenericDS
{
public:
    BitrateTable();
    ~BitrateTable() override;

    void setEncoding(const QString& encoding);
    QString encoding() const;
    void setFrameStandard(int standard);          // 0 PAL, other NTSC
    int frameStandard() const;

    // Appends the resolution of every current row of the kind (1 IPC, other
    // DVR); false and nothing appended while not loaded.
    bool getResolutions(int kind, QStringList& resolutions) const;
    // Sets the encoding, makes its rows current and appends the kind's
    // resolutions; false when not loaded.
    bool setEncodingAndGetResolutions(QStringList& resolutions, int kind, const QString& encoding);

    // Recommended kbps for a resolution, kind and frame rate under the current
    // encoding and frame standard; 0 when the tables have no answer.
    int lookupBitrate(const QString& resolution, int kind, double frameRate) const;

    bool isLoaded() const;
    QStringList ipcEncodingNames() const;
    QList<double> frameRateHeader() const;
    QList<BitrateRow> rows(int kind, const QString& encoding) const;
    // Every encoding some table of either kind is read for, and every
    // resolution some row of any table names; each once, sorted.
    QStringList allEncodingNames() const;
    QStringList allResolutions() const;

    // Whether a recommendation can come from the tables at all: some IPC
    // table has rows and the shared header has the rates the lookup reads.
    bool isUsable() const;
    // The rows of every table read that were left out, one entry each, in
    // the order read.
    QList<engine::ReadError> skippedRows() const;

    // Parses one table file: the header replaces `header` when the file
    // opened (it is cleared, and stays empty for an empty file). A row is
    // left out, and recorded in `skipped` when given, when its width differs
    // from the header's or a rate is not a whole number of kbps or is
    // negative: a recommendation from such a row would be nonsense. Lines
    // without any field are blank and ignored. False when the file cannot be
    // opened.
    static bool parseTableFile(const QString& path, QList<double>& header, QList<BitrateRow>& rows,
                               QList<engine::ReadError>* skipped = nullptr);

private:
    void loadFolder(const QString& folder, QMap<QString, QList<BitrateRow>>& target, QStringList* names);

    bool m_bLoaded = false;
    QList<BitrateRow> m_currentDvrRows;
    QList<BitrateRow> m_currentIpcRows;
    QMap<QString, QList<BitrateRow>> m_ipcRowsByEncoding;
    QMap<QString, QList<BitrateRow>> m_dvrRowsByEncoding;
    QStringList m_ipcEncodingNames;
    QString m_strEncoding = QStringLiteral("H.264");
    QList<double> m_frameRateHeader;
    QList<engine::ReadError> m_skippedRows;
    int m_iFrameStandard = 0;
};
