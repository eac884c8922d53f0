// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Build-time renderer of the Lustrel skin.
//
// The artwork is kept as SVG and the style sheets as plain .qss, both written
// with colour tokens (@accent@, @border@ ...) that refer to one palette file,
// so a designer changes a colour in one place. This tool fills in the tokens,
// renders every image that the image list names to PNG at its size (and at
// twice its size for images drawn through QIcon, which picks "@2x" files on
// high-density screens), copies the style sheets, and writes the two resource
// collection files that rcc compiles into the plug-in. The sheets go in
// without comments and layout (see minified()).
//
// It also refuses to build a skin whose style sheets point at an image the
// list does not produce, so a missing picture is a build error, not a blank
// widget at run time.
//
// Usage:
//   lustrel_render --palette FILE --art DIR --images FILE
//                  --qss DIR --qss-prefix /RESOURCE/PATH --out DIR

#include "toolkit/SafeWrite.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>

#include <cstdio>

namespace {

struct Failure
{
    QString message;
};

[[noreturn]] void fail(const QString& message)
{
    throw Failure{message};
}

QString location(const QString& file, int line)
{
    return QStringLiteral("%1:%2: ").arg(file).arg(line);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read %1").arg(path));
    return file.readAll();
}

// Writes only when the content differs, so unchanged outputs keep their time
// stamps and do not trigger work further down the build.
void writeFile(const QString& path, const QByteArray& data)
{
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == data)
        return;
    existing.close();
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Atomically: a build stopped half-way must not leave a cut picture
    // that the next build takes as up to date.
    QString why;
    if (!KestraGUIToolkit::SaveFileAtomically(path, data, &why))
        fail(QStringLiteral("cannot write %1: %2").arg(path, why));
}

// A style sheet as Qt reads it, without what only a person reads: comments,
// indentation, line breaks, and the blanks around braces, semicolons and
// commas and after colons. The program parses the skin's sheets at every
// start. Blanks that separate words stay: in a selector one is a combinator
// ("QWidget :hover" is not "QWidget:hover"), and quoted text is kept as it is.
QString minified(const QString& sheet, const QString& file)
{
    QString text;
    for (int i = 0; i < sheet.size(); ++i) {
        if (sheet.at(i) == QLatin1Char('/') && i + 1 < sheet.size() && sheet.at(i + 1) == QLatin1Char('*')) {
            const int end = sheet.indexOf(QLatin1String("*/"), i + 2);
            if (end < 0)
                fail(QStringLiteral("%1: a comment is not closed").arg(file));
            text += QLatin1Char(' ');
            i = end + 1;
            continue;
        }
        text += sheet.at(i);
    }
    static const QString tight = QStringLiteral("{};,");
    QString out;
    QChar quote;
    bool blank = false;
    for (const QChar c : std::as_const(text)) {
        if (!quote.isNull()) {
            out += c;
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c.isSpace()) {
            blank = true;
            continue;
        }
        if (blank && !out.isEmpty() && !tight.contains(out.back()) && out.back() != QLatin1Char(':')
            && !tight.contains(c))
            out += QLatin1Char(' ');
        blank = false;
        if (c == QLatin1Char('"') || c == QLatin1Char('\''))
            quote = c;
        out += c;
    }
    if (!quote.isNull())
        fail(QStringLiteral("%1: a quotation is not closed").arg(file));
    // A sheet without rules keeps its note on why it has none.
    if (out.isEmpty())
        return sheet.trimmed() + QLatin1Char('\n');
    return out + QLatin1Char('\n');
}

// One lines-of-fields text file, with "#" comments and blank lines ignored.
QList<QPair<int, QStringList>> readTable(const QString& path)
{
    const QString text = QString::fromUtf8(readFile(path));
    QList<QPair<int, QStringList>> rows;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        // "#" starts a comment at the start of a line or as a word of its
        // own; "#1e88e5" is a colour.
        for (qsizetype at = 0; at < line.size(); ++at) {
            if (line.at(at) != QLatin1Char('#'))
                continue;
            const bool wordStart = at == 0 || line.at(at - 1).isSpace();
            const bool wordEnd = at + 1 == line.size() || line.at(at + 1).isSpace();
            if (at == 0 || (wordStart && wordEnd)) {
                line.truncate(at);
                break;
            }
        }
        const QStringList fields = line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        if (!fields.isEmpty())
            rows.append({i + 1, fields});
    }
    return rows;
}

using Palette = QMap<QString, QString>;

Palette readPalette(const QString& path)
{
    static const QRegularExpression name(QStringLiteral("^[A-Za-z][A-Za-z0-9]*$"));
    Palette palette;
    for (const auto& row : readTable(path)) {
        const QStringList& f = row.second;
        if (f.size() != 2 || !name.match(f.at(0)).hasMatch())
            fail(location(path, row.first) + QStringLiteral("expected \"name value\""));
        if (palette.contains(f.at(0)))
            fail(location(path, row.first) + QStringLiteral("colour %1 defined twice").arg(f.at(0)));
        palette.insert(f.at(0), f.at(1));
    }
    return palette;
}

