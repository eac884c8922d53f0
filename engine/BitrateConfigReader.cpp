// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/BitrateConfigReader.h"

#include "toolkit/KestraGUIToolkit.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomElement>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

using KestraGUIToolkit::DataFileForReading;
using KestraGUIToolkit::GetTargetPathFile;

namespace {
// Checked only as the first character of the decoded text; readTextLines drops that one character
// and leaves any later U+FEFF in place.
const QChar kByteOrderMark(0xFEFF);

// XML cannot hold most control characters, nor U+FFFE and U+FFFF: a list
// written with one of them would not parse again and every entry in it would
// be lost.
// What readTextLines needs of a file: that it opens.
bool canOpen(const QString& path)
{
    // Opens with the same mode readTextLines uses and closes again when the QFile goes out of
    // scope, so nothing is read.
    QFile file(path);
    return file.open(QIODevice::ReadOnly | QIODevice::Text);
}

bool fitsInXml(const QString& text)
{
    // Walks UTF-16 code units: tab, line feed and carriage return are the only units below 0x20
    // let through, and each half of a surrogate pair passes, as neither is 0xFFFE or 0xFFFF.
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != 0x9 && u != 0xA && u != 0xD) || u == 0xFFFE || u == 0xFFFF)
            return false;
    }
    return true;
}
} // namespace

BitrateConfigReader::BitrateConfigReader()
{
    m_strIpcConfigPath = GetTargetPathFile(QStringLiteral("IPCBitrateConfig.xml"));
    // The converted DVR list and an imported scene list may live in the
    // user's folder of an install; the rest is only ever shipped.
    m_strDvrConfigPath = DataFileForReading(QStringLiteral("DVRBitrateConfig.xml"));
    m_strFramePath = GetTargetPathFile(QStringLiteral("Frame.xml"));
    m_strScenePath = DataFileForReading(QStringLiteral("Scene.csv"));
    m_ipcTableFolder = GetTargetPathFile(QStringLiteral("IPCBitrate"));
    m_dvrTableFolder = GetTargetPathFile(QStringLiteral("DVRBitrate"));
    // Nothing in this class sets it again, so ipcEntries and dvrEntries always give the tables
    // whose file base name is H.264.
    m_strEncoding = QStringLiteral("H.264");

    // The three XML files form a chain: a missing one means the ones after
    // it are not read either. Whether a list is there is all the frame
    // rates depend on; its entries wait until they are asked for.
    if (canOpen(m_strIpcConfigPath) && canOpen(m_strDvrConfigPath))
        readFrameXml(m_strFramePath);

    // Only the IPC names are gathered here, by the same file test the scan applies, so the list is
    // ready without any table being parsed.
    m_ipcEncodingNames = readableTableNames(m_ipcTableFolder);
    // Set whatever the files held: a missing or broken Frame.xml still leaves isLoaded true, with
    // both frame-rate lists empty.
    m_bLoaded = true;
}

BitrateConfigReader::~BitrateConfigReader() = default;

void BitrateConfigReader::readXmlListsOnce() const
{
    if (m_xmlListsRead)
        return;
    // The flag is raised before reading, so a list that failed is not tried again on later calls
    // and its problem is added only once.
    m_xmlListsRead = true;
    // A missing list ends the chain (see the constructor); a broken one is
    // said and left empty, and the next is read as if it had been there.
    engine::ReadError error;
    if (!readBitrateXml(m_strIpcConfigPath, m_ipcXmlEntries, &error)) {
        // A missing IPC list returns before the DVR list is read, so dvrXmlEntries stays empty
        // even when that file exists.
        if (!QFileInfo::exists(m_strIpcConfigPath))
            return;
        m_problems.append(error);
    }
    // The same error object is reused; it is appended only when the DVR file exists, so a missing
    // DVR list adds no problem.
    if (!readBitrateXml(m_strDvrConfigPath, m_dvrXmlEntries, &error) && QFileInfo::exists(m_strDvrConfigPath))
        m_problems.append(error);
}

