// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <memory>

class QPainter;
class QRectF;
class QSvgRenderer;

// A company logo as the report draws it: the bytes of a PNG or SVG file,
// checked once when read. An SVG stays a drawing on paper; a PNG is drawn
// at the size the page gives it.
struct BrandLogo
{
    enum class Kind { None, Png, Svg };
    Kind kind = Kind::None;
    QByteArray data;
    // Its own size in pixels (an SVG's default size), never empty when
    // there is a logo.
    QSizeF size;
    // A PNG decoded once: drawn on every page, it is then one image in the
    // PDF, not one per page.
    QImage image;
    // An SVG parsed once, on the first paint, for all the pages it is drawn on.
    mutable std::shared_ptr<QSvgRenderer> renderer;

    bool isNull() const { return kind == Kind::None; }
    // Within `box`, its proportions kept.
    QSizeF fittedInto(const QSizeF& box) const;
    // Draws it fitted into `target`, against the left or right edge and
    // centred in height.
    void paint(QPainter* painter, const QRectF& target, Qt::Alignment align = Qt::AlignLeft) const;
    bool operator==(const BrandLogo& other) const { return kind == other.kind && data == other.data; }
};

// The installer's own company, as every report shows it on its first page
// and in its page headers. It belongs to the program, not to a plan: kept
// once in the user's data folder (Branding.json and the logo beside it).
struct Branding
{
    QString company;
    QStringList address;   // lines as typed
    QStringList contact;   // lines: phone, mail, web
    // The logo's file name in the data folder (empty: none), and the logo
    // read from it.
    QString logoFile;
    BrandLogo logo;

    // Nothing to show: the report then looks as it does without branding.
    bool isEmpty() const { return company.isEmpty() && address.isEmpty() && contact.isEmpty() && logo.isNull(); }
    bool operator==(const Branding& other) const
    {
        return company == other.company && address == other.address && contact == other.contact
            && logoFile == other.logoFile && logo == other.logo;
    }
};

// Reads and writes the branding settings and checks logo files. Every
// fault is a sentence naming the file; a file that is written lands whole
// or not at all.
class BrandingSettings
{
    Q_DECLARE_TR_FUNCTIONS(BrandingSettings)
public:
    // A logo file larger than this is refused before it is read.
    static constexpr qint64 kMaxLogoBytes = 2 * 1024 * 1024;
    // A PNG larger than this on a side is refused before it is decoded.
    static constexpr int kMaxLogoSide = 4096;
    // What a field keeps; longer text is cut.
    static constexpr int kMaxLineLength = 200;
    static constexpr int kMaxLines = 6;

    static QString fileName();   // "Branding.json"
    // The user's data folder, where the settings and the logo are kept.
    static QString defaultFolder();

    struct ReadResult
    {
        Branding branding;
        // Why the settings or their logo could not be read; what could be
        // read is still in `branding`.
        QString error;
    };
    // The branding kept in `folder`: none, without an error, when there is
    // no settings file.
    static ReadResult load(const QString& folder = defaultFolder());
    // The settings as Branding.json holds them (`path` names the file in
    // errors); the logo is not read.
    static ReadResult parse(const QByteArray& json, const QString& path);
    static QByteArray toJson(const Branding& branding);

    // Checks and reads a logo file: a PNG or an SVG within the limits.
    static BrandLogo readLogo(const QString& path, QString* error = nullptr);
    // The same for the bytes of a file named `path`.
    static BrandLogo logoFromData(const QByteArray& data, const QString& path, QString* error = nullptr);

    // Keeps `branding` in `folder`. With `newLogo` set, that file is
    // checked and copied into the folder and becomes the logo; otherwise
    // the logo stays `branding.logoFile` (empty: none). On any fault
    // nothing kept before changes and `error` says why.
    static bool save(const Branding& branding, const QString& newLogo, QString* error = nullptr,
                     const QString& folder = defaultFolder());

    // Text as a field keeps it: trimmed lines, empty ones dropped, at most
    // kMaxLines of kMaxLineLength characters.
    static QStringList lines(const QString& text);
    static QString line(const QString& text);
};
