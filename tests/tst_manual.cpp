// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The user manual: the built PDFs, the generator behind them, and the rule
// that every message the program can show is explained in the
// troubleshooting chapter of each language.
//
//   tst_manual -missing LANG     lists the messages manual/LANG/12*.md lacks
//                                (exit 1 when there are any) and runs no test

#include "TsReader.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

namespace {

const QString kSource = QStringLiteral(VELOMAR_SOURCE_DIR);
const QString kBuild = QStringLiteral(VELOMAR_BUILD_DIR);
const QString kFixtures = kSource + QStringLiteral("/tests/fixtures/manual");

// ------------------------------------------------------- troubleshooting

struct Message
{
    QString context;
    QString source;
    QStringList texts;   // what the chapter may show: the translation, or each plural form
};

// Contexts whose texts are document text, figures or undo names, never a
// message to the user.
const QStringList kDocumentContexts{
    QStringLiteral("Report"),       QStringLiteral("ReportCommand"), QStringLiteral("cli::Output"),
    QStringLiteral("FigureText"),   QStringLiteral("RecordingText"), QStringLiteral("QuoteText"),
    QStringLiteral("CalculatorText"), QStringLiteral("About"),       QStringLiteral("PlanDocument")};

bool isMessage(const QString& context, const QString& source, const QString& kind)
{
    if (kind == QLatin1String("help") || kind == QLatin1String("part"))
        return false;
    if (kDocumentContexts.contains(context))
        return false;
    if (context.startsWith(QLatin1String("engine::")) || context == QLatin1String("cli::Calc")
        || context == QLatin1String("cli::Arguments"))
        return true;
    const QString text = source.trimmed();
    return text.endsWith(QLatin1Char('.')) || text.endsWith(QLatin1Char('?')) || text.endsWith(QLatin1Char('!'));
}

// The messages of a translation source, as the program shows them: the
// finished translation (English has its own, which polishes some old
// source texts), each form of a plural, or the source where a translation
// is missing or unfinished.
QVector<Message> messagesOf(const QString& tsPath, QString* error)
{
    QVector<Message> messages;
    for (const TsMessage& m : readTs(tsPath, error)) {
        if (!m.live() || !isMessage(m.context, m.source, m.kind))
            continue;
        const bool unfinished = m.type == QLatin1String("unfinished");
        QStringList forms = m.forms;
        forms.removeAll(QString());
        QStringList texts;
        if (!unfinished && !forms.isEmpty())
            texts = forms;
        else if (!unfinished && !m.translation.trimmed().isEmpty())
            texts << m.translation;
        if (texts.isEmpty())
            texts << m.source;
        messages.append({m.context, m.source, texts});
    }
    return messages;
}

// Lines joined, white space collapsed, bold and code marks dropped.
QString normalised(QString text)
{
    text.remove(QLatin1Char('*'));
    text.remove(QLatin1Char('`'));
    return text.simplified();
}

// The chapter files 12*.md of a folder, as one normalised text.
QString troubleshootingText(const QString& folder)
{
    QString text;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("12*.md")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(file.readAll()) + QLatin1Char('\n');
    }
    return normalised(text);
}

// A message's text as a pattern: each placeholder stands for a short text.
QRegularExpression patternOf(const QString& message)
{
    static const QRegularExpression placeholder(QStringLiteral("%L?(?:[1-9]|n)"));
    const QString text = normalised(message);
    QString pattern;
    int at = 0;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        pattern += QRegularExpression::escape(text.mid(at, match.capturedStart() - at));
        pattern += QStringLiteral(".{1,60}?");
        at = match.capturedEnd();
    }
    pattern += QRegularExpression::escape(text.mid(at));
    return QRegularExpression(pattern, QRegularExpression::UseUnicodePropertiesOption);
}

// The messages none of whose texts the chapter shows, as lines to print.
QStringList missingMessages(const QVector<Message>& messages, const QString& chapter)
{
    QStringList missing;
    for (const Message& message : messages) {
        bool found = false;
        for (const QString& text : message.texts)
            found = found || patternOf(text).match(chapter).hasMatch();
        if (!found)
            missing << QStringLiteral("[%1] %2").arg(message.context, normalised(message.texts.constLast()));
    }
    return missing;
}

