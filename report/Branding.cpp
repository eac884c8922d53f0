// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/Branding.h"

#include "toolkit/KestraGUIToolkit.h"
#include "toolkit/SafeWrite.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

namespace {

const QByteArray kPngSignature("\x89PNG\r\n\x1a\n", 8);
// Every kept logo's name starts with this prefix. After a save writes the settings, each file in
// the folder that matches it but is not the named logo is removed.
const QString kLogoPrefix = QStringLiteral("BrandingLogo-");

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Bytes in units of 1024 × 1024 with one decimal: kMaxLogoBytes reads "2.0".
QString megabytes(qint64 bytes)
{
    return QString::number(double(bytes) / (1024.0 * 1024.0), 'f', 1);
}

// Whether the bytes are an XML document whose root element is <svg>: the
// SVG renderer draws nothing, without a word, for well-formed XML of
// another kind.
bool looksLikeSvg(const QByteArray& data)
{
    // Only the first start element decides, and whatever comes before it is passed over. Bytes in
    // which no element starts before the end, or before a read error, are not SVG.
    QXmlStreamReader xml(data);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement)
            return xml.name() == QLatin1String("svg");
    }
    return false;
}

// A logo kept in the folder is named after its content, so a new one
// never overwrites the one the settings still name until they name it.
bool isKeptLogoName(const QString& name)
{
    // A name holding a slash or backslash, which would reach into another folder, is refused. So
    // is any ending but ".png" or ".svg", and the endings are checked case-sensitively.
    return name.startsWith(kLogoPrefix) && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && (name.endsWith(QLatin1String(".png")) || name.endsWith(QLatin1String(".svg")));
}

} // namespace

QSizeF BrandLogo::fittedInto(const QSizeF& box) const
{
    // A null logo, one with no size, or an empty box gives an empty size, and paint then draws
    // nothing. A 400 × 100 logo in a 200 × 200 box becomes 200 × 50.
    if (isNull() || size.isEmpty() || box.isEmpty())
        return QSizeF();
    return size.scaled(box, Qt::KeepAspectRatio);
}

void BrandLogo::paint(QPainter* painter, const QRectF& target, Qt::Alignment align) const
{
    const QSizeF fitted = fittedInto(target.size());
    if (fitted.isEmpty())
        return;
    // Only AlignRight is tested; any other alignment puts the logo against the left edge. A logo
    // 50 high in a target 80 high starts 15 below its top.
    const qreal x = align.testFlag(Qt::AlignRight) ? target.right() - fitted.width() : target.left();
    const QRectF where(QPointF(x, target.top() + (target.height() - fitted.height()) / 2), fitted);
    if (kind == Kind::Svg) {
        // The renderer is made on the first paint and kept in the mutable pointer, so later paints
        // reuse it, and so do copies taken after that paint.
        if (!renderer) {
            renderer = std::make_shared<QSvgRenderer>(data);
            renderer->setAspectRatioMode(Qt::KeepAspectRatio);
        }
        renderer->render(painter, where);
        return;
    }
    // A logo from logoFromData already holds its decoded PNG. One holding only bytes is decoded
    // again on every paint, and bytes that do not decode draw nothing.
    QImage decoded = image;
    if (decoded.isNull())
        decoded.loadFromData(data, "png");
    if (!decoded.isNull()) {
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter->drawImage(where, decoded);
        painter->restore();
    }
}

QString BrandingSettings::fileName()
{
    return QStringLiteral("Branding.json");
}

QString BrandingSettings::defaultFolder()
{
    return KestraGUIToolkit::UserDataPath();
}

QString BrandingSettings::line(const QString& text)
{
    return text.simplified().left(kMaxLineLength);
}

QStringList BrandingSettings::lines(const QString& text)
{
    QStringList out;
    for (const QString& l : text.split(QLatin1Char('\n'))) {
        const QString kept = line(l);
        if (!kept.isEmpty() && out.size() < kMaxLines)
            out << kept;
    }
    return out;
}