// Replaces every @token@; `roles` (from the image list) are looked up first
// and name palette entries themselves.
QString substitute(const QString& text, const Palette& palette, const QMap<QString, QString>& roles,
                   const QString& where)
{
    static const QRegularExpression token(QStringLiteral("@([A-Za-z][A-Za-z0-9]*)@"));
    QString out;
    qsizetype last = 0;
    auto it = token.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        QString key = m.captured(1);
        QString value;
        if (roles.contains(key)) {
            key = roles.value(key);
            if (key == QLatin1String("none")) {
                value = key;
            } else if (!palette.contains(key)) {
                fail(where + QStringLiteral("role %1 is bound to %2, which is not in the palette")
                                 .arg(m.captured(1), key));
            }
        }
        if (value.isEmpty()) {
            if (!palette.contains(key))
                fail(where + QStringLiteral("unknown colour token @%1@").arg(key));
            value = palette.value(key);
        }
        out += text.mid(last, m.capturedStart() - last);
        out += value;
        last = m.capturedEnd();
    }
    out += text.mid(last);
    return out;
}

struct ImageEntry
{
    QString resourcePath;   // "/Lustrel/.../name.png"
    QString svg;            // file name under the art folder
    QSize size;
    bool hiDpi = false;     // also render "name@2x.png"
    int rotation = 0;       // degrees, clockwise
    QMap<QString, QString> roles;
    QString where;
};

QList<ImageEntry> readImageList(const QString& path)
{
    static const QRegularExpression sizeRe(QStringLiteral("^(\\d+)(?:x(\\d+))?$"));
    QList<ImageEntry> entries;
    QSet<QString> seen;
    for (const auto& row : readTable(path)) {
        const QStringList& f = row.second;
        ImageEntry e;
        e.where = location(path, row.first);
        if (f.size() < 3)
            fail(e.where + QStringLiteral("expected \"resource-path file.svg size [options]\""));
        e.resourcePath = f.at(0);
        if (!e.resourcePath.startsWith(QLatin1Char('/')) || !e.resourcePath.endsWith(QLatin1String(".png")))
            fail(e.where + QStringLiteral("resource path must start with / and end with .png"));
        if (seen.contains(e.resourcePath))
            fail(e.where + QStringLiteral("%1 listed twice").arg(e.resourcePath));
        seen.insert(e.resourcePath);
        e.svg = f.at(1);
        const auto m = sizeRe.match(f.at(2));
        if (!m.hasMatch())
            fail(e.where + QStringLiteral("bad size %1").arg(f.at(2)));
        const int w = m.captured(1).toInt();
        e.size = QSize(w, m.captured(2).isEmpty() ? w : m.captured(2).toInt());
        for (int i = 3; i < f.size(); ++i) {
            const QString& option = f.at(i);
            if (option == QLatin1String("2x")) {
                e.hiDpi = true;
                continue;
            }
            const int eq = option.indexOf(QLatin1Char('='));
            if (eq <= 0)
                fail(e.where + QStringLiteral("bad option %1").arg(option));
            const QString key = option.left(eq);
            const QString value = option.mid(eq + 1);
            if (key == QLatin1String("rotate")) {
                bool ok = false;
                e.rotation = value.toInt(&ok);
                if (!ok)
                    fail(e.where + QStringLiteral("bad rotation %1").arg(value));
            } else {
                e.roles.insert(key, value);
            }
        }
        if (e.rotation % 180 != 0 && e.size.width() != e.size.height())
            fail(e.where + QStringLiteral("only square images can be turned by %1 degrees").arg(e.rotation));
        entries.append(e);
    }
    return entries;
}

QByteArray renderPng(const QByteArray& svg, const ImageEntry& e, int scale)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        fail(e.where + QStringLiteral("%1 is not a valid SVG after substitution").arg(e.svg));
    const QSize pixels = e.size * scale;
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        if (e.rotation != 0) {
            painter.translate(pixels.width() / 2.0, pixels.height() / 2.0);
            painter.rotate(e.rotation);
            painter.translate(-pixels.width() / 2.0, -pixels.height() / 2.0);
        }
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG"))
        fail(e.where + QStringLiteral("cannot encode %1").arg(e.resourcePath));
    return png;
}

QString atTwoX(const QString& path)
{
    return path.left(path.size() - 4) + QStringLiteral("@2x.png");
}

QByteArray qrc(const QStringList& resourcePaths, const QString& folder)
{
    QByteArray text = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const QString& path : resourcePaths) {
        const QString alias = path.mid(1);
        text += "    <file alias=\"" + alias.toHtmlEscaped().toUtf8() + "\">"
                + (folder + path).toHtmlEscaped().toUtf8() + "</file>\n";
    }
    text += "</qresource>\n</RCC>\n";
    return text;
}

