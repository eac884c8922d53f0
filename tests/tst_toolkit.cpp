// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/CFile.h"
#include "toolkit/CGenericDS.h"
#include "zodiz/CIntValidator.h"
#include "toolkit/KestraGUIToolkit.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace KestraGUIToolkit;

class TestToolkit : public QObject
{
    Q_OBJECT
private slots:
    void targetPathEndsWithSeparator()
    {
        QVERIFY(GetTargetPath().endsWith('/'));
        // A path given without a trailing separator still gets exactly one slash before the file
        // name.
        SetTargetPath("/tmp/somewhere");
        QCOMPARE(GetTargetPathFile("Setup.xml"), QString("/tmp/somewhere/Setup.xml"));
        // An empty path puts the default back: the application's directory with a slash added.
        SetTargetPath(QString());
        QCOMPARE(GetTargetPath(), QCoreApplication::applicationDirPath() + '/');
    }

    // ReadAll takes the names relative to the folder given and joins their texts in list order. A
    // missing file adds nothing, so "b, missing, a" gives "B{}A{}", and a single missing path
    // gives an empty string.
    void readAllJoinsInListOrder()
    {
        QTemporaryDir dir;
        // The QFile is closed when the lambda returns, so the text is on disk before ReadAll reads
        // it.
        auto write = [&](const QString& name, const QByteArray& text) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(text);
        };
        write("a.qss", "A{}");
        write("b.qss", "B{}");
        QCOMPARE(CFile::ReadAll(QStringList{"b.qss", "missing.qss", "a.qss"}, dir.path()), QString("B{}A{}"));
        QCOMPARE(CFile::ReadAll(dir.filePath("missing.qss")), QString());
    }

    void genericDsRoundTripAndFailures()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Setup.xml");
        CGenericDS root("Setup");
        root.AddChild("Translator").AddChild("Value", "8");
        root.AddChild("Skin").AddChild("Value", "Lustrel");
        QVERIFY(root.SaveXML(path));

        CGenericDS copy;
        QVERIFY(copy.LoadXML(path));
        QCOMPARE(copy.GetChildrenCount(), 2);
        QCOMPARE(copy.GetChild(0)->GetName(), QString("Translator"));
        QCOMPARE(copy.GetChildByName("Skin")->GetChildByName("Value")->GetValue(), QString("Lustrel"));
        QVERIFY(copy.GetChild(2) == nullptr);
        QVERIFY(copy.GetChild(-1) == nullptr);

        // A copied tree is independent: changing the copy's value leaves the original's "8" as it
        // was.
        CGenericDS independent = copy;
        independent.GetChild(0)->GetChildByName("Value")->SetValue("1");
        QCOMPARE(copy.GetChild(0)->GetChildByName("Value")->GetValue(), QString("8"));

        QFile broken(dir.filePath("broken.xml"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        // The elements are never closed, so the parser rejects the file. The failed load leaves
        // the tree empty and puts the file, the line and the parser's reason in why.
        broken.write("<Setup><Translator>");
        broken.close();
        QString why;
        QVERIFY(!copy.LoadXML(broken.fileName(), &why));
        QCOMPARE(copy.GetChildrenCount(), 0);
        // The file, the line and the parser's reason.
        QVERIFY2(why.startsWith(broken.fileName() + ":1: not valid XML (column "), qPrintable(why));
        QVERIFY(!copy.LoadXML(dir.filePath("absent.xml"), &why));
        QVERIFY2(why.startsWith(dir.filePath("absent.xml") + ": cannot be opened: "), qPrintable(why));
        // Input of only blanks and a line end counts as an empty file, not as broken XML.
        QVERIFY(!copy.FromXml("  \n", &why));
        QCOMPARE(why, QString("the file is empty"));
    }

    // The range 0 to 1024 includes both ends. A sign, letters or a leading blank make the input
    // Invalid at once; only empty input is Intermediate.
    void intValidatorRefusesOutOfRange_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("state");
        QTest::newRow("inside") << "1024" << int(QValidator::Acceptable);
        QTest::newRow("above") << "1025" << int(QValidator::Invalid);
        QTest::newRow("sign") << "-1" << int(QValidator::Invalid);
        QTest::newRow("letters") << "12a" << int(QValidator::Invalid);
        QTest::newRow("blank") << " 1" << int(QValidator::Invalid);
        QTest::newRow("empty") << "" << int(QValidator::Intermediate);
    }
    void intValidatorRefusesOutOfRange()
    {
        QFETCH(QString, input);
        QFETCH(int, state);
        CIntValidator validator(0, 1024);
        // validate takes the cursor position by reference; starting it at 0 is enough for these
        // rows.
        int pos = 0;
        QCOMPARE(int(validator.validate(input, pos)), state);
    }
};

QTEST_MAIN(TestToolkit)
#include "tst_toolkit.moc"
