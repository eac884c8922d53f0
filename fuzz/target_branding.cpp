// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The company branding the report carries: its settings (Branding.json) and
// the logo file the user chooses. Settings either read or name their fault,
// keep their fields within limits and write back to themselves; a logo is
// either refused with a reason or a PNG or SVG of a real size that draws.
#include "fuzz/FuzzTargets.h"

#include "report/Branding.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

namespace velomar_fuzz {

namespace {

void checkFields(const Branding& b)
{
    expect(b.company.size() <= BrandingSettings::kMaxLineLength, "the company is within its length");
    for (const QStringList* lines : {&b.address, &b.contact}) {
        expect(lines->size() <= BrandingSettings::kMaxLines, "a field is within its lines");
        for (const QString& line : *lines)
            expect(!line.isEmpty() && line.size() <= BrandingSettings::kMaxLineLength && !line.contains(QLatin1Char('\n')),
                   "a line is one line within its length");
    }
    expect(!b.logoFile.contains(QLatin1Char('/')) && !b.logoFile.contains(QLatin1Char('\\')),
           "the logo is a file of the folder");
}

} // namespace

void brandingSettings(const QByteArray& input)
{
    const QString folder = QDir(workFolder()).filePath(QStringLiteral("branding"));
    QDir(folder).removeRecursively();
    writeWorkFile(QStringLiteral("branding/Branding.json"), input);
    const BrandingSettings::ReadResult read = BrandingSettings::load(folder);
    checkFields(read.branding);
    // No logo file is there to be read.
    expect(read.branding.logo.isNull() && read.branding.logoFile.isEmpty(), "a missing logo is no logo");
    if (!read.error.isEmpty())
        expect(read.error.contains(QDir::toNativeSeparators(folder)), "a fault names the file");

    const BrandingSettings::ReadResult again =
        BrandingSettings::parse(BrandingSettings::toJson(read.branding), QStringLiteral("again"));
    expect(again.error.isEmpty(), "written settings read");
    expect(again.branding == read.branding, "written settings read as they were");
}

void brandingLogo(const QByteArray& input)
{
    QString why;
    const BrandLogo logo = BrandingSettings::logoFromData(input, QStringLiteral("logo"), &why);
    if (logo.isNull()) {
        expect(!why.isEmpty(), "a refused logo says why");
        return;
    }
    expect(input.size() <= BrandingSettings::kMaxLogoBytes, "a logo is within its size");
    expect(!logo.size.isEmpty(), "a logo has a size");
    // Drawing text needs the fonts of a GUI application; the fuzzers and
    // their replay run with a core one, where the parse is what is tested.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    QImage page(64, 32, QImage::Format_ARGB32_Premultiplied);
    page.fill(Qt::white);
    QPainter painter(&page);
    logo.paint(&painter, QRectF(0, 0, 64, 32));
}

} // namespace velomar_fuzz
