// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// velomar_manual --lang en|zh|ru --sources DIR --images DIR --version V --out FILE.pdf
//
// Writes the user manual of one language as an A4 PDF: the chapters
// (DIR/*.md, in file-name order) behind a title page and a table of
// contents, each page with a header (the manual's title and the chapter)
// and a footer (the page number). Runs without a display; the same sources
// give the same file, byte for byte.

#include "ManualPdf.h"
#include "toolkit/SafeWrite.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHashFunctions>

#include <cstdio>

namespace {

int fail(const QString& why)
{
    std::fprintf(stderr, "velomar_manual: %s\n", qPrintable(why));
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    // Nothing is shown, so no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The fonts' subsets are built in hash order: a fixed seed keeps the
    // file the same from run to run.
    QHashSeed::setDeterministicGlobalSeed();
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    const QCommandLineOption langOption(QStringLiteral("lang"), QStringLiteral("en, zh or ru"), QStringLiteral("LANG"));
    const QCommandLineOption sourcesOption(QStringLiteral("sources"), QStringLiteral("chapter folder"),
                                           QStringLiteral("DIR"));
    const QCommandLineOption imagesOption(QStringLiteral("images"), QStringLiteral("image folder"), QStringLiteral("DIR"));
    const QCommandLineOption versionOption(QStringLiteral("version"), QStringLiteral("program version"),
                                           QStringLiteral("VERSION"));
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("PDF to write"), QStringLiteral("FILE"));
    parser.addOptions({langOption, sourcesOption, imagesOption, versionOption, outOption});
    parser.addHelpOption();
    parser.process(app);

    manual::Options options;
    options.language = parser.value(langOption);
    options.version = parser.value(versionOption);
    options.images = parser.value(imagesOption);
    const QString out = parser.value(outOption);
    if (!manual::knownLanguage(options.language))
        return fail(QStringLiteral("--lang must be en, zh or ru"));
    if (out.isEmpty() || options.version.isEmpty())
        return fail(QStringLiteral("--out and --version are required"));

    const QDir sources(parser.value(sourcesOption));
    const QStringList files = sources.entryList({QStringLiteral("*.md")}, QDir::Files, QDir::Name);
    for (const QString& name : files) {
        QFile file(sources.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("cannot read %1: %2").arg(file.fileName(), file.errorString()));
        QString text = QString::fromUtf8(file.readAll());
        // An editor's byte-order mark would hide the chapter's first heading.
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        options.chapters.append({file.fileName(), text});
    }

    QString why;
    const QByteArray pdf = manual::writeManual(options, &why);
    if (pdf.isEmpty())
        return fail(why);

    if (!KestraGUIToolkit::SaveFileAtomically(out, pdf, &why))
        return fail(QStringLiteral("cannot write %1: %2").arg(out, why));
    return 0;
}