void BitrateConfigReader::readTablesOnce() const
{
    if (m_tablesRead)
        return;
    m_tablesRead = true;
    // Both folders are parsed in full on the first call, every encoding at once, and the current
    // lists are then picked by m_strEncoding.
    scanTwoColumnFolder(m_ipcTableFolder, m_ipcEntriesByEncoding);
    scanTwoColumnFolder(m_dvrTableFolder, m_dvrEntriesByEncoding);
    // value gives an empty list when no table has that base name, so ipcEntries then returns
    // nothing rather than failing.
    m_currentIpcEntries = m_ipcEntriesByEncoding.value(m_strEncoding);
    m_currentDvrEntries = m_dvrEntriesByEncoding.value(m_strEncoding);
}

bool BitrateConfigReader::isLoaded() const { return m_bLoaded; }
QList<engine::ReadError> BitrateConfigReader::problems() const { return m_problems; }
// The comma operator runs the one-time read before the member is returned; this works in a const
// method because those members are mutable.
QList<BitrateEntry> BitrateConfigReader::ipcEntries() const { return readTablesOnce(), m_currentIpcEntries; }
QList<BitrateEntry> BitrateConfigReader::dvrEntries() const { return readTablesOnce(), m_currentDvrEntries; }
QList<BitrateEntry> BitrateConfigReader::ipcXmlEntries() const { return readXmlListsOnce(), m_ipcXmlEntries; }
QList<BitrateEntry> BitrateConfigReader::dvrXmlEntries() const { return readXmlListsOnce(), m_dvrXmlEntries; }
QStringList BitrateConfigReader::ntscFrameRates() const { return m_ntscFrameRates; }
QStringList BitrateConfigReader::palFrameRates() const { return m_palFrameRates; }
QStringList BitrateConfigReader::ipcEncodingNames() const { return m_ipcEncodingNames; }
QString BitrateConfigReader::encoding() const { return m_strEncoding; }

// ---------------------------------------------------------------- file helpers

