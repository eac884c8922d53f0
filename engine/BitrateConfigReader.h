// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "engine/BitrateEntry.h"
#include "engine/SceneInfo.h"
#include "engine/XmlNode.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

// Reads Frame.xml and the encoding names at construction, the XML bitrate
// lists and the two-column tables the first time one of them is asked for
// (the program itself never asks: start-up does not pay for them), and
// answers the scene queries, which read Scene.csv anew on every call so an
// imported file takes effect at once.
class BitrateConfigReader
{
public:
    // Fields of a Scene.csv row: scene, encoding, resolution, kbps, picture.
    static constexpr int kSceneFieldCount = 5;

    BitrateConfigReader();
    virtual ~BitrateConfigReader();

    bool isLoaded() const;
    // The XML files that were there but could not be read (Frame.xml at
    // construction, the XML bitrate lists once asked for), each with its
    // file, line and reason. Their lists stay empty; the rest reads on.
    QList<engine::ReadError> problems() const;
    QList<BitrateEntry> ipcEntries() const;       // current encoding's IPC entries
    QList<BitrateEntry> dvrEntries() const;
    QList<BitrateEntry> ipcXmlEntries() const;    // IPCBitrateConfig.xml
    QList<BitrateEntry> dvrXmlEntries() const;    // DVRBitrateConfig.xml
    QStringList ntscFrameRates() const;
    QStringList palFrameRates() const;
    QStringList ipcEncodingNames() const;
    QString encoding() const;

    // Scene queries (see Scene.csv).
    bool getSceneNames(QStringList& names) const;
    bool getSceneItem(const QString& scene, SceneInfo& info) const;
    // getSceneNames and getSceneItem for every name, from one reading of the
    // file: what the editor needs at start-up.
    bool getSceneCatalogue(QStringList& names, QMap<QString, SceneInfo>& items) const;
    QString getScenePicture(const QString& scene, const QString& encoding, const QString& resolution) const;
    int getSceneBitrate(const QString& scene, const QString& encoding, const QString& resolution) const;
    bool getSceneResolutions(const QString& scene, QStringList& resolutions) const;
    bool getSceneEncodings(const QString& scene, const QString& resolution, QStringList& encodings) const;

    // Reads an XML bitrate list (any root; one entry per element child).
    // False, with no entries and the reason in `error`, when the file
    // cannot be read or does not parse.
    static bool readBitrateXml(const QString& path, QList<BitrateEntry>& entries,
                               engine::ReadError* error = nullptr);
    // Splits a comma-separated line, dropping empty fields.
    static QStringList splitLine(const QString& line);
    // The same fields as views into the line, for readers that keep few of them.
    static QList<QStringView> splitLineViews(QStringView line);
    // The lines of a text file, without line ends or a leading byte-order
    // mark, so files saved on Windows read like clean ones. False when the
    // file cannot be opened.
    static bool readTextLines(const QString& path, QStringList& lines);
    // The file-name part of a picture path; both '/' and '\\' separate.
    static QString pictureFileName(const QString& path);
    // Where a picture of that file name lives: the ScenePicture folder.
    static QString scenePicturePath(const QString& fileName);

    // Regenerates the DVR bitrate list from a two-column CSV source. Nothing is
    // written when the source cannot be read or holds no usable line; a
    // failed write leaves the old list and says why in `error`.
    static bool convertDvrList(const QString& sourceCsv, const QString& targetXml, QString* error = nullptr);
    // The fixed source the conversion looks for.
    static QString dvrConversionSource();

private:
    enum class SceneWalk { Done, Stopped, Unreadable, ShortRow };
    // Visits Scene.csv's rows, split into fields, in file order until `visit`
    // returns false; a row of fewer than five fields ends the walk, as every
    // query but the names query has always stopped there.
    using SceneVisit = std::function<bool(const QList<QStringView>& fields)>;
    SceneWalk walkSceneRows(const SceneVisit& visit) const;
    static SceneWalk walkLines(const QStringList& lines, const SceneVisit& visit);
    static void namesFromLines(const QStringList& lines, QStringList& names);
    // Scene.csv without its header line and without empty lines.
    bool readSceneLines(QStringList& lines) const;
    bool readFrameXml(const QString& path);
    static void scanTwoColumnFolder(const QString& folder, QMap<QString, QList<BitrateEntry>>& target);
    static QStringList readableTableNames(const QString& folder);
    void readXmlListsOnce() const;
    void readTablesOnce() const;

    XmlNode m_xmlNode;
    bool m_bLoaded = false;
    mutable QList<engine::ReadError> m_problems;
    // Filled on first use; see the class comment.
    mutable bool m_xmlListsRead = false;
    mutable bool m_tablesRead = false;
    mutable QList<BitrateEntry> m_currentDvrEntries;
    mutable QList<BitrateEntry> m_currentIpcEntries;
    mutable QList<BitrateEntry> m_ipcXmlEntries;
    mutable QList<BitrateEntry> m_dvrXmlEntries;
    QStringList m_ntscFrameRates;
    QStringList m_palFrameRates;
    QString m_strIpcConfigPath;
    QString m_strDvrConfigPath;
    QString m_strFramePath;
    QString m_strScenePath;
    QString m_ipcTableFolder;
    QString m_dvrTableFolder;
    mutable QMap<QString, QList<BitrateEntry>> m_ipcEntriesByEncoding;
    mutable QMap<QString, QList<BitrateEntry>> m_dvrEntriesByEncoding;
    QStringList m_ipcEncodingNames;
    QString m_strEncoding = QStringLiteral("H.264");
};
