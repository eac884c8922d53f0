// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Replays every seed and every input the fuzzers ever found through the same
// target bodies the fuzzers run (fuzz/FuzzTargets.h). A crash, a hang or, in
// the sanitizer build, a memory or undefined-behaviour report fails the run.
#include "fuzz/FuzzTargets.h"
#include "toolkit/KestraGUIToolkit.h"
#include "zodiz/DialogRunner.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {
const QString kFuzzFolder = QStringLiteral(VELOMAR_SOURCE_DIR "/fuzz");
} // namespace

class TestFuzzRegressions : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        KestraGUIToolkit::SetTargetPath(QString());
        zodiz::DialogRunner::clearHandlers();
    }

    void everyTargetHasSeeds_data();
    void everyTargetHasSeeds();
    void replay_data();
    void replay();
};

void TestFuzzRegressions::everyTargetHasSeeds_data()
{
    QTest::addColumn<QString>("target");
    for (const velomar_fuzz::Target& target : velomar_fuzz::targets())
        QTest::newRow(target.name) << QString::fromLatin1(target.name);
}

void TestFuzzRegressions::everyTargetHasSeeds()
{
    QFETCH(QString, target);
    const QDir corpus(kFuzzFolder + QStringLiteral("/corpus/") + target);
    QVERIFY2(!corpus.entryList(QDir::Files).isEmpty(), qPrintable(corpus.path()));
}

void TestFuzzRegressions::replay_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("path");
    for (const velomar_fuzz::Target& target : velomar_fuzz::targets()) {
        for (const char* kind : {"corpus", "regressions"}) {
            const QDir folder(kFuzzFolder + QLatin1Char('/') + QLatin1String(kind) + QLatin1Char('/')
                              + QLatin1String(target.name));
            for (const QString& file : folder.entryList(QDir::Files, QDir::Name)) {
                const QString row = QStringLiteral("%1/%2/%3").arg(QLatin1String(kind), QLatin1String(target.name), file);
                QTest::newRow(qPrintable(row)) << QString::fromLatin1(target.name) << folder.filePath(file);
            }
        }
    }
}

void TestFuzzRegressions::replay()
{
    QFETCH(QString, target);
    QFETCH(QString, path);
    const velomar_fuzz::Target* body = velomar_fuzz::findTarget(target);
    QVERIFY(body);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    const QByteArray input = file.readAll();

    // A hang that comes back stops the run at ctest's time-out; a found
    // slowness that comes back shows in ./bench.sh (the nesting figures).
    body->body(input);
}

// A GUI application, as the logo target's fuzzer has one: an SVG's text
// needs the font database.
QTEST_MAIN(TestFuzzRegressions)
#include "tst_fuzz_regressions.moc"