BrandLogo BrandingSettings::logoFromData(const QByteArray& data, const QString& path, QString* error)
{
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return BrandLogo();
    };
    if (data.size() > kMaxLogoBytes)
        return fail(tr("%1 is too large for a logo (%2 MB); a logo may be at most %3 MB.")
                        .arg(shown(path), megabytes(data.size()), megabytes(kMaxLogoBytes)));

    BrandLogo logo;
    logo.data = data;
    if (data.startsWith(kPngSignature)) {
        // The reader works on the kept bytes and asks for the size first, so an oversized PNG is
        // refused from its header before any pixel is decoded.
        QBuffer buffer(&logo.data);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "png");
        const QSize size = reader.size();
        // A header that gives no size leaves the size invalid, which passes this check; the read
        // below then fails with the reader's reason.
        if (size.width() > kMaxLogoSide || size.height() > kMaxLogoSide)
            return fail(tr("%1 is an image of %2 × %3 pixels; a logo may be at most %4 pixels on a side.")
                            .arg(shown(path))
                            .arg(size.width())
                            .arg(size.height())
                            .arg(kMaxLogoSide));
        const QImage image = reader.read();
        if (image.isNull() || image.width() <= 0 || image.height() <= 0)
            return fail(tr("%1 is a PNG image that could not be read: %2").arg(shown(path), reader.errorString()));
        logo.kind = BrandLogo::Kind::Png;
        logo.size = QSizeF(image.size());
        logo.image = image;
        return logo;
    }
    // Bytes without the PNG signature are tried as SVG. XML with another root element is refused
    // rather than kept as a logo that draws nothing.
    if (looksLikeSvg(data)) {
        QSvgRenderer renderer(data);
        const QSizeF size = renderer.defaultSize();
        // A drawing without a default size is refused too, since fittedInto and paint need a
        // non-empty size to place it.
        if (!renderer.isValid() || size.isEmpty())
            return fail(tr("%1 is an SVG drawing that could not be read.").arg(shown(path)));
        logo.kind = BrandLogo::Kind::Svg;
        logo.size = size;
        return logo;
    }
    return fail(tr("%1 is not a PNG or SVG image.").arg(shown(path)));
}

BrandLogo BrandingSettings::readLogo(const QString& path, QString* error)
{
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return BrandLogo();
    };
    const QFileInfo info(path);
    if (info.isDir())
        return fail(tr("%1 could not be read: %2").arg(shown(path), tr("it is a folder")));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(tr("%1 could not be read: %2").arg(shown(path), file.errorString()));
    // The size on disk is checked before reading, so an oversized file is refused without its
    // bytes being loaded.
    if (file.size() > kMaxLogoBytes)
        return fail(tr("%1 is too large for a logo (%2 MB); a logo may be at most %3 MB.")
                        .arg(shown(path), megabytes(file.size()), megabytes(kMaxLogoBytes)));
    // Never more than one byte past the limit, whatever the file claims.
    return logoFromData(file.read(kMaxLogoBytes + 1), path, error);
}

BrandingSettings::ReadResult BrandingSettings::parse(const QByteArray& json, const QString& path)
{
    // The result starts empty with no error. A file that does not parse, or is not an object,
    // returns it that way, while faults in single fields keep the rest that was read.
    ReadResult result;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        result.error = tr("%1 could not be read: %2 at character %3")
                           .arg(shown(path), parseError.errorString())
                           .arg(parseError.offset + 1);
        return result;
    }
    if (!document.isObject()) {
        result.error = tr("%1 could not be read: it holds no settings").arg(shown(path));
        return result;
    }
    const QJsonObject object = document.object();
    QStringList faults;
    auto text = [&](const QString& key) {
        const QJsonValue value = object.value(key);
        // A missing or null key gives empty text without a fault. Any other value that is not a
        // string is a fault and also gives empty text.
        if (!value.isUndefined() && !value.isNull() && !value.isString())
            faults << tr("“%1” is not text").arg(key);
        return value.toString();
    };
    auto textLines = [&](const QString& key) {
        const QJsonValue value = object.value(key);
        QStringList out;
        // A single entry that is not text drops the whole list. The rest pass through lines, so
        // blanks vanish: of eight entries with one blank, the first six of the others stay.
        if (value.isUndefined() || value.isNull())
            return out;
        if (!value.isArray()) {
            faults << tr("“%1” is not a list of lines").arg(key);
            return out;
        }
        for (const QJsonValue& l : value.toArray()) {
            if (!l.isString()) {
                faults << tr("“%1” is not a list of lines").arg(key);
                return QStringList();
            }
            out << l.toString();
        }
        return lines(out.join(QLatin1Char('\n')));
    };
    result.branding.company = line(text(QStringLiteral("company")));
    result.branding.address = textLines(QStringLiteral("address"));
    result.branding.contact = textLines(QStringLiteral("contact"));
    const QString logo = text(QStringLiteral("logo"));
    // A name that is not a kept logo name is reported and not taken, so load reads no file for it.
    if (!logo.isEmpty() && !isKeptLogoName(logo))
        faults << tr("“logo” names no logo of this folder");
    else
        result.branding.logoFile = logo;
    // All faults go into one message, e.g. "…: “company” is not text; “logo” names no logo of this
    // folder".
    if (!faults.isEmpty())
        result.error = tr("%1 could not be read: %2").arg(shown(path), faults.join(QStringLiteral("; ")));
    return result;
}