struct Options
{
    QString palette, art, images, qss, qssPrefix, out;
};

Options parseArguments(const QStringList& args)
{
    Options o;
    const QMap<QString, QString*> known{
        {QStringLiteral("--palette"), &o.palette}, {QStringLiteral("--art"), &o.art},
        {QStringLiteral("--images"), &o.images},   {QStringLiteral("--qss"), &o.qss},
        {QStringLiteral("--qss-prefix"), &o.qssPrefix}, {QStringLiteral("--out"), &o.out}};
    for (int i = 1; i < args.size(); ++i) {
        QString* target = known.value(args.at(i));
        if (!target || i + 1 >= args.size())
            fail(QStringLiteral("usage: lustrel_render --palette FILE --art DIR --images FILE "
                                "--qss DIR --qss-prefix /PATH --out DIR"));
        *target = args.at(++i);
    }
    for (auto it = known.cbegin(); it != known.cend(); ++it) {
        if (it.value()->isEmpty())
            fail(QStringLiteral("missing %1").arg(it.key()));
    }
    if (!o.qssPrefix.startsWith(QLatin1Char('/')))
        fail(QStringLiteral("--qss-prefix must start with /"));
    if (o.qssPrefix.endsWith(QLatin1Char('/')))
        o.qssPrefix.chop(1);
    return o;
}

int run(const QStringList& args)
{
    const Options o = parseArguments(args);
    const Palette palette = readPalette(o.palette);
    const QList<ImageEntry> entries = readImageList(o.images);
    const QDir art(o.art);

    // Images.
    QStringList imagePaths;
    QSet<QString> usedSvgs;
    for (const ImageEntry& e : entries) {
        const QString svgPath = art.filePath(e.svg);
        const QString source = QString::fromUtf8(readFile(svgPath));
        const QByteArray svg = substitute(source, palette, e.roles, e.where).toUtf8();
        usedSvgs.insert(QFileInfo(svgPath).canonicalFilePath());
        writeFile(o.out + QStringLiteral("/images") + e.resourcePath, renderPng(svg, e, 1));
        imagePaths.append(e.resourcePath);
        if (e.hiDpi) {
            writeFile(o.out + QStringLiteral("/images") + atTwoX(e.resourcePath), renderPng(svg, e, 2));
            imagePaths.append(atTwoX(e.resourcePath));
        }
    }
    const QStringList svgs = art.entryList(QStringList{QStringLiteral("*.svg")}, QDir::Files, QDir::Name);
    for (const QString& name : svgs) {
        if (!usedSvgs.contains(QFileInfo(art.filePath(name)).canonicalFilePath()))
            fail(QStringLiteral("%1 is not used by the image list").arg(art.filePath(name)));
    }
    writeFile(o.out + QStringLiteral("/lustrel_images.qrc"), qrc(imagePaths, QStringLiteral("images")));

    // Style sheets: tokens filled in, every url() checked against the images.
    const QSet<QString> available(imagePaths.cbegin(), imagePaths.cend());
    static const QRegularExpression url(QStringLiteral("url\\(\\s*[\"']?:([^)\"'\\s]+)[\"']?\\s*\\)"));
    static const QRegularExpression anyUrl(QStringLiteral("url\\("));
    QStringList sheetPaths;
    const QDir qssRoot(o.qss);
    QDirIterator it(o.qss, QStringList{QStringLiteral("*.qss")}, QDir::Files, QDirIterator::Subdirectories);
    QStringList sources;
    while (it.hasNext())
        sources.append(it.next());
    sources.sort();
    for (const QString& file : sources) {
        const QString relative = qssRoot.relativeFilePath(file);
        const QString text = QString::fromUtf8(readFile(file));
        QString filled;
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            const QString where = location(file, i + 1);
            const QString line = substitute(lines.at(i), palette, {}, where);
            if (line.count(anyUrl) != line.count(url))
                fail(where + QStringLiteral("url() must name a resource path \":/...\""));
            auto m = url.globalMatch(line);
            while (m.hasNext()) {
                const QString target = m.next().captured(1);
                if (!available.contains(target))
                    fail(where + QStringLiteral("%1 is not among the rendered images").arg(target));
            }
            filled += line;
            if (i + 1 < lines.size())
                filled += QLatin1Char('\n');
        }
        const QString resourcePath = o.qssPrefix + QLatin1Char('/') + relative;
        writeFile(o.out + QStringLiteral("/qss") + resourcePath, minified(filled, file).toUtf8());
        sheetPaths.append(resourcePath);
    }
    writeFile(o.out + QStringLiteral("/lustrel_qss.qrc"), qrc(sheetPaths, QStringLiteral("qss")));
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    try {
        return run(app.arguments());
    } catch (const Failure& failure) {
        std::fprintf(stderr, "lustrel_render: %s\n", qPrintable(failure.message));
        return 1;
    }
}