QStringList BitrateConfigReader::splitLine(const QString& line)
{
    return line.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

QList<QStringView> BitrateConfigReader::splitLineViews(QStringView line)
{
    return line.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

bool BitrateConfigReader::readTextLines(const QString& path, QStringList& lines)
{
    // Cleared first, so a file that cannot be opened leaves the caller with no lines as well as
    // false.
    lines.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    QString text = stream.readAll();
    if (text.startsWith(kByteOrderMark))
        text.remove(0, 1);
    // An empty file, or one holding only the byte-order mark, counts as readable and has no lines.
    if (text.isEmpty())
        return true;
    // Splitting at \n and chopping one \r handles both line-end styles: "a,1\r\nb,2\r\n" splits
    // into "a,1\r", "b,2\r" and "", then loses the carriage returns and the empty last entry,
    // leaving two lines.
    lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    // A final line end does not start another line.
    if (lines.size() > 1 && lines.constLast().isEmpty())
        lines.removeLast();
    return true;
}

QString BitrateConfigReader::pictureFileName(const QString& path)
{
    // lastIndexOf gives -1 for a missing separator, so qMax picks the later of the two kinds:
    // pics\a.png cuts at 4 and gives a.png, and a bare a.png gives -1 and the whole string.
    const int slash = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(slash + 1);
}

QString BitrateConfigReader::scenePicturePath(const QString& fileName)
{
    return DataFileForReading(QStringLiteral("ScenePicture/") + fileName);
}

// ---------------------------------------------------------------- XML files

bool BitrateConfigReader::readBitrateXml(const QString& path, QList<BitrateEntry>& entries,
                                         engine::ReadError* error)
{
    // Cleared first, so a file that fails to load leaves no entries from an earlier call.
    entries.clear();
    XmlNode node;
    if (!node.load(path, error))
        return false;
    // Every element child of the document element is one entry, whatever its tag; the first
    // Resolution and Bitrate found below it give the values.
    for (QDomElement e = node.element().firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const XmlNode item(node.document(), e);
        BitrateEntry entry;
        entry.strResolution = item.firstDescendant(QStringLiteral("Resolution")).text();
        // QString::toInt gives 0 for text that is not a whole number, so such an entry keeps a
        // bitrate of 0.
        entry.iBitrate = item.firstDescendant(QStringLiteral("Bitrate")).text().toInt();
        entries.append(entry);
    }
    return true;
}

bool BitrateConfigReader::readFrameXml(const QString& path)
{
    // Cleared before loading, so every failure below leaves both frame-rate lists empty.
    m_ntscFrameRates.clear();
    m_palFrameRates.clear();
    engine::ReadError error;
    if (!m_xmlNode.load(path, &error)) {
        // Without the file the lists are empty, as they always were; a
        // file that is there and broken is said, or it looks the same.
        if (QFileInfo::exists(path))
            m_problems.append(error);
        return false;
    }
    // Any document element will do, but one without either list is
    // another file under this name (a bitrate list saved over it).
    if (m_xmlNode.firstDescendant(QStringLiteral("NTSC")).isNull()
        && m_xmlNode.firstDescendant(QStringLiteral("PAL")).isNull()) {
        m_problems.append(engine::ReadError{
            path, m_xmlNode.element().lineNumber() > 0 ? m_xmlNode.element().lineNumber() : 0, QString(),
            QCoreApplication::translate("engine::XmlNode", "<%1> holds neither an <NTSC> nor a <PAL> list")
                .arg(m_xmlNode.tagName())});
        // The loaded document is dropped, so m_xmlNode keeps no file that failed this check.
        m_xmlNode = XmlNode();
        return false;
    }
    // Each element child of the first NTSC or PAL element found adds its text as one rate, in
    // document order; the rates stay text here.
    auto collect = [this](const QString& tag, QStringList& target) {
        const XmlNode list = m_xmlNode.firstDescendant(tag);
        for (QDomElement e = list.element().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            target.append(XmlNode(list.document(), e).text());
    };
    collect(QStringLiteral("NTSC"), m_ntscFrameRates);
    collect(QStringLiteral("PAL"), m_palFrameRates);
    return true;
}

// ---------------------------------------------------------------- table folders

void BitrateConfigReader::scanTwoColumnFolder(const QString& folder, QMap<QString, QList<BitrateEntry>>& target)
{
    // Files are read in case-insensitive name order; QDir::Files leaves subfolders out.
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& info : files) {
        QStringList lines;
        // An unreadable file is skipped and adds no key, unlike an empty one, which adds its name
        // with no entries.
        if (!readTextLines(info.filePath(), lines))
            continue;
        QList<BitrateEntry> entries;
        for (const QString& line : std::as_const(lines)) {
            if (line.isEmpty())
                continue;
            const QList<QStringView> fields = splitLineViews(line);
            // A line without a comma has no value column.
            if (fields.size() < 2)
                continue;
            BitrateEntry entry;
            entry.strResolution = fields.at(0).toString();
            // Only the first two fields count; a second field that is not a whole number gives a
            // bitrate of 0.
            entry.iBitrate = fields.at(1).toInt();
            entries.append(entry);
        }
        // completeBaseName drops only the last suffix, so H.264.csv is keyed H.264; a later file
        // with the same base name, such as H.264.txt after H.264.csv, replaces the earlier one.
        target.insert(info.completeBaseName(), entries);
    }
}

QStringList BitrateConfigReader::readableTableNames(const QString& folder)
{
    // The tables the scan would read, named as it names them, without
    // reading them.
    QStringList names;
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& info : files) {
        const QString encoding = info.completeBaseName();
        // canOpen is the test readTextLines starts with, so a file listed here is one the scan
        // will read; a base name shared by two files is listed once.
        if (canOpen(info.filePath()) && !names.contains(encoding))
            names.append(encoding);
    }
    return names;
}

// ---------------------------------------------------------------- scene queries

bool BitrateConfigReader::readSceneLines(QStringList& lines) const
{
    if (!readTextLines(m_strScenePath, lines))
        return false;
    // The first line is the header and is dropped whatever it holds.
    if (!lines.isEmpty())
        lines.removeFirst();
    // Only truly empty lines go; a line of spaces stays and, with too few fields, ends every walk
    // at that row.
    lines.removeAll(QString());
    return true;
}

bool BitrateConfigReader::getSceneNames(QStringList& names) const
{
    QStringList lines;
    if (!readSceneLines(lines))
        return false;
    namesFromLines(lines, names);
    return true;
}

void BitrateConfigReader::namesFromLines(const QStringList& lines, QStringList& names)
{
    // Names come from the first field of every line, short rows included, in order of first
    // appearance; the caller's list is appended to, not cleared.
    for (const QString& line : lines) {
        const QList<QStringView> fields = splitLineViews(line);
        if (fields.isEmpty())
            continue;
        if (!names.contains(fields.at(0)))
            names.append(fields.at(0).toString());
    }
}

bool BitrateConfigReader::getSceneCatalogue(QStringList& names, QMap<QString, SceneInfo>& items) const
{
    QStringList lines;
    if (!readSceneLines(lines))
        return false;
    namesFromLines(lines, names);
    // Each name gets an entry before the walk, so a scene whose rows all lie after a short row is
    // still in the map.
    for (const QString& name : std::as_const(names))
        items.insert(name, SceneInfo());
    // One walk for all scenes: each gathers its rows up to a short one, as
    // its own query would.
    const SceneWalk walk = walkLines(lines, [&](const QList<QStringView>& fields) {
        SceneInfo& info = items[fields.at(0).toString()];
        info.listEncoding.append(fields.at(1).toString());
        info.listResolution.append(fields.at(2).toString());
        return true;
    });
    // A short row returns false with the names and the rows gathered before it left in place, and
    // with no strName set.
    if (walk != SceneWalk::Done)
        return false;
    for (auto it = items.begin(); it != items.end(); ++it)
        it->strName = it.key();
    return true;
}

BitrateConfigReader::SceneWalk BitrateConfigReader::walkSceneRows(const SceneVisit& visit) const
{
    QStringList lines;
    if (!readSceneLines(lines))
        return SceneWalk::Unreadable;
    return walkLines(lines, visit);
}

BitrateConfigReader::SceneWalk BitrateConfigReader::walkLines(const QStringList& lines, const SceneVisit& visit)
{
    for (const QString& line : lines) {
        const QList<QStringView> fields = splitLineViews(line);
        // SkipEmptyParts means an empty field is not counted: "Lobby,H.264,,2048,a.png" has four
        // fields and ends the walk there, leaving every later row unvisited.
        if (fields.size() < kSceneFieldCount)
            return SceneWalk::ShortRow;
        if (!visit(fields))
            return SceneWalk::Stopped;
    }
    return SceneWalk::Done;
}

bool BitrateConfigReader::getSceneItem(const QString& scene, SceneInfo& info) const
{
    // Every row of the scene is appended to info without clearing it first; a scene with no rows
    // still succeeds, with empty lists and its name set.
    const SceneWalk walk = walkSceneRows([&](const QList<QStringView>& fields) {
        if (fields.at(0) == scene) {
            info.listEncoding.append(fields.at(1).toString());
            info.listResolution.append(fields.at(2).toString());
        }
        return true;
    });
    if (walk != SceneWalk::Done)
        return false;
    info.strName = scene;
    return true;
}

QString BitrateConfigReader::getScenePicture(const QString& scene, const QString& encoding,
                                             const QString& resolution) const
{
    QString exact;
    QString fallback;
    const SceneWalk walk = walkSceneRows([&](const QList<QStringView>& fields) {
        if (fields.at(0) != scene)
            return true;
        // Column 4 is cut to its file name and looked up in the ScenePicture folder, so any folder
        // written in the file is ignored.
        const QString path = scenePicturePath(pictureFileName(fields.at(4).toString()));
        if (fields.at(1) == encoding && fields.at(2) == resolution) {
            exact = path;
            return false;
        }
        // The fallback is the scene's last row seen: with rows Lobby,H.265,720P,…,a.png and
        // Lobby,H.264,1080P,…,b.png, asking for H.264 at 720P finds no exact row and gives b.png's
        // path.
        fallback = path;
        return true;
    });
    switch (walk) {
    case SceneWalk::Stopped:
        return exact;
    case SceneWalk::Done:
        return fallback;
    // An unreadable file or a short row gives an empty path, even when an earlier row had set a
    // fallback.
    default:
        return QString();
    }
}

int BitrateConfigReader::getSceneBitrate(const QString& scene, const QString& encoding,
                                         const QString& resolution) const
{
    int bitrate = -1;
    const SceneWalk walk = walkSceneRows([&](const QList<QStringView>& fields) {
        if (fields.at(0) == scene && fields.at(1) == encoding && fields.at(2) == resolution) {
            // The first matching row wins; a kbps field that is not a whole number gives 0.
            bitrate = fields.at(3).toInt();
            return false;
        }
        return true;
    });
    // -1 when the file cannot be read, no row matches, or a short row comes before the match.
    return walk == SceneWalk::Stopped ? bitrate : -1;
}

bool BitrateConfigReader::getSceneResolutions(const QString& scene, QStringList& resolutions) const
{
    return walkSceneRows([&](const QList<QStringView>& fields) {
               // Distinct resolutions of the scene in file order, checked against what the
               // caller's list already holds; false on a short row, with the ones found so far
               // kept.
               if (fields.at(0) == scene && !resolutions.contains(fields.at(2)))
                   resolutions.append(fields.at(2).toString());
               return true;
           })
        == SceneWalk::Done;
}

bool BitrateConfigReader::getSceneEncodings(const QString& scene, const QString& resolution,
                                            QStringList& encodings) const
{
    return walkSceneRows([&](const QList<QStringView>& fields) {
               // The resolution query one level down: encodings of the rows that match both scene
               // and resolution.
               if (fields.at(0) == scene && fields.at(2) == resolution && !encodings.contains(fields.at(1)))
                   encodings.append(fields.at(1).toString());
               return true;
           })
        == SceneWalk::Done;
}

// ---------------------------------------------------------------- conversion

QString BitrateConfigReader::dvrConversionSource()
{
    // A fixed absolute path; BitrateContext converts only when a file exists there.
    return QStringLiteral("C:/DVRBitrateConfig.csv");
}

bool BitrateConfigReader::convertDvrList(const QString& sourceCsv, const QString& targetXml, QString* error)
{
    QStringList lines;
    // An unreadable source returns false and leaves error as it was, as does a source without a
    // usable line.
    if (!readTextLines(sourceCsv, lines))
        return false;

    QStringList resolutions;
    QStringList bitrates;
    for (const QString& line : std::as_const(lines)) {
        if (line.isEmpty())
            continue;
        const QStringList fields = splitLine(line);
        // A line without a comma carries no bitrate.
        if (fields.size() < 2)
            continue;
        // A pair is dropped whole when either field cannot go into XML, so resolutions and
        // bitrates stay aligned by index; fields after the second are ignored.
        if (!fitsInXml(fields.at(0)) || !fitsInXml(fields.at(1)))
            continue;
        resolutions.append(fields.at(0));
        bitrates.append(fields.at(1));
    }
    // Nothing is written when no line survived, so an existing target stays as it was.
    if (resolutions.isEmpty() || bitrates.isEmpty())
        return false;

    XmlNode document;
    XmlNode root = document.createRoot(QStringLiteral("ConfigList"));
    const int count = qMin(resolutions.size(), bitrates.size());
    for (int i = 0; i < count; ++i) {
        if (resolutions.at(i).isEmpty())
            continue;
        XmlNode item = root.appendChild(QStringLiteral("ConfigItem"));
        item.appendChild(QStringLiteral("Resolution")).setText(resolutions.at(i));
        // The bitrate is stored as the text found; readBitrateXml turns a non-number into 0 when
        // it reads the list back.
        item.appendChild(QStringLiteral("Bitrate")).setText(bitrates.at(i));
    }
    // The result is whatever save reports.
    return document.save(targetXml, error);
}