QStringList missingFor(const QString& language, QString* error)
{
    const QString ts = kSource + QStringLiteral("/translations/velomar_%1.ts").arg(language);
    const QVector<Message> messages = messagesOf(ts, error);
    return missingMessages(messages, troubleshootingText(kSource + QStringLiteral("/manual/") + language));
}

// ------------------------------------------------------------ the PDFs

QString run(const QString& program, const QStringList& arguments, int* code = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return QString();
    if (code)
        *code = process.exitCode();
    return QString::fromUtf8(process.readAllStandardOutput()) + QString::fromUtf8(process.readAllStandardError());
}

QString pdfInfo(const QString& path, const QString& field)
{
    const QString info = run(QStringLiteral("pdfinfo"), {path});
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(field), QRegularExpression::MultilineOption);
    return line.match(info).captured(1).trimmed();
}

// Text compared the way a PDF gives it back: compatibility forms folded
// (some CJK glyphs come back as radicals of the same shape), no white space.
QString comparable(const QString& text)
{
    QString folded = text.normalized(QString::NormalizationForm_KC);
    folded.remove(QRegularExpression(QStringLiteral("\\s+")));
    return folded;
}

QString pageText(const QString& path, int page)
{
    return run(QStringLiteral("pdftotext"),
               {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
                QStringLiteral("-layout"), path, QStringLiteral("-")});
}

// The `# ` titles of a folder's chapters, in order.
QStringList chapterTitles(const QString& folder)
{
    QStringList titles;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.md")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // A shell comment in a code block is no title.
        bool code = false;
        QString text = QString::fromUtf8(file.readAll());
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1String("```")) || line.startsWith(QLatin1String("~~~")))
                code = !code;
            else if (!code && line.startsWith(QLatin1String("# ")))
                titles << line.mid(2).trimmed();
        }
    }
    return titles;
}

struct Language
{
    QString code;
    QString fileName;
    QString contents;   // the contents page's caption
    QString title;      // the PDF's title
};

const QVector<Language>& languages()
{
    static const QVector<Language> all{
        {QStringLiteral("en"), QStringLiteral("Velomar User Manual.pdf"), QStringLiteral("Contents"),
         QStringLiteral("Velomar User Manual")},
        {QStringLiteral("zh"), QString::fromUtf8("Velomar用户使用手册.pdf"), QString::fromUtf8("目录"),
         QString::fromUtf8("Velomar 用户手册")},
        {QStringLiteral("ru"), QString::fromUtf8("Velomar Руководство пользователя.pdf"),
         QString::fromUtf8("Содержание"), QString::fromUtf8("Velomar: руководство пользователя")},
    };
    return all;
}

// Checks a manual against its sources: it opens, has its title, author and
// language, a contents page naming every chapter with the page it starts
// on, and every chapter title on that page.
void checkManual(const QString& pdf, const Language& language, const QStringList& titles)
{
    QVERIFY2(QFile::exists(pdf), qPrintable(pdf + " was not built"));
    int code = -1;
    const QString info = run(QStringLiteral("pdfinfo"), {pdf}, &code);
    QVERIFY2(code == 0, qPrintable(info));
    QCOMPARE(pdfInfo(pdf, QStringLiteral("Title")), language.title);
    QCOMPARE(pdfInfo(pdf, QStringLiteral("Author")), QStringLiteral("The Velomar developers"));
    QCOMPARE(pdfInfo(pdf, QStringLiteral("Page size")).section(QLatin1Char('('), 1), QStringLiteral("A4)"));
    const QString meta = run(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), pdf});
    QVERIFY2(meta.contains(QStringLiteral("<dc:language><rdf:Bag><rdf:li>%1").arg(language.code)), qPrintable(meta));
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray lang("/Lang <FEFF");
    for (const QChar c : language.code)
        lang += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    QVERIFY2(file.readAll().contains(lang), "no /Lang in the catalogue");

    const int pages = pdfInfo(pdf, QStringLiteral("Pages")).toInt();
    QVERIFY(pages >= 3);
    QVERIFY2(comparable(pageText(pdf, 1)).contains(QStringLiteral("Velomar")), "no title page");
    QString contents;
    int page = 2;
    for (; page <= pages; ++page) {
        const QString text = pageText(pdf, page);
        if (page > 2 && !text.contains(language.contents))
            break;
        contents += text;
    }
    QVERIFY2(contents.contains(language.contents), "no contents page");

    // Each title with the number the contents give it, and on that page.
    const QStringList lines = contents.split(QLatin1Char('\n'));
    for (const QString& title : titles) {
        int listed = 0;
        static const QRegularExpression numbered(QStringLiteral("^(.*\\S)\\s+(\\d+)\\s*$"));
        for (const QString& line : lines) {
            const QRegularExpressionMatch entry = numbered.match(line);
            if (entry.hasMatch() && comparable(entry.captured(1)) == comparable(title)) {
                listed = entry.captured(2).toInt();
                break;
            }
        }
        QVERIFY2(listed > 2 && listed <= pages, qPrintable(QStringLiteral("the contents give no page for \"%1\"\n%2")
                                                              .arg(title, contents)));
        QVERIFY2(comparable(pageText(pdf, listed)).contains(comparable(title)),
                 qPrintable(QStringLiteral("\"%1\" is not on page %2").arg(title).arg(listed)));
    }
}

