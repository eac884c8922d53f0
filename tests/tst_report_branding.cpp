// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ReportCommand.h"
#include "app/VelomarMainPage.h"
#include "engine/Figures.h"
#include "engine/PlanFile.h"
#include "report/Branding.h"
#include "report/Report.h"
#include "document/PlanDocument.h"
#include "results/BrandingDialog.h"
#include "results/DeviceAddPage.h"
#include "results/ReportDetailsDialog.h"
#include "zodiz/BaseDialog.h"
#include "toolkit/KestraGUIToolkit.h"
#include "toolkit/SafeWrite.h"
#include "zodiz/DialogRunner.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSvgRenderer>
#include <QTextDocument>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Path to the SVG fixture logo, fixed at compile time from the source-directory macro;
// initTestCase checks that it exists before any test relies on it.
const QString kLogo = QStringLiteral(VELOMAR_SOURCE_DIR "/tests/fixtures/branding/logo.svg");

// Returns the marker bytes "<unreadable>" when the file cannot be opened, so a missing file never
// compares equal to a file that is readable but empty.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    // These checks return from this helper only, so callers continue after a failed write; later
    // comparisons then show the fault.
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(data), qint64(data.size()));
}

// The test logo drawn into a PNG file.
QString pngLogo(const QString& folder, const QSize& size = QSize(480, 160))
{
    // The background is transparent so that only the logo's own coloured strokes land in the PNG,
    // which logoPixels later counts.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The renderer scales the SVG to fill the whole image, so `size` sets the PNG's pixel size;
    // the default 480 × 160 is what settingsRoundTrip expects back as the logo size.
    QSvgRenderer(kLogo).render(&painter);
    painter.end();
    // The name is always logo.png, so a second call for the same folder overwrites the first file.
    const QString path = QDir(folder).filePath(QStringLiteral("logo.png"));
    image.save(path, "png");
    return path;
}

// Every file of a folder with its bytes: what "left as it was" compares.
QMap<QString, QByteArray> snapshot(const QString& folder)
{
    // Only plain files at the top level are read, hidden ones included, so a stray leftover file
    // from a failed write also changes the map.
    QMap<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        files.insert(name, readFile(QDir(folder).filePath(name)));
    return files;
}

Branding harbourline()
{
    // The one branding used throughout: a company line, two address lines and two contact lines,
    // which the report tests look for in this order.
    Branding b;
    b.company = QStringLiteral("Harbourline Security Systems Ltd");
    b.address = QStringList{QStringLiteral("12 Quay Street"), QStringLiteral("Portsmouth PO1 3AA")};
    b.contact = QStringList{QStringLiteral("+44 23 9200 0000"), QStringLiteral("mail@harbourline.example")};
    return b;
}

// Keeps `branding` with the test logo in `folder` and reads it back.
Branding keptWithLogo(const QString& folder, const QString& logo = kLogo)
{
    // Failure only logs a warning; callers then see an empty or logo-less result and fail on their
    // own checks.
    QString why;
    if (!BrandingSettings::save(harbourline(), logo, &why, folder))
        qWarning("could not keep the branding: %s", qPrintable(why));
    return BrandingSettings::load(folder).branding;
}

engine::Plan planOf(int groups)
{
    // Every group is the same except its name, so `groups` only controls how long the report is:
    // 60 groups give at least two pages, and 150 give at least four.
    engine::Plan plan;
    for (int i = 1; i <= groups; ++i) {
        engine::PlanGroup g;
        g.name = QStringLiteral("Camera row %1").arg(i);
        g.encoding = QStringLiteral("H.264");
        g.count = 2;
        g.resolution = QStringLiteral("1080P");
        g.frameRate = QStringLiteral("25");
        g.bitrateKbps = 2048;
        plan.groups << g;
    }
    plan.details.project = QStringLiteral("Harbour depot");
    return plan;
}

QString pdfPageText(const QString& path, int page)
{
    // -layout keeps columns on one line, so a header's company, project and date read as a single
    // line; -f and -l both name `page`, and "-" sends the text to standard output.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                                          QStringLiteral("-l"), QString::number(page), path, QStringLiteral("-")});
    // Gives an empty string if the tool cannot start or takes more than 60 seconds, so callers
    // fail on missing text and do not hang.
    return p.waitForFinished(60000) ? QString::fromUtf8(p.readAllStandardOutput()) : QString();
}

QString plainText(const QString& text)
{
    QString plain = text;
    // Collapses every run of whitespace, newlines included, to one space; for example "Address\n
    // 12 Quay Street" becomes "Address 12 Quay Street", so phrases spread over layout lines can be
    // matched as one.
    plain.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    return plain;
}

