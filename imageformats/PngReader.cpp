// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The PNG reader plug-in (plugins/imageformats/ beside the program).
//
// Asked for a file named *.png, Qt 6 first offers it to every installed
// image-format plug-in, loading each one (the SVG one with Qt's SVG library)
// before it tries its own PNG reader. The skin's images and the window icon
// are all PNGs, so the first of them loaded plug-ins the program never uses:
// about one and a half per cent of start-up. This plug-in claims "png" and
// hands the file to Qt's own PNG reader: the same decoder, the same pixels.
// A file that is not a PNG inside is refused and takes Qt's usual way.

#include <QImage>
#include <QImageIOHandler>
#include <QImageIOPlugin>
#include <QImageReader>
#include <QIODevice>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace {

// Set while a handler picks Qt's own PNG reader for its file.
thread_local bool t_choosingBuiltIn = false;

bool startsLikePng(QIODevice* device)
{
    static const char signature[] = "\x89PNG\r\n\x1a\n";
    return device && device->peek(8) == QByteArray::fromRawData(signature, 8);
}

// Passes everything to a reader that uses Qt's built-in PNG handler.
class PngHandler : public QImageIOHandler
{
public:
    bool canRead() const override
    {
        if (!m_reader && !startsLikePng(device()))
            return false;
        setFormat(QByteArrayLiteral("png"));
        return true;
    }

    bool read(QImage* image) override { return reader().read(image); }

    bool supportsOption(ImageOption option) const override
    {
        switch (option) {
        case Size:
        case ImageFormat:
        case Quality:
        case ScaledSize:
        case ClipRect:
        case ScaledClipRect:
        case BackgroundColor:
        case Description: return reader().supportsOption(option);
        default: return false;
        }
    }

    QVariant option(ImageOption option) const override
    {
        QImageReader& r = reader();
        switch (option) {
        case Size: return r.size();
        case ImageFormat: return r.imageFormat();
        case Quality: return r.quality();
        case ScaledSize: return r.scaledSize();
        case ClipRect: return r.clipRect();
        case ScaledClipRect: return r.scaledClipRect();
        case BackgroundColor: return r.backgroundColor();
        case Description: {
            // The form Qt's handlers give it: "key: value" pairs, a blank line apart.
            QStringList pairs;
            const QStringList keys = r.textKeys();
            for (const QString& key : keys)
                pairs << key + QLatin1String(": ") + r.text(key).simplified();
            return pairs.join(QLatin1String("\n\n"));
        }
        default: return QVariant();
        }
    }

    void setOption(ImageOption option, const QVariant& value) override
    {
        QImageReader& r = reader();
        switch (option) {
        case Quality: r.setQuality(value.toInt()); break;
        case ScaledSize: r.setScaledSize(value.toSize()); break;
        case ClipRect: r.setClipRect(value.toRect()); break;
        case ScaledClipRect: r.setScaledClipRect(value.toRect()); break;
        case BackgroundColor: r.setBackgroundColor(value.value<QColor>()); break;
        default: break;
        }
    }

private:
    QImageReader& reader() const
    {
        if (!m_reader) {
            // Format "png" without detection: Qt asks only the plug-in that
            // claims "png" (this one, which declines while it builds its own
            // reader) and then takes its built-in PNG reader.
            m_reader = std::make_unique<QImageReader>(device(), QByteArrayLiteral("png"));
            m_reader->setAutoDetectImageFormat(false);
            t_choosingBuiltIn = true;
            (void)m_reader->canRead();
            t_choosingBuiltIn = false;
        }
        return *m_reader;
    }

    mutable std::unique_ptr<QImageReader> m_reader;
};

} // namespace

class VelomarPngPlugin : public QImageIOPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "PngReader.json")
public:
    Capabilities capabilities(QIODevice* device, const QByteArray& format) const override
    {
        if (format != "png" || t_choosingBuiltIn)
            return {};
        // Without a device the question is about the format alone; a file
        // that is not a PNG inside is left to Qt's usual search.
        return !device || startsLikePng(device) ? CanRead : Capabilities();
    }

    QImageIOHandler* create(QIODevice* device, const QByteArray& format) const override
    {
        auto* handler = new PngHandler;
        handler->setDevice(device);
        handler->setFormat(format);
        return handler;
    }
};

#include "PngReader.moc"