const QString kGenerator = QStringLiteral(VELOMAR_MANUAL_GENERATOR);

} // namespace

class TestManual : public QObject
{
    Q_OBJECT

private slots:
    // ---------------------------------------------------- troubleshooting

    // Every message of a language's translation source is in its
    // troubleshooting chapter; the failure lists all that are not.
    void troubleshootingHasEveryMessage_data()
    {
        QTest::addColumn<QString>("language");
        for (const Language& language : languages())
            QTest::newRow(qPrintable(language.code)) << language.code;
    }

    void troubleshootingHasEveryMessage()
    {
        QFETCH(QString, language);
        QString error;
        const QStringList missing = missingFor(language, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // A failure's own text is cut short, so the whole list goes before it.
        if (!missing.isEmpty()) {
            const QByteArray list = QStringLiteral("manual/%1/12*.md lacks these messages:\n  %2\n")
                                        .arg(language, missing.join(QStringLiteral("\n  ")))
                                        .toUtf8();
            std::fwrite(list.constData(), 1, size_t(list.size()), stdout);
            std::fflush(stdout);
        }
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("manual/%1/12*.md lacks %2 messages, listed above "
                                                              "(tst_manual -missing %1 lists them alone)")
                                                   .arg(language)
                                                   .arg(missing.size())));
    }

    // What counts as a message: the engine's and the command line's
    // contexts in full, elsewhere texts ending in . ? !, never the document
    // contexts, help texts, fragments or texts that left the code.
    void messagesAreChosenByTheRule()
    {
        QString error;
        const QVector<Message> messages = messagesOf(kFixtures + QStringLiteral("/troubleshooting/velomar_ru.ts"),
                                                     &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QStringList sources;
        for (const Message& message : messages)
            sources << message.context + QStringLiteral(": ") + message.source;
        const QStringList expected{
            QStringLiteral("engine::PlanFile: Cannot read %1: %2"),
            QStringLiteral("engine::PlanFile: line %1"),
            QStringLiteral("cli::Calc: --disk must be a size such as 4TB"),
            QStringLiteral("cli::Arguments: unknown option %1"),
            QStringLiteral("VelomarMainPage: Save the changes to %1?"),
            QStringLiteral("VelomarMainPage: %n group(s) could not be placed."),
            QStringLiteral("VelomarMainPage: No user manual found."),
            QStringLiteral("VelomarMainPage: Stop!"),
        };
        QCOMPARE(sources, expected);
        // The plural's forms are what a chapter may show; an unfinished
        // translation is shown, and looked for, as its source.
        QCOMPARE(messages.at(5).texts.size(), 3);
        QCOMPARE(messages.at(6).texts, QStringList{QStringLiteral("No user manual found.")});
    }

    // Matching: placeholders stand for a short text, lines may wrap, bold
    // and code marks are ignored, one plural form is enough.
    void messagesAreFoundInTheChapter_data()
    {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QStringList>("missing");

        QString whole;
        for (const char* name : {"12-troubleshooting.md", "12b-troubleshooting-more.md"}) {
            QFile file(kFixtures + QStringLiteral("/troubleshooting/") + QLatin1String(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            whole += QString::fromUtf8(file.readAll()) + QLatin1Char('\n');
        }
        QTest::newRow("the fixture chapter has them all") << whole << QStringList();

        const QString one = QString::fromUtf8("Сохранить изменения в %1?");
        QTest::newRow("one left out")
            << QString(whole).remove(QString::fromUtf8("Сохранить изменения в **plan.velomar**?"))
            << QStringList{QStringLiteral("[VelomarMainPage] ") + one};
        QTest::newRow("a placeholder is not nothing")
            << QString(whole).replace(QString::fromUtf8("**plan.velomar**?"), QStringLiteral("?"))
            << QStringList{QStringLiteral("[VelomarMainPage] ") + one};
        QTest::newRow("a placeholder is a short text")
            << QString(whole).replace(QStringLiteral("plan.velomar"), QString(90, QLatin1Char('x')))
            << QStringList{QStringLiteral("[VelomarMainPage] ") + one};
        QTest::newRow("nothing")
            << QString() << QStringList{
                   QString::fromUtf8("[engine::PlanFile] Не удалось прочитать %1: %2"),
                   QString::fromUtf8("[engine::PlanFile] строка %1"),
                   QString::fromUtf8("[cli::Calc] --disk должен быть размером, например 4TB"),
                   QString::fromUtf8("[cli::Arguments] неизвестный параметр %1"),
                   QStringLiteral("[VelomarMainPage] ") + one,
                   QString::fromUtf8("[VelomarMainPage] %n групп не удалось разместить."),
                   QStringLiteral("[VelomarMainPage] No user manual found."),
                   QString::fromUtf8("[VelomarMainPage] Стоп!")};
        QTest::newRow("the source text is not the translation")
            << QString(whole).replace(QString::fromUtf8("Стоп!"), QStringLiteral("Stop!"))
            << QStringList{QString::fromUtf8("[VelomarMainPage] Стоп!")};
        QTest::newRow("markup inside a message breaks it")
            << QString(whole).replace(QString::fromUtf8("неизвестный параметр"),
                                      QString::fromUtf8("неизвестный _параметр_"))
            << QStringList{QString::fromUtf8("[cli::Arguments] неизвестный параметр %1")};
    }

    void messagesAreFoundInTheChapter()
    {
        QFETCH(QString, chapter);
        QFETCH(QStringList, missing);
        QString error;
        const QVector<Message> messages = messagesOf(kFixtures + QStringLiteral("/troubleshooting/velomar_ru.ts"),
                                                     &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(missingMessages(messages, normalised(chapter)), missing);
    }

    // The chapter of a folder is every 12*.md file in it, joined.
    void theChapterIsEveryTroubleshootingFile()
    {
        const QString text = troubleshootingText(kFixtures + QStringLiteral("/troubleshooting"));
        QVERIFY(text.contains(QString::fromUtf8("Стоп!")));           // 12b-...
        QVERIFY(text.contains(QString::fromUtf8("строка 12")));       // 12-...
        QVERIFY(!text.contains(QStringLiteral("not a chapter")));      // 13-...
    }

    // ----------------------------------------------------- the generator

    // The generator on a small fixture: contents that point at the right
    // pages, the metadata, and the same bytes from the same sources. The
    // second chapter starts with a byte-order mark, as some editors write
    // it, and has a `# ` line in a code block, which is no chapter.
    void generatorWritesAManual()
    {
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("a.pdf"));
        const QString second = dir.filePath(QStringLiteral("b.pdf"));
        for (const QString& out : {first, second}) {
            int code = -1;
            const QString output = run(kGenerator,
                                       {QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("--sources"),
                                        kFixtures + QStringLiteral("/en"), QStringLiteral("--images"),
                                        kFixtures + QStringLiteral("/images/en"), QStringLiteral("--version"),
                                        QStringLiteral("9.8.7"), QStringLiteral("--out"), out},
                                       &code);
            QVERIFY2(code == 0, qPrintable(output));
        }
        checkManual(first, languages().at(0), chapterTitles(kFixtures + QStringLiteral("/en")));
        QVERIFY(pageText(first, 1).contains(QStringLiteral("Version 9.8.7")));
        // A section is listed too, and a chapter's continuation file adds
        // to it without a chapter of its own.
        const QString contents = pageText(first, 2);
        QVERIFY2(contents.contains(QStringLiteral("Continued section")), qPrintable(contents));
        QCOMPARE(chapterTitles(kFixtures + QStringLiteral("/en")).size(), 2);
        QVERIFY2(comparable(pageText(first, 4)).contains(comparable(QStringLiteral("This file continues"))),
                 qPrintable(pageText(first, 4)));
        // Headers and footers.
        QVERIFY(pageText(first, 3).contains(QStringLiteral("Page 3")));
        QVERIFY(pageText(first, 4).contains(QStringLiteral("Describing a site")));

        QFile a(first);
        QFile b(second);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        const QByteArray bytes = a.readAll();
        QVERIFY2(bytes == b.readAll(), "two runs over the same sources differ");
        QVERIFY(!bytes.contains("/CreationDate"));
        QVERIFY(!bytes.contains("9.8.7 20"));   // no date beside the version
    }

    // Chinese text comes back from the PDF as written: the characters that
    // share their shape with a radical (门 页 目 户) are not read as the
    // radical, so a reader finds "目录" in the manual.
    void generatorKeepsChineseTextAsWritten()
    {
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("zh.pdf"));
        int code = -1;
        const QString output = run(kGenerator,
                                   {QStringLiteral("--lang"), QStringLiteral("zh"), QStringLiteral("--sources"),
                                    kFixtures + QStringLiteral("/zh"), QStringLiteral("--images"), dir.path(),
                                    QStringLiteral("--version"), QStringLiteral("3.0.0"), QStringLiteral("--out"), out},
                                   &code);
        QVERIFY2(code == 0, qPrintable(output));
        checkManual(out, languages().at(1), chapterTitles(kFixtures + QStringLiteral("/zh")));
        QString text = pageText(out, 3);
        text.remove(QRegularExpression(QStringLiteral("\\s+")));
        for (const QString& words : {QString::fromUtf8("Velomar用户手册"), QString::fromUtf8("门、页、目录、户"),
                                     QString::fromUtf8("第3页")})
            QVERIFY2(text.contains(words), qPrintable(words + QLatin1Char('\n') + text));
    }

    // A picture the chapters show but the language lacks fails the build
    // with its name, rather than leaving a hole in the manual.
    void generatorNamesAMissingImage()
    {
        QTemporaryDir dir;
        int code = -1;
        const QString output = run(kGenerator,
                                   {QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("--sources"),
                                    kFixtures + QStringLiteral("/en"), QStringLiteral("--images"), dir.path(),
                                    QStringLiteral("--version"), QStringLiteral("1"), QStringLiteral("--out"),
                                    dir.filePath(QStringLiteral("m.pdf"))},
                                   &code);
        QCOMPARE(code, 1);
        QVERIFY2(output.contains(QStringLiteral("window.png")), qPrintable(output));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("m.pdf"))));
    }

    // ------------------------------------------------------ the built PDFs

    void builtManuals_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < languages().size(); ++i)
            QTest::newRow(qPrintable(languages().at(i).code)) << i;
    }

    void builtManuals()
    {
        QFETCH(int, index);
        const Language& language = languages().at(index);
        const QString sources = kSource + QStringLiteral("/manual/") + language.code;
        const QStringList titles = chapterTitles(sources);
        if (QDir(sources).entryList({QStringLiteral("*.md")}, QDir::Files).isEmpty())
            QSKIP("no chapters for this language yet, so no manual is built");
        QVERIFY2(!titles.isEmpty(), "the chapters have no '# ' title");
        checkManual(kBuild + QLatin1Char('/') + language.fileName, language, titles);
    }
};

int main(int argc, char* argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "-missing") == 0) {
        const QString language = QString::fromLocal8Bit(argv[2]);
        QString error;
        const QStringList missing = missingFor(language, &error);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 2;
        }
        for (const QString& line : missing)
            std::printf("%s\n", line.toUtf8().constData());
        std::fprintf(stderr, "manual/%s/12*.md: %d messages missing\n", qPrintable(language), int(missing.size()));
        return missing.isEmpty() ? 0 : 1;
    }
    QCoreApplication app(argc, argv);
    TestManual test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_manual.moc"