int pageCount(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {path});
    // A timeout gives 0 pages, and so does output without a "Pages:" line, because toInt on an
    // empty capture is 0.
    if (!p.waitForFinished(60000))
        return 0;
    return QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
        .match(QString::fromUtf8(p.readAllStandardOutput()))
        .captured(1)
        .toInt();
}

QImage pageImage(const QString& pdf, int page, const QString& folder)
{
    // Each page renders to "page<N>" in `folder`; -singlefile drops the page-number suffix that
    // pdftoppm would otherwise add, so the result is exactly prefix.png.
    const QString prefix = QDir(folder).filePath(QStringLiteral("page%1").arg(page));
    QProcess p;
    // Renders at 100 dots per inch, so the fractional areas below map to the same region whatever
    // the page's pixel size.
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-f"),
                                         QString::number(page), QStringLiteral("-l"), QString::number(page),
                                         QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, prefix});
    // A null image tells the caller that rendering failed or timed out.
    if (!p.waitForFinished(60000))
        return QImage();
    return QImage(prefix + QStringLiteral(".png"));
}

// The logo's coloured pixels within `area` (fractions of the page).
int logoPixels(const QImage& page, const QRectF& area)
{
    // Scales the fractional area to pixels; for a 1000 × 1400 page, kHeaderLogoArea (0.1, 0.04,
    // 0.15, 0.07) becomes x 100, y 56, 150 wide and 98 high.
    const QRect r(int(area.x() * page.width()), int(area.y() * page.height()), int(area.width() * page.width()),
                  int(area.height() * page.height()));
    int found = 0;
    // The loop bounds also stop at the image edge, so an area that reaches past the page is
    // clipped rather than read out of range.
    for (int y = r.top(); y <= r.bottom() && y < page.height(); ++y) {
        for (int x = r.left(); x <= r.right() && x < page.width(); ++x) {
            // The report's own text and rules are black and grey.
            if (page.pixelColor(x, y).hsvSaturation() > 100)
                ++found;
        }
    }
    // hsvSaturation runs from 0 to 255 and is 0 for black, white and grey, so only saturated
    // pixels count, and on the report pages tested those come from the logo.
    return found;
}

// Where the logo is on a page: the title block's right, the header's left.
const QRectF kTitleLogoArea(0.6, 0.08, 0.35, 0.18);
// Both areas are fractions of the page width and height, as logoPixels expects.
const QRectF kHeaderLogoArea(0.1, 0.04, 0.15, 0.07);

} // namespace

// Registers Branding with the meta-type system so that it can be held in a QVariant.
Q_DECLARE_METATYPE(Branding)

class TestReportBranding : public QObject
{
    Q_OBJECT
    QByteArray m_dataHome;

private slots:
    // Saves XDG_DATA_HOME so that cleanup can restore it after tests that point it at a temporary
    // folder.
    void initTestCase()
    {
        m_dataHome = qgetenv("XDG_DATA_HOME");
        // Logos that do not parse are meant to be refused, not reported.
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        QVERIFY(QFileInfo::exists(kLogo));
    }
    void cleanup()
    {
        // Runs after every test function: drops the file and exec handlers a test installed,
        // resets the target path and puts the data-home variable back, so no test leaks its setup
        // into the next one.
        zodiz::DialogRunner::clearHandlers();
        KestraGUIToolkit::SetTargetPath(QString());
        qputenv("XDG_DATA_HOME", m_dataHome);
    }

    // ---------------------------------------------------------------- settings