QByteArray BrandingSettings::toJson(const Branding& branding)
{
    QJsonObject object;
    object.insert(QStringLiteral("version"), 1);
    object.insert(QStringLiteral("company"), branding.company);
    object.insert(QStringLiteral("address"), QJsonArray::fromStringList(branding.address));
    object.insert(QStringLiteral("contact"), QJsonArray::fromStringList(branding.contact));
    object.insert(QStringLiteral("logo"), branding.logoFile);
    return QJsonDocument(object).toJson();
}

BrandingSettings::ReadResult BrandingSettings::load(const QString& folder)
{
    const QString path = QDir(folder).filePath(fileName());
    QFile file(path);
    if (!file.exists())
        return ReadResult();
    if (!file.open(QIODevice::ReadOnly)) {
        ReadResult result;
        result.error = tr("%1 could not be read: %2").arg(shown(path), file.errorString());
        return result;
    }
    // The settings are a few lines; anything far larger is not them.
    const QByteArray json = file.read(256 * 1024 + 1);
    if (json.size() > 256 * 1024) {
        ReadResult result;
        result.error = tr("%1 could not be read: it is too large").arg(shown(path));
        return result;
    }
    ReadResult result = parse(json, path);
    // The logo is read only when parse kept a name. If it fails, the name is cleared so the result
    // never names a logo it does not hold, and the reason follows any parse error on its own line.
    if (!result.branding.logoFile.isEmpty()) {
        QString why;
        result.branding.logo = readLogo(QDir(folder).filePath(result.branding.logoFile), &why);
        if (result.branding.logo.isNull()) {
            result.branding.logoFile.clear();
            result.error = result.error.isEmpty() ? why : result.error + QLatin1Char('\n') + why;
        }
    }
    return result;
}

bool BrandingSettings::save(const Branding& branding, const QString& newLogo, QString* error, const QString& folder)
{
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    Branding kept;
    // Fields are cut as parse cuts them, so what load reads back equals what is written here.
    kept.company = line(branding.company);
    kept.address = lines(branding.address.join(QLatin1Char('\n')));
    kept.contact = lines(branding.contact.join(QLatin1Char('\n')));
    kept.logoFile = branding.logoFile;
    // A logoFile from the caller that is not a kept name fails before the folder is made or
    // anything is written.
    if (!kept.logoFile.isEmpty() && !isKeptLogoName(kept.logoFile))
        return fail(tr("%1 is not a logo kept in %2").arg(kept.logoFile, shown(folder)));

    if (!QDir().mkpath(folder))
        return fail(tr("The folder %1 could not be made.").arg(shown(folder)));

    QString added;   // a logo file this save made, taken back on a fault
    if (!newLogo.isEmpty()) {
        QString why;
        const BrandLogo logo = readLogo(newLogo, &why);
        if (logo.isNull())
            return fail(why);
        // The name comes from the first 16 hex digits of the SHA-256 of the bytes, so choosing the
        // same file again reuses the copy already there. That copy is not recorded in added, so no
        // later fault removes it.
        kept.logoFile = kLogoPrefix
            + QString::fromLatin1(QCryptographicHash::hash(logo.data, QCryptographicHash::Sha256).toHex().left(16))
            + (logo.kind == BrandLogo::Kind::Svg ? QStringLiteral(".svg") : QStringLiteral(".png"));
        const QString target = QDir(folder).filePath(kept.logoFile);
        if (!QFileInfo::exists(target)) {
            if (!KestraGUIToolkit::SaveFileAtomically(target, logo.data, &why))
                return fail(tr("The logo could not be copied to %1: %2").arg(shown(target), why));
            added = target;
        }
    }

    const QString path = QDir(folder).filePath(fileName());
    QString why;
    // When the write fails, only a logo file made by this call is removed; the earlier settings
    // and the logo they name stay as they were.
    if (!KestraGUIToolkit::SaveFileAtomically(path, toJson(kept), &why)) {
        if (!added.isEmpty())
            QFile::remove(added);
        return fail(tr("%1 could not be written: %2").arg(shown(path), why));
    }
    // Logos the settings no longer name.
    const QStringList old = QDir(folder).entryList({kLogoPrefix + QLatin1Char('*')}, QDir::Files);
    for (const QString& name : old) {
        if (name != kept.logoFile)
            QFile::remove(QDir(folder).filePath(name));
    }
    return true;
}
