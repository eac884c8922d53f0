// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The PNG reader plug-in as Qt meets it in plugins/imageformats/ beside the
// program: it must read every PNG exactly as Qt's own reader does, refuse
// what is not a PNG, and spare the program loading the other image plug-ins.

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageIOHandler>
#include <QImageIOPlugin>
#include <QImageReader>
#include <QPluginLoader>
#include <QtTest>

#include <memory>

namespace {

// Folder that holds the imageformats subfolder, loaded directly in initTestCase and handed to Qt
// as a library path in spareTheOtherPlugins.
const QString kPluginFolder = QStringLiteral(VELOMAR_BUILD_DIR "/plugins");

// Encodes the image with Qt's own PNG writer into memory; writing an image makes Qt load its image
// plug-ins.
QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return bytes;
}

// A picture with something in every pixel, so a wrong decoder shows.
QImage pattern(QImage::Format format, int width, int height)
{
    // Each pixel is built in ARGB32 and then converted, so every row gets the same content in any
    // requested format. For (3, 2) this gives red 111, green 106, blue 55 and alpha 255 - 6 = 249;
    // alpha never drops below 56.
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgba(x * 37 % 256, y * 53 % 256, (x + y) * 11 % 256, 255 - (x * y) % 200));
    return image.convertToFormat(format);
}

// Looks for the name in this process's memory map on Linux; if the file cannot be opened, the
// library counts as not loaded.
bool mapped(const char* library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

} // namespace

class TestPngReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_loader.setFileName(kPluginFolder + QStringLiteral("/imageformats/libvelomar_png.so"));
        QVERIFY2(m_loader.load(), qPrintable(m_loader.errorString()));
        m_plugin = qobject_cast<QImageIOPlugin*>(m_loader.instance());
        QVERIFY(m_plugin);
        // The plug-in is loaded straight from its file rather than found through Qt's search, so
        // every later test has m_plugin whatever the library paths hold; a failure here makes Qt
        // Test skip all the tests that follow.
        QCOMPARE(m_loader.metaData().value("MetaData").toObject().value("Keys").toArray().first().toString(),
                 QString("png"));
    }

    // What the plug-in is for: a *.png read through Qt loads no other image
    // plug-in (the SVG one stands for them all), and reads as before. First,
    // while no image has been read in this process.
    void spareTheOtherPlugins()
    {
        // Without the SVG plug-in installed, finding it unmapped would prove nothing.
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/imageformats/libqsvg.so"))
            QSKIP("Qt's SVG image plug-in is not installed here");
        // This must run before any test that writes an image, since writing loads the plug-ins. Qt
        // Test runs slots in the order they are declared.
        QVERIFY(!mapped("libqsvg.so"));
        // A shipped picture: writing one here would load the plug-ins itself.
        const QString path = QStringLiteral(VELOMAR_SOURCE_DIR "/data/ScenePicture/hospital.png");
        QCoreApplication::addLibraryPath(kPluginFolder);
        const QImage read(path);
        QVERIFY(!read.isNull());
        QVERIFY(!mapped("libqsvg.so"));

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QBuffer buffer;
        buffer.setData(file.readAll());
        // The file read must match a plain buffer read of the same bytes, with the format named.
        QCOMPARE(read, QImageReader(&buffer, "png").read());
    }

    void readsAsQtDoes_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<QSize>("scaledTo");
        QTest::newRow("opaque") << pattern(QImage::Format_RGB32, 7, 5) << QSize();
        QTest::newRow("with alpha") << pattern(QImage::Format_ARGB32, 16, 16) << QSize();
        QTest::newRow("grey") << pattern(QImage::Format_Grayscale8, 9, 4) << QSize();
        QTest::newRow("indexed") << pattern(QImage::Format_RGB32, 6, 6).convertToFormat(QImage::Format_Indexed8)
                                 << QSize();
        QTest::newRow("16 bits a channel") << pattern(QImage::Format_RGBA64, 5, 3) << QSize();
        QTest::newRow("one pixel") << pattern(QImage::Format_ARGB32, 1, 1) << QSize();
        QTest::newRow("scaled while read") << pattern(QImage::Format_ARGB32, 20, 10) << QSize(5, 3);
    }

    void readsAsQtDoes()
    {
        QFETCH(QImage, image);
        QFETCH(QSize, scaledTo);
        // Setting text gives the PNG a text chunk, which the plug-in's result must carry too.
        image.setText("Title", "A picture");
        const QByteArray bytes = pngBytes(image);

        QBuffer expectedBuffer;
        expectedBuffer.setData(bytes);
        QImageReader qt(&expectedBuffer, "png");
        if (scaledTo.isValid())
            qt.setScaledSize(scaledTo);
        // Qt's reader, scaled in the same way, sets what the plug-in must match pixel for pixel;
        // in the scaled row it is 5 by 3.
        const QImage expected = qt.read();
        QVERIFY(!expected.isNull());

        QBuffer buffer;
        buffer.setData(bytes);
        // capabilities inspects the device, so the buffer is opened first.
        buffer.open(QIODevice::ReadOnly);
        QVERIFY(m_plugin->capabilities(&buffer, "png") & QImageIOPlugin::CanRead);
        // The handler from create belongs to the caller.
        std::unique_ptr<QImageIOHandler> handler(m_plugin->create(&buffer, "png"));
        QVERIFY(handler->canRead());
        // Size is asked for before any scaled size is set and must give the stored size.
        QCOMPARE(handler->option(QImageIOHandler::Size).toSize(), image.size());
        QVERIFY(handler->supportsOption(QImageIOHandler::ScaledSize));
        if (scaledTo.isValid())
            handler->setOption(QImageIOHandler::ScaledSize, scaledTo);
        QImage read;
        QVERIFY(handler->read(&read));
        QCOMPARE(read, expected);
        QCOMPARE(read.format(), expected.format());
        QCOMPARE(read.text("Title"), QString("A picture"));
    }

    void refusesWhatIsNotAPng_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("text named png") << QByteArray("not a picture at all") << QByteArray("png");
        QTest::newRow("empty") << QByteArray() << QByteArray("png");
        // Five bytes stop partway through the 8-byte PNG signature.
        QTest::newRow("a PNG cut in its signature") << pngBytes(pattern(QImage::Format_RGB32, 2, 2)).left(5)
                                                     << QByteArray("png");
        // These bytes are a valid PNG, but the format asked for is not png, so no capability may
        // be reported.
        QTest::newRow("a PNG asked for as JPEG") << pngBytes(pattern(QImage::Format_RGB32, 2, 2))
                                                  << QByteArray("jpg");
    }

    void refusesWhatIsNotAPng()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, format);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        // The flags are cast to int so QCOMPARE can print them.
        QCOMPARE(int(m_plugin->capabilities(&buffer, format)), 0);
        // The check must leave the buffer where it was, so that whoever reads next starts from the
        // first byte.
        QCOMPARE(buffer.pos(), qint64(0));
    }

private:
    // The loader keeps the plug-in loaded, and m_plugin is valid only while it does.
    QPluginLoader m_loader;
    QImageIOPlugin* m_plugin = nullptr;
};

QTEST_MAIN(TestPngReader)
#include "tst_png_reader.moc"