    // What is kept reads back as it was; the logo is a copy in the data
    // folder, so the file chosen may go away; a new logo replaces the old
    // copy and removing it leaves none behind.
    void settingsRoundTrip()
    {
        // `folder` stands for the settings folder; `elsewhere` holds the file the user chooses,
        // which is deleted after saving to prove the settings keep their own copy.
        QTemporaryDir folder;
        QTemporaryDir elsewhere;
        const QString chosen = elsewhere.filePath("our logo.svg");
        QVERIFY(QFile::copy(kLogo, chosen));

        Branding typed = harbourline();
        // Padding spaces, runs of spaces and blank lines must all be dropped on save, since the
        // read-back address is compared with the tidy two lines of harbourline().
        typed.address = QStringList{"  12 Quay   Street ", "", "Portsmouth PO1 3AA", ""};
        QString why;
        QVERIFY2(BrandingSettings::save(typed, chosen, &why, folder.path()), qPrintable(why));
        QVERIFY(QFile::remove(chosen));

        BrandingSettings::ReadResult read = BrandingSettings::load(folder.path());
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        QCOMPARE(read.branding.company, harbourline().company);
        QCOMPARE(read.branding.address, harbourline().address);
        QCOMPARE(read.branding.contact, harbourline().contact);
        QCOMPARE(read.branding.logo.kind, BrandLogo::Kind::Svg);
        QCOMPARE(read.branding.logo.data, readFile(kLogo));
        // The SVG fixture is expected to report a size of 240 × 80, while the PNG drawn from it
        // below reports its 480 × 160 pixels.
        QCOMPARE(read.branding.logo.size, QSizeF(240, 80));
        const QString svgCopy = read.branding.logoFile;
        QVERIFY(QFileInfo::exists(folder.filePath(svgCopy)));

        // Saving what was read changes nothing.
        const auto before = snapshot(folder.path());
        // An empty logo path means the logo named in logoFile is kept; the byte-for-byte snapshot
        // shows that saving unchanged settings rewrites nothing.
        QVERIFY(BrandingSettings::save(read.branding, QString(), &why, folder.path()));
        QCOMPARE(snapshot(folder.path()), before);

        QVERIFY(BrandingSettings::save(read.branding, pngLogo(elsewhere.path()), &why, folder.path()));
        read = BrandingSettings::load(folder.path());
        QCOMPARE(read.branding.logo.kind, BrandLogo::Kind::Png);
        QCOMPARE(read.branding.logo.size, QSizeF(480, 160));
        // Saving a new logo must also delete the old copy, so the earlier SVG's file name is
        // checked to be gone.
        QVERIFY(!QFileInfo::exists(folder.filePath(svgCopy)));

        Branding none = read.branding;
        // Clearing logoFile and passing no new path removes the logo; afterwards Branding.json is
        // the only file left in the folder.
        none.logoFile.clear();
        QVERIFY(BrandingSettings::save(none, QString(), &why, folder.path()));
        read = BrandingSettings::load(folder.path());
        QVERIFY(read.branding.logo.isNull());
        QCOMPARE(read.branding.company, harbourline().company);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"Branding.json"});

        // Fields keep at most six lines of 200 characters.
        Branding longOne;
        // 300 characters are cut to kMaxLineLength, and nine contact lines are cut to kMaxLines.
        longOne.company = QString(300, 'x');
        for (int i = 0; i < 9; ++i)
            longOne.contact << QString("line %1").arg(i);
        QVERIFY(BrandingSettings::save(longOne, QString(), &why, folder.path()));
        read = BrandingSettings::load(folder.path());
        QCOMPARE(read.branding.company.size(), BrandingSettings::kMaxLineLength);
        QCOMPARE(read.branding.contact.size(), BrandingSettings::kMaxLines);
    }

    void nothingKeptIsNoBranding()
    {
        QTemporaryDir folder;
        const BrandingSettings::ReadResult read = BrandingSettings::load(folder.path());
        QVERIFY(read.error.isEmpty());
        // An empty folder is not an error: the result is simply an empty branding.
        QVERIFY(read.branding.isEmpty());
    }

    // A logo that is no logo is refused with a reason naming the file, in
    // the settings and in the dialog, and what was kept stays.
    void badLogoLeavesTheSettings_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");   // none: the file is not made
        QTest::addColumn<QString>("reason");
        QByteArray svgStart("<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" "
                            "height=\"10\">");
        // The comment body alone fills kMaxLogoBytes, so the file is over the limit; the extra 200
        // KiB of spaces makes the rounded size in the message differ from the stated maximum.
        QByteArray tooLarge = svgStart + "<!--" + QByteArray(BrandingSettings::kMaxLogoBytes, 'x') + "--></svg>";
        QTest::newRow("missing") << "gone.svg" << QByteArray() << "could not be read: No such file or directory";
        QTest::newRow("not an image") << "logo.png" << QByteArray("Company, Quay Street\n") << "is not a PNG or SVG image";
        QTest::newRow("too large") << "big.svg" << tooLarge + QByteArray(200 * 1024, ' ')
                                   << "is too large for a logo (2.2 MB); a logo may be at most 2.0 MB.";
        QTest::newRow("svg that does not parse") << "broken.svg" << svgStart + "<g><rect width=\"4\"</svg>"
                                                 << "is an SVG drawing that could not be read";
        QTest::newRow("svg without a size") << "empty.svg"
                                            << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"0\" "
                                                          "height=\"0\"/>")
                                            << "is an SVG drawing that could not be read";
        QTest::newRow("xml, not svg") << "page.svg" << QByteArray("<html><body>logo</body></html>")
                                      << "is not a PNG or SVG image";
        // The explicit length keeps the embedded zero bytes that a plain C string would stop at.
        QTest::newRow("png cut short") << "cut.png" << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                                       << "is a PNG image that could not be read";
    }
    void badLogoLeavesTheSettings()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        QTemporaryDir elsewhere;
        // Each row starts from settings that already hold the fixture logo, so the test can show
        // that a refused logo leaves them as they were.
        const Branding kept = keptWithLogo(folder.path());
        QVERIFY(!kept.logo.isNull());
        const auto before = snapshot(folder.path());
        const QString bad = elsewhere.filePath(file);
        // The "missing" row has no content, so its file is never created.
        if (!content.isEmpty())
            writeFile(bad, content);

        QString why;
        QVERIFY(BrandingSettings::readLogo(bad, &why).isNull());
        // The reason must name the chosen file as well as the fault.
        QVERIFY2(why.contains(reason) && why.contains(file), qPrintable(why));
        Branding changed = kept;
        changed.company = "Someone else";
        QVERIFY(!BrandingSettings::save(changed, bad, &why, folder.path()));
        QVERIFY2(why.contains(reason), qPrintable(why));
        // The failed save must not have touched a single file in the settings folder.
        QCOMPARE(snapshot(folder.path()), before);

        // The dialog says so and keeps showing the logo it had.
        BrandingDialog dialog(folder.path());
        // Any file prompt the dialog opens answers with the bad path.
        zodiz::DialogRunner::setFileHandler([&](zodiz::DialogRunner::FileMode, const QString&, const QString&,
                                                const QString&) { return bad; });
        dialog.chooseLogo();
        QVERIFY(dialog.messageIsError());
        QVERIFY2(dialog.message().contains(reason), qPrintable(dialog.message()));
        // The dialog keeps showing the logo it loaded; saving afterwards must write back exactly
        // the kept branding, with no trace of the refused file.
        QVERIFY(dialog.logo() == kept.logo);
        QVERIFY(dialog.save());
        QCOMPARE(BrandingSettings::load(folder.path()).branding, kept);
    }

    void oversizedPngIsRefusedBeforeDecoding()
    {
        QTemporaryDir dir;
        // One pixel wider than kMaxLogoSide; the expected message quotes both the image's size and
        // the limit.
        const QString path = pngLogo(dir.path(), QSize(BrandingSettings::kMaxLogoSide + 1, 8));
        QString why;
        QVERIFY(BrandingSettings::readLogo(path, &why).isNull());
        QVERIFY2(why.contains("4097 × 8 pixels") && why.contains("4096"), qPrintable(why));
        // A side exactly at the limit of 4096 is accepted, so the bound is inclusive.
        QVERIFY(!BrandingSettings::readLogo(pngLogo(dir.path(), QSize(4096, 8)), &why).isNull());
    }

    // Settings that cannot be read name the file and the fault; what
    // could be read is still used.
    void brokenSettingsFile_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("company");
        // Where the whole file cannot be used, the company comes back empty; where only one field
        // is bad, the readable company "A" is still used.
        QTest::newRow("not json") << QByteArray("{\"company\": \"A\",") << "at character" << "";
        QTest::newRow("not an object") << QByteArray("[1, 2]") << "holds no settings" << "";
        QTest::newRow("company not text") << QByteArray("{\"company\": 7}") << "“company” is not text" << "";
        QTest::newRow("address not lines")
            << QByteArray("{\"company\": \"A\", \"address\": \"Quay\"}") << "“address” is not a list of lines" << "A";
        QTest::newRow("logo outside the folder")
            << QByteArray("{\"company\": \"A\", \"logo\": \"../BrandingLogo-1.svg\"}") << "“logo” names no logo"
            << "A";
        QTest::newRow("logo gone") << QByteArray("{\"company\": \"A\", \"logo\": \"BrandingLogo-1.svg\"}")
                                   << "BrandingLogo-1.svg could not be read" << "A";
    }
    void brokenSettingsFile()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, reason);
        QFETCH(QString, company);
        QTemporaryDir folder;
        writeFile(folder.filePath("Branding.json"), json);
        const BrandingSettings::ReadResult read = BrandingSettings::load(folder.path());
        // The error must name both the fault and the folder it came from.
        QVERIFY2(read.error.contains(reason), qPrintable(read.error));
        QVERIFY2(read.error.contains(folder.path()), qPrintable(read.error));
        QCOMPARE(read.branding.company, company);
        // In every row the branding comes back without a logo or a logo file name.
        QVERIFY(read.branding.logo.isNull() && read.branding.logoFile.isEmpty());

        // The dialog says so; saving replaces the file.
        BrandingDialog dialog(folder.path());
        QVERIFY(dialog.messageIsError());
        QVERIFY2(dialog.message().contains(reason), qPrintable(dialog.message()));
        // Saving from the dialog overwrites the broken file, and the next load then reports no
        // error.
        QVERIFY(dialog.save());
        QVERIFY(BrandingSettings::load(folder.path()).error.isEmpty());
    }

    // A write that fails keeps what was kept and says why.
    void failedWriteKeepsTheSettings()
    {
        QTemporaryDir folder;
        QTemporaryDir elsewhere;
        const Branding kept = keptWithLogo(folder.path());
        const auto before = snapshot(folder.path());
        {
            // While this object lives, saves fail, as the checks below show; the block ends before
            // the snapshot so that the comparison runs with writes working again.
            KestraGUIToolkit::WriteFaultForTests fault(0);
            BrandingDialog dialog(folder.path());
            dialog.companyEdit()->setText("Renamed");
            zodiz::DialogRunner::setFileHandler([&](zodiz::DialogRunner::FileMode, const QString&, const QString&,
                                                    const QString&) { return pngLogo(elsewhere.path()); });
            dialog.chooseLogo();
            // Neither a new PNG logo nor removing the logo may reach the folder while writes fail.
            QVERIFY(!dialog.save());
            QVERIFY(!dialog.saved());
            QVERIFY2(dialog.messageIsError() && dialog.message().contains("was not saved"),
                     qPrintable(dialog.message()));
            // Removing the logo after the failed attempt is also a change, and it too must fail to
            // save.
            dialog.removeLogo();
            QVERIFY(!dialog.save());
        }
        QCOMPARE(snapshot(folder.path()), before);
        QCOMPARE(BrandingSettings::load(folder.path()).branding, kept);
    }

    // ---------------------------------------------------------------- dialog

    void dialogKeepsWhatIsTyped()
    {
        QTemporaryDir folder;
        {
            BrandingDialog dialog(folder.path());
            QVERIFY(dialog.message().isEmpty());
            QVERIFY(dialog.logo().isNull());
            QVERIFY(!dialog.logoPreview()->text().isEmpty());   // "No logo"
            QStringList asked;
            // Records each prompt's caption and filter and returns the fixture only for Open
            // prompts, so any save prompt gets an empty answer.
            zodiz::DialogRunner::setFileHandler([&](zodiz::DialogRunner::FileMode mode, const QString& caption,
                                                    const QString&, const QString& filter) {
                asked << caption << filter;
                return mode == zodiz::DialogRunner::FileMode::Open ? kLogo : QString();
            });
            // Surrounding spaces, blank lines and a trailing newline must be tidied away, since
            // the saved result is compared with harbourline().
            dialog.companyEdit()->setText(" Harbourline Security Systems Ltd ");
            dialog.addressEdit()->setPlainText("12 Quay Street\n\nPortsmouth PO1 3AA\n");
            dialog.contactEdit()->setPlainText("+44 23 9200 0000\nmail@harbourline.example");
            dialog.chooseLogo();
            // Two entries mean exactly one prompt, and its filter must offer both SVG and PNG
            // files.
            QVERIFY2(asked.size() == 2 && asked[1].contains("*.svg") && asked[1].contains("*.png"),
                     qPrintable(asked.join('|')));
            QVERIFY(dialog.message().isEmpty());
            QCOMPARE(dialog.logo().kind, BrandLogo::Kind::Svg);
            QVERIFY(!dialog.logoPreview()->pixmap().isNull());
            QVERIFY(dialog.save());
            QVERIFY(dialog.saved());
        }
        Branding expected = harbourline();
        Branding read = BrandingSettings::load(folder.path()).branding;
        // The logo's file name is chosen by save, so it and the logo are taken from what was read;
        // the rest must match field by field.
        expected.logoFile = read.logoFile;
        expected.logo = read.logo;
        QCOMPARE(read, expected);
        QCOMPARE(read.logo.data, readFile(kLogo));

        // Shown again as kept; without its logo once removed.
        BrandingDialog again(folder.path());
        QCOMPARE(again.companyEdit()->text(), expected.company);
        QCOMPARE(again.addressEdit()->toPlainText(), expected.address.join('\n'));
        QVERIFY(again.logo() == read.logo);
        again.removeLogo();
        QVERIFY(again.save());
        QVERIFY(BrandingSettings::load(folder.path()).branding.logo.isNull());
    }

    // The ☰ menu's entry opens the dialog.
    void menuOpensTheDialog()
    {
        // Set before the window is built, which may load its resources from the build folder.
        KestraGUIToolkit::SetTargetPath(QStringLiteral(VELOMAR_BUILD_DIR));
        VelomarMainPage window;
        auto* action = window.findChild<QAction*>("actionCompanyBranding");
        QVERIFY(action);
        QVERIFY(!action->text().isEmpty());
        QString opened;
        // Records the class of the dialog the action opens and rejects it at once, so no modal
        // loop runs.
        zodiz::DialogRunner::setExecHandler([&](QDialog* d) {
            opened = d->metaObject()->className();
            return int(QDialog::Rejected);
        });
        action->trigger();
        QCOMPARE(opened, QString("BrandingDialog"));
    }

    // ---------------------------------------------------------------- report

    // The company, address and contact under their captions on the first
    // page, and the company in every page's header beside the title and
    // date; the logo drawn in both places.
    void reportShowsTheBranding_data()
    {
        QTest::addColumn<bool>("svg");
        QTest::newRow("svg logo") << true;
        QTest::newRow("png logo") << false;
    }
    void reportShowsTheBranding()
    {
        QFETCH(bool, svg);
        QTemporaryDir folder;
        QTemporaryDir dir;
        Report::Details details;
        // Sixty groups make the report run to at least two pages, so the header is checked on
        // pages after the first.
        const engine::Plan plan = planOf(60);
        details.plan = plan.details;
        details.plan.preparedBy = "J. Doe";
        details.date = QDate(2025, 3, 7);
        // The same test runs with the SVG fixture and with a PNG drawn from it; both must keep
        // their kind.
        details.branding = keptWithLogo(folder.path(), svg ? kLogo : pngLogo(dir.path()));
        QCOMPARE(details.branding.logo.kind, svg ? BrandLogo::Kind::Svg : BrandLogo::Kind::Png);

        const QString title = plainText(Report::titleBlock(details));
        // "Installer" is the caption over the company in the title block, which plainTextless
        // reports without branding lack.
        QVERIFY(title.contains("Installer"));

        const QString path = dir.filePath("report.pdf");
        QString why;
        QVERIFY2(Report::writeReport(plan, engine::computeFigures(plan), details, path, &why), qPrintable(why));
        const QString first = plainText(pdfPageText(path, 1));
        const QStringList inOrder = {"Harbour depot", "Prepared by J. Doe",
                                     "Installer Harbourline Security Systems Ltd",
                                     "Address 12 Quay Street Portsmouth PO1 3AA",
                                     "Contact +44 23 9200 0000 mail@harbourline.example",
                                     "Date " + Report::formatDate(details.date)};
        // Each phrase is searched from where the last one ended, so the check fails if a line is
        // missing or out of order.
        qsizetype at = 0;
        for (const QString& expected : inOrder) {
            const qsizetype next = first.indexOf(expected, at);
            QVERIFY2(next >= 0, qPrintable(QString("missing or out of order: %1\n%2").arg(expected, first)));
            at = next + expected.size();
        }

        const int pages = pageCount(path);
        QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));
        // A header line holds the company, the project and the date, separated only by whitespace,
        // and nothing else.
        const QRegularExpression header("^Harbourline Security Systems Ltd\\s+Harbour depot\\s+"
                                         + QRegularExpression::escape(Report::formatDate(details.date)) + "$");
        for (int page = 1; page <= pages; ++page) {
            QStringList lines = pdfPageText(path, page).split('\n');
            lines.removeAll(QString());
            // The logo's own lettering may come first.
            QVERIFY(!lines.isEmpty());
            bool found = false;
            // Looks at the first three non-empty lines only, because text inside the logo may be
            // extracted ahead of the header.
            for (int i = 0; i < qMin(3, int(lines.size())) && !found; ++i)
                found = header.match(lines.at(i).trimmed()).hasMatch();
            QVERIFY2(found, qPrintable(QString("page %1: %2").arg(page).arg(lines.mid(0, 3).join('\n'))));
            const QImage image = pageImage(path, page, dir.path());
            QVERIFY(!image.isNull());
            // More than 100 coloured pixels in the header's left corner on each page; the first
            // page must also have more than 200 in the title block's right side.
            QVERIFY2(logoPixels(image, kHeaderLogoArea) > 100, qPrintable(QString("header logo on page %1").arg(page)));
            if (page == 1)
                QVERIFY2(logoPixels(image, kTitleLogoArea) > 200, "title block logo");
        }
    }

    // A logo drawn on every page is stored in the PDF once.
    void logoIsStoredOnce()
    {
        QTemporaryDir dir;
        QImage noise(900, 300, QImage::Format_RGB32);
        quint32 seed = 7;
        for (int y = 0; y < noise.height(); ++y) {
            for (int x = 0; x < noise.width(); ++x) {
                // Steps a linear congruential generator for every pixel, which gives noise that
                // PNG cannot compress, so the file is large.
                seed = seed * 1664525u + 1013904223u;
                noise.setPixel(x, y, seed >> 8);
            }
        }
        const QString png = dir.filePath("noise.png");
        QVERIFY(noise.save(png, "png"));
        const qint64 logoBytes = QFileInfo(png).size();
        // The logo must be over 500 KiB for the size check below to tell one embedded copy from
        // several.
        QVERIFY(logoBytes > 500 * 1024);

        Report::Details details;
        details.plan.project = "Harbour depot";
        QString why;
        details.branding.logo = BrandingSettings::readLogo(png, &why);
        QVERIFY2(!details.branding.logo.isNull(), qPrintable(why));
        // 150 groups give at least four pages, each with the logo in its header.
        const engine::Plan plan = planOf(150);
        const QString path = dir.filePath("report.pdf");
        QVERIFY(Report::writeReport(plan, engine::computeFigures(plan), details, path));
        QVERIFY(pageCount(path) >= 4);
        // One copy keeps the PDF under one and a half times the logo's size; with a 600 KiB logo
        // the limit is 900 KiB, while four copies would pass 2.4 MB.
        QVERIFY2(QFileInfo(path).size() < 3 * logoBytes / 2,
                 qPrintable(QString("%1 bytes for a logo of %2").arg(QFileInfo(path).size()).arg(logoBytes)));
    }

    // A company alone (no logo) heads the pages and adds no logo column.
    void companyWithoutLogo()
    {
        Report::Details details;
        details.plan.project = "Harbour depot";
        details.branding.company = "Harbourline";
        // Without a logo the title block's table has no cell spanning rows for one.
        QVERIFY(!Report::titleBlock(details).contains("rowspan"));
        QTemporaryDir dir;
        const QString path = dir.filePath("report.pdf");
        QVERIFY(Report::writeReport(planOf(2), engine::computeFigures(planOf(2)), details, path));
        QStringList lines = pdfPageText(path, 1).split('\n');
        lines.removeAll(QString());
        // The first line starts with the company and then the project, followed by more text such
        // as the date.
        QVERIFY2(QRegularExpression("^Harbourline\\s+Harbour depot\\s+\\S").match(lines.value(0).trimmed()).hasMatch(),
                 qPrintable(lines.value(0)));
        // The whole first page has no saturated pixel at all, so no logo was drawn anywhere.
        QCOMPARE(logoPixels(pageImage(path, 1, dir.path()), QRectF(0, 0, 1, 1)), 0);
    }

    // Without branding the report is what it was: the same title block and
    // the same pages, to the pixel.
    void nothingWithoutBranding()
    {
        const engine::Plan plan = planOf(40);
        Report::Details plain;
        plain.plan = plan.details;
        plain.date = QDate(2025, 3, 7);
        Report::Details emptyBranding = plain;
        // A logo file name without logo data still counts as empty branding.
        emptyBranding.branding.logoFile = "BrandingLogo-0.svg";   // a name without a logo shows nothing
        QVERIFY(emptyBranding.branding.isEmpty());
        // With branding empty, the title block's HTML must be identical to the one built without
        // it.
        QCOMPARE(Report::titleBlock(emptyBranding), Report::titleBlock(plain));
        QVERIFY(!Report::titleBlock(plain).contains("Installer"));

        QTemporaryDir dir;
        // Each PDF's pages render into their own folder, so the page images of the two files never
        // share a file name.
        QTemporaryDir otherPages;
        const QString a = dir.filePath("a.pdf");
        const QString b = dir.filePath("b.pdf");
        QVERIFY(Report::writeReport(plan, engine::computeFigures(plan), plain, a));
        QVERIFY(Report::writeReport(plan, engine::computeFigures(plan), emptyBranding, b));
        const int pages = pageCount(a);
        QCOMPARE(pageCount(b), pages);
        for (int page = 1; page <= pages; ++page) {
            QCOMPARE(pdfPageText(b, page), pdfPageText(a, page));
            const QImage left = pageImage(a, page, dir.path());
            const QImage right = pageImage(b, page, otherPages.path());
            QVERIFY(!left.isNull());
            // Pixel equality shows that empty branding adds no space, lines or header text to any
            // page.
            QVERIFY2(left == right, qPrintable(QString("page %1 differs").arg(page)));
        }
        QStringList lines = pdfPageText(a, 1).split('\n');
        lines.removeAll(QString());
        // With no company, the first line starts with the project.
        QVERIFY2(lines.value(0).trimmed().startsWith("Harbour depot"), qPrintable(lines.value(0)));
    }

    // The window's Export takes the branding kept now; settings it cannot
    // read in full still give a report, and the notice after it says so.
    void windowExportCarriesTheBranding_data()
    {
        QTest::addColumn<bool>("broken");
        QTest::newRow("kept") << false;
        QTest::newRow("logo gone") << true;
    }
    void windowExportCarriesTheBranding()
    {
        QFETCH(bool, broken);
        QTemporaryDir home;
        QTemporaryDir dir;
        // Points the data folder at a temporary home so that the settings kept here are the ones
        // UserDataPath gives the window; cleanup restores the old value.
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
        KestraGUIToolkit::SetTargetPath(home.path());
        const QString folder = KestraGUIToolkit::UserDataPath();
        const Branding kept = keptWithLogo(folder);
        if (broken)
            QVERIFY(QFile::remove(QDir(folder).filePath(kept.logoFile)));

        DeviceAddPage page;
        const engine::Plan plan = planOf(3);
        page.document()->resetPlan(plan);
        QStringList hints;
        zodiz::DialogRunner::setExecHandler([&](QDialog* d) {
            // Every dialog is accepted; the text of each notice other than the report-details
            // dialog is turned from HTML into plain text and collected.
            if (!qobject_cast<ReportDetailsDialog*>(d)) {
                if (auto* dialog = qobject_cast<zodiz::BaseDialog*>(d); dialog && dialog->defaultTextLabel()) {
                    QTextDocument text;
                    text.setHtml(dialog->defaultTextLabel()->text());
                    hints << text.toPlainText();
                }
            }
            return int(QDialog::Accepted);
        });
        const QString out = dir.filePath("report.pdf");
        zodiz::DialogRunner::setFileHandler(
            [&](zodiz::DialogRunner::FileMode, const QString&, const QString&, const QString&) { return out; });
        if (broken)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[Report\\] the company branding is not complete"));
        QSignalSpy exported(&page, &DeviceAddPage::reportExported);
        page.onExportDeviceItems(plan, engine::computeFigures(plan));
        // Waits for up to two minutes for the export to finish, since it may complete after this
        // call returns.
        QTRY_COMPARE_WITH_TIMEOUT(exported.size(), 1, 120000);

        // Exactly one notice follows an export, whether or not the branding was read in full.
        QCOMPARE(hints.size(), 1);
        QVERIFY2(plainText(pdfPageText(out, 1)).contains("Installer Harbourline Security Systems Ltd"),
                 qPrintable(pdfPageText(out, 1)));
        if (broken) {
            // The notice must name the missing logo file.
            QVERIFY2(hints[0].startsWith("The report was saved, but your company branding could not be read in full")
                         && hints[0].contains(kept.logoFile),
                     qPrintable(hints[0]));
        } else {
            // The hint names the file it saved, broken where a path may wrap.
            QVERIFY2(hints[0].startsWith(QCoreApplication::translate("DeviceAddPage", "Saved."))
                         && QString(hints[0]).remove(QChar(0x200B)).endsWith(QDir::toNativeSeparators(out)),
                     qPrintable(hints[0]));
        }
    }

    // `Velomar --export-report` takes the branding kept in the data folder.
    void exportReportCommandUsesTheSettings()
    {
        QTemporaryDir home;
        QTemporaryDir dir;
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
        KestraGUIToolkit::SetTargetPath(home.path());
        // The return value is not needed; the settings only have to be in the data folder that the
        // command reads.
        keptWithLogo(KestraGUIToolkit::UserDataPath());
        const QString planFile = dir.filePath("plan.velomar");
        QString why;
        QVERIFY2(engine::savePlanFile(planFile, planOf(3), &why), qPrintable(why));
        const QString out = dir.filePath("out.pdf");
        QString message;
        // The list stands in for the command line; 0 is the success result, and the PDF must carry
        // the kept company.
        QCOMPARE(apt::ReportCommand::exportReport({"Velomar", "--export-report", planFile, out}, &message), 0);
        QVERIFY2(plainText(pdfPageText(out, 1)).contains("Installer Harbourline Security Systems Ltd"),
                 qPrintable(pdfPageText(out, 1)));
    }
};

QTEST_MAIN(TestReportBranding)
#include "tst_report_branding.moc"
