// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ManualPdf.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QRawFont>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

QT_BEGIN_NAMESPACE
// The resolution a text document's lengths (margins, image sizes) are
// given in; the layout scales them to the PDF's.
Q_GUI_EXPORT int qt_defaultDpiX();
QT_END_NAMESPACE

namespace manual {
namespace {

// The author goes into the XMP creator and the Info dictionary's /Author; the program name is
// drawn on the title page.
const char kAuthor[] = "The Velomar developers";
const char kProgram[] = "Velomar";

// The words of the pages around the chapters. They belong to the manual,
// not to the program, so they live here rather than in the program's
// translations.
struct Words
{
    QString manual;     // under the program's name on the title page
    QString title;      // the PDF's title and the page headers
    QString version;    // %1: the version
    QString contents;
    QString page;       // %1: the page number
    QString lang;       // BCP 47
};

// Anything other than "zh" or "ru", including an empty string, gets the English words.
Words wordsFor(const QString& language)
{
    if (language == QLatin1String("zh"))
        return {QString::fromUtf8("用户手册"), QString::fromUtf8("Velomar 用户手册"), QString::fromUtf8("版本 %1"),
                QString::fromUtf8("目录"), QString::fromUtf8("第 %1 页"), QStringLiteral("zh-CN")};
    if (language == QLatin1String("ru"))
        return {QString::fromUtf8("Руководство пользователя"), QString::fromUtf8("Velomar: руководство пользователя"),
                QString::fromUtf8("Версия %1"), QString::fromUtf8("Содержание"), QString::fromUtf8("Страница %1"),
                QStringLiteral("ru")};
    return {QStringLiteral("User Manual"), QStringLiteral("Velomar User Manual"), QStringLiteral("Version %1"),
            QStringLiteral("Contents"), QStringLiteral("Page %1"), QStringLiteral("en")};
}

// The report's text face is "Microsoft YaHei" as this machine has it (the
// family fontconfig gives for it); Chinese puts a simplified-Chinese face
// first, so that unified Han characters take their Chinese shapes rather
// than whichever face the fallback finds first.
QStringList textFamilies(const QString& language)
{
    // QFontInfo reports the family actually matched for the name, which may be a substitute; that
    // family becomes the base face.
    QFont probe(QStringLiteral("Microsoft YaHei"));
    probe.setStyleHint(QFont::SansSerif);
    const QString base = QFontInfo(probe).family();
    QStringList families;
    if (language == QLatin1String("zh"))
        families << QStringLiteral("Noto Sans CJK SC") << QStringLiteral("WenQuanYi Micro Hei");
    families << base << QStringLiteral("DejaVu Sans") << QStringLiteral("Noto Sans CJK SC");
    // removeDuplicates keeps the first copy, so for Chinese the Noto face stays ahead of the base
    // face, and its copy at the end is dropped.
    families.removeDuplicates();
    return families;
}

QStringList monoFamilies()
{
    // The Latin fixed face comes first, with the CJK faces as fallbacks for characters it lacks.
    return {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Noto Sans Mono CJK SC"),
            QStringLiteral("Noto Sans CJK SC")};
}

QFont fontOf(const QStringList& families, qreal points, bool bold = false)
{
    QFont font;
    // The list order is the fallback order used for each character.
    font.setFamilies(families);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif, QFont::PreferAntialias);
    return font;
}

// The block is kept so that its page can be measured after layout; only levels 1 and 2 are ever
// collected.
struct Heading
{
    int level = 0;
    QString text;
    QTextBlock block;
};

// ------------------------------------------------------------ the document

// The chapters as one Markdown text; each file begins on a new line.
QString joined(const QVector<Chapter>& chapters)
{
    QString text;
    for (const Chapter& chapter : chapters) {
        // The blank line that follows ends the chapter's last paragraph, so it cannot run into the
        // next file's first line.
        text += chapter.markdown;
        text += QStringLiteral("\n\n");
    }
    return text;
}

void insertTitlePage(QTextCursor& cursor, const Words& words, const QString& version, const QStringList& families)
{
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);

    // A page's first block keeps no top margin: an empty one holds the
    // name a third of the way down.
    QTextBlockFormat spacer;
    spacer.setBottomMargin(200);
    // The cursor stands on the document's existing first block, so the spacer's format goes on
    // that block instead of a new one.
    cursor.setBlockFormat(spacer);

    QTextCharFormat nameFormat;
    nameFormat.setFont(fontOf(families, 34, true));
    cursor.insertBlock(centred, nameFormat);
    cursor.insertText(QString::fromLatin1(kProgram), nameFormat);

    QTextBlockFormat manual = centred;
    manual.setTopMargin(18);
    QTextCharFormat manualFormat;
    manualFormat.setFont(fontOf(families, 22));
    cursor.insertBlock(manual, manualFormat);
    cursor.insertText(words.manual, manualFormat);

    QTextBlockFormat versionBlock = centred;
    versionBlock.setTopMargin(40);
    QTextCharFormat versionFormat;
    versionFormat.setFont(fontOf(families, 12));
    versionFormat.setForeground(QColor(80, 80, 80));
    cursor.insertBlock(versionBlock, versionFormat);
    cursor.insertText(words.version.arg(version), versionFormat);
}

// The contents: a caption and a table of the chapters and their sections,
// the page numbers still to be filled in.
QTextTable* insertContents(QTextCursor& cursor, const Words& words, const QVector<Heading>& headings,
                           const QStringList& families, qreal toDevice)
{
    QTextBlockFormat caption;
    // The forced break puts the contents on the second page, which is the page number writeManual
    // passes for it.
    caption.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    caption.setBottomMargin(14);
    QTextCharFormat captionFormat;
    captionFormat.setFont(fontOf(families, 20, true));
    cursor.insertBlock(caption, captionFormat);
    cursor.insertText(words.contents, captionFormat);

    // With no headings only the caption is written; the null table makes writeManual skip the
    // page-number rounds.
    if (headings.isEmpty())
        return nullptr;
    QTextTableFormat format;
    format.setBorder(0);
    format.setCellPadding(2);
    format.setCellSpacing(0);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    format.setColumnWidthConstraints(
        {QTextLength(QTextLength::PercentageLength, 88), QTextLength(QTextLength::PercentageLength, 12)});
    // There is one row per heading: the text in the 88% column and its page number in the 12%
    // column.
    QTextTable* table = cursor.insertTable(int(headings.size()), 2, format);
    for (int row = 0; row < headings.size(); ++row) {
        const Heading& heading = headings.at(row);
        QTextCharFormat text;
        text.setFont(fontOf(families, heading.level == 1 ? 11 : 10, heading.level == 1));
        QTextBlockFormat block;
        // Side margins are scaled to the device here because the layout does not scale them; top
        // margins are left for the layout to scale.
        block.setLeftMargin(heading.level == 1 ? 0 : 18 * toDevice);
        block.setTopMargin(heading.level == 1 && row > 0 ? 8 : 0);
        QTextCursor cell = table->cellAt(row, 0).firstCursorPosition();
        cell.setBlockFormat(block);
        cell.insertText(heading.text, text);
        QTextBlockFormat number = block;
        number.setLeftMargin(0);
        number.setAlignment(Qt::AlignRight);
        // The number cell stays empty but takes right alignment and the row's font, so the numbers
        // inserted later take that form.
        table->cellAt(row, 1).firstCursorPosition().setBlockFormat(number);
        table->cellAt(row, 1).firstCursorPosition().setBlockCharFormat(text);
    }
    // The cursor moves past the table, so the chapters are inserted after it rather than inside
    // its last cell.
    cursor.movePosition(QTextCursor::End);
    return table;
}

QVector<Heading> headingsOf(const QTextDocument& doc, int from)
{
    QVector<Heading> headings;
    // The walk starts at the block holding position from, which keeps the title page and the
    // contents out when from is the start of the chapters.
    for (QTextBlock block = doc.findBlock(from); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level == 1 || level == 2)
            headings.append({level, block.text().simplified(), block});
    }
    return headings;
}

bool isCode(const QTextCharFormat& format)
{
    // A code span counts if it is marked fixed-pitch or if its families include the system's fixed
    // font.
    return format.fontFixedPitch()
        || format.fontFamilies().toStringList().contains(QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
}

// Puts the Markdown's plain formats into the manual's shape: chapters on a
// new page, room around headings, code in the fixed face on grey, tables
// with rules and their captions repeated over a page break, and every
// image taken from the language's folder, no wider than the text.
bool dressChapters(QTextDocument& doc, int from, const Options& options, qreal toDevice, qreal textWidth96,
                   qreal textHeight96, QString* error)
{
    QTextCursor cursor(&doc);
    // All the changes form one edit block, which every exit from the function closes.
    cursor.beginEditBlock();
    struct Image
    {
        int position;
        QTextImageFormat format;
    };
    QVector<Image> images;
    for (QTextBlock block = doc.findBlock(from); block.isValid(); block = block.next()) {
        // The layout scales a block's vertical margins to the PDF's
        // resolution but takes its side margins as they are: the importer's
        // are at the screen's.
        QTextBlockFormat format = block.blockFormat();
        // With toDevice at 6.25 (600 dpi over 96), a margin of 40 becomes 250.
        format.setLeftMargin(format.leftMargin() * toDevice);
        format.setRightMargin(format.rightMargin() * toDevice);
        format.setTextIndent(format.textIndent() * toDevice);
        const int level = format.headingLevel();
        if (level == 1) {
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            format.setBottomMargin(12);
        } else if (level == 2) {
            format.setTopMargin(16);
            format.setBottomMargin(6);
        } else if (level >= 3) {
            format.setTopMargin(10);
            format.setBottomMargin(4);
        } else if (format.hasProperty(QTextFormat::BlockCodeFence) || format.nonBreakableLines()) {
            format.setBackground(QColor(242, 242, 242));
            format.setLeftMargin(format.leftMargin() + 6 * toDevice);
            format.setRightMargin(format.rightMargin() + 6 * toDevice);
        }
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);

        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat charFormat = fragment.charFormat();
            if (charFormat.isImageFormat()) {
                // Images are only recorded here, with their position and format, and are resized
                // after the walk.
                images.append({fragment.position(), charFormat.toImageFormat()});
            } else if (isCode(charFormat)) {
                QTextCharFormat code = charFormat;
                code.setFontFamilies(monoFamilies());
                code.setFontFixedPitch(true);
                cursor.setPosition(fragment.position());
                cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
                cursor.setCharFormat(code);
            }
        }
    }

    for (const Image& image : images) {
        // Only the file name is kept, so any folder given in the Markdown is dropped and the image
        // is always taken from options.images.
        const QString name = QFileInfo(image.format.name()).fileName();
        const QString path = QDir(options.images).filePath(name);
        QImage picture(path);
        // A missing or unreadable image ends the edit block and refuses the whole manual, naming
        // the image and the folder.
        if (picture.isNull()) {
            cursor.endEditBlock();
            *error = QStringLiteral("the image %1 the manual shows is not in %2")
                         .arg(image.format.name(), QDir::toNativeSeparators(options.images));
            return false;
        }
        // Drawn at the size its resolution gives (a screenshot at twice the
        // pixels says so in its resolution), never larger than its pixels,
        // at most the text's width and a little over half the page's height.
        const qreal dpi = picture.dotsPerMeterX() > 0 ? picture.dotsPerMeterX() * 0.0254 : 96.;
        // A 1920-pixel-wide image at 192 dpi is drawn 960 wide. At 72 dpi it would come to 2560,
        // but the minimum keeps it at 1920.
        qreal width = qMin<qreal>(picture.width(), picture.width() * 96. / dpi);
        width = qMin(width, textWidth96);
        qreal height = width * picture.height() / picture.width();
        // An image taller than 60% of the text height is scaled down by height, and its width is
        // worked out again from the same aspect ratio.
        if (height > textHeight96 * 0.6) {
            height = textHeight96 * 0.6;
            width = height * picture.width() / picture.height();
        }
        // The key comes from the file name, so every reference to the same file shares one
        // resource.
        const QUrl key(QStringLiteral("manual-image:") + name);
        doc.addResource(QTextDocument::ImageResource, key, picture);
        QTextImageFormat format = image.format;
        format.setName(key.toString());
        format.setWidth(width);
        format.setHeight(height);
        cursor.setPosition(image.position);
        // An image takes up one character, so selecting that single position replaces only the
        // image's format.
        cursor.setPosition(image.position + 1, QTextCursor::KeepAnchor);
        cursor.setCharFormat(format);
        // An image standing alone in its paragraph is centred.
        const QTextBlock block = cursor.block();
        // A length of 2 is the image character plus the block's end, so the image stands alone in
        // its paragraph.
        if (block.length() == 2) {
            QTextBlockFormat centred = block.blockFormat();
            centred.setAlignment(Qt::AlignHCenter);
            centred.setTopMargin(8);
            centred.setBottomMargin(8);
            cursor.setBlockFormat(centred);
        }
    }

    // The walk is breadth-first over every frame, so tables nested inside other frames are reached
    // too. Tables that start before from, such as the contents, are passed over.
    QList<QTextFrame*> frames = doc.rootFrame()->childFrames();
    while (!frames.isEmpty()) {
        QTextFrame* frame = frames.takeFirst();
        frames += frame->childFrames();
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table || table->firstPosition() < from)
            continue;
        // Qt's Markdown reader leaves an empty paragraph in front of the
        // first caption of some tables.
        for (int column = 0; column < table->columns(); ++column) {
            const QTextTableCell cell = table->cellAt(0, column);
            const QTextBlock first = doc.findBlock(cell.firstPosition());
            // A first block of length 1 holds only its block end. It is deleted only when a second
            // block follows inside the same cell, so the cell never becomes empty.
            if (first.length() == 1 && first.next().isValid() && first.next().position() <= cell.lastPosition()) {
                cursor.setPosition(first.position());
                cursor.deleteChar();
            }
        }
        QTextTableFormat format = table->format();
        format.setBorder(1);
        format.setBorderBrush(QColor(170, 170, 170));
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderCollapse(true);
        format.setCellPadding(3);
        format.setCellSpacing(0);
        // A header row count of 1 makes the layout repeat the first row at the top of each page
        // the table crosses.
        format.setHeaderRowCount(1);
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        table->setFormat(format);
        for (int column = 0; column < table->columns(); ++column) {
            QTextTableCell cell = table->cellAt(0, column);
            QTextCharFormat caption = cell.format();
            caption.setBackground(QColor(232, 232, 232));
            cell.setFormat(caption);
            QTextCharFormat bold;
            bold.setFontWeight(QFont::Bold);
            cursor.setPosition(cell.firstPosition());
            cursor.setPosition(cell.lastPosition(), QTextCursor::KeepAnchor);
            // mergeCharFormat adds the bold weight and keeps the rest of each fragment's format,
            // such as code faces.
            cursor.mergeCharFormat(bold);
        }
    }
    cursor.endEditBlock();
    return true;
}

// Page numbers, from 1 for the title page, of each block.
int pageOf(QTextDocument& doc, const QTextBlock& block)
{
    // With the title page as page 1, a block whose top lies at 2.5 page heights is on page 3.
    const qreal top = doc.documentLayout()->blockBoundingRect(block).top();
    return int(top / doc.pageSize().height()) + 1;
}

// Each QChar is one UTF-16 unit written as four upper-case hex digits after the FEFF mark, so "en"
// becomes <FEFF0065006E>.
QByteArray hexString(const QString& text)
{
    QByteArray bytes("<FEFF");
    for (const QChar c : text)
        bytes += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return bytes + '>';
}

QByteArray xmlEscaped(const QString& text)
{
    return text.toHtmlEscaped().toUtf8();
}

QByteArray xmpMetadata(const Words& words, const QString& creator)
{
    QByteArray xmp;
    // The packet's begin attribute holds the UTF-8 byte-order mark, written as its three raw
    // bytes.
    xmp += "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
           "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
           "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
           "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\""
           " xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\">\n";
    xmp += "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">" + xmlEscaped(words.title)
        + "</rdf:li></rdf:Alt></dc:title>\n";
    xmp += "<dc:creator><rdf:Seq><rdf:li>" + QByteArray(kAuthor) + "</rdf:li></rdf:Seq></dc:creator>\n";
    xmp += "<dc:language><rdf:Bag><rdf:li>" + words.lang.toUtf8() + "</rdf:li></rdf:Bag></dc:language>\n";
    xmp += "<pdf:Producer>Qt " + QByteArray(qVersion()) + "</pdf:Producer>\n";
    xmp += "<xmp:CreatorTool>" + xmlEscaped(creator) + "</xmp:CreatorTool>\n";
    xmp += "</rdf:Description>\n</rdf:RDF>\n</x:xmpmeta>\n<?xpacket end=\"w\"?>";
    return xmp;
}

// Each page is drawn by moving the whole document layout up by the height of the pages before it
// and clipping to one sheet. A header and footer are then added to every page except the title
// page.
void paintPages(QTextDocument& doc, QPainter& painter, QPdfWriter& writer, const Words& words,
                const QVector<Heading>& headings, const QVector<int>& pages, int contentsPage, qreal textLeft,
                const QStringList& families)
{
    const qreal pageWidth = writer.width();
    const qreal pageHeight = doc.pageSize().height();
    const qreal textWidth = doc.pageSize().width();
    const qreal dpi = writer.logicalDpiY();
    // The root frame's margins were given at the screen's resolution; dpi over qt_defaultDpiX
    // brings them to the PDF's.
    const qreal topMargin = doc.rootFrame()->frameFormat().topMargin() * dpi / qt_defaultDpiX();
    const qreal bottomMargin = doc.rootFrame()->frameFormat().bottomMargin() * dpi / qt_defaultDpiX();
    const QFont frameFont = fontOf(families, 8);
    const QFontMetricsF metrics(frameFont, &writer);
    // The gap is 6 points: 50 device units at 600 dpi.
    const qreal gap = 6 * dpi / 72.0;
    // The header rule sits two gaps above the text's top, and the header baseline sits a gap plus
    // the descent above the rule, so descenders clear it.
    const qreal headerRule = topMargin - 2 * gap;
    const qreal headerBaseline = headerRule - gap - metrics.descent();
    // The footer mirrors the header: its rule is two gaps below the text, and its baseline a gap
    // plus the ascent below the rule.
    const qreal footerRule = pageHeight - bottomMargin + 2 * gap;
    const qreal footerBaseline = footerRule + gap + metrics.ascent();
    const qreal left = textLeft;
    const qreal right = textLeft + textWidth;

    const int count = doc.pageCount();
    for (int page = 1; page <= count; ++page) {
        painter.save();
        // The document's page is only as wide as the text, so it is shifted right by the left
        // margin.
        painter.translate(textLeft, -(page - 1) * pageHeight);
        // The clip covers the whole sheet in the document's coordinates, starting at -textLeft, so
        // nothing from a neighbouring page shows.
        const QRectF sheet(-textLeft, (page - 1) * pageHeight, pageWidth, pageHeight);
        painter.setClipRect(sheet);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = sheet;
        context.palette.setColor(QPalette::Text, Qt::black);
        doc.documentLayout()->draw(&painter, context);
        painter.restore();

        if (page > 1) {
            // From the contents page on, the header says Contents until a level-1 heading starts
            // on or before the page. The last such heading wins: with chapters starting on pages 3
            // and 7, page 5 shows the first.
            QString chapter = page >= contentsPage ? words.contents : QString();
            for (int i = 0; i < headings.size(); ++i) {
                if (headings.at(i).level == 1 && pages.at(i) <= page)
                    chapter = headings.at(i).text;
            }
            painter.save();
            painter.setFont(frameFont);
            painter.setPen(QPen(QColor(150, 150, 150), 0.5 * dpi / 72.0));
            painter.drawLine(QPointF(left, headerRule), QPointF(right, headerRule));
            painter.drawLine(QPointF(left, footerRule), QPointF(right, footerRule));
            painter.setPen(QColor(60, 60, 60));
            const qreal titleWidth = metrics.horizontalAdvance(words.title);
            const QString shownChapter =
                metrics.elidedText(chapter, Qt::ElideRight, qMax<qreal>(0, right - left - titleWidth - 4 * gap));
            painter.drawText(QPointF(left, headerBaseline), words.title);
            painter.drawText(QPointF(right - metrics.horizontalAdvance(shownChapter), headerBaseline), shownChapter);
            const QString number = words.page.arg(page);
            painter.drawText(QPointF((left + right - metrics.horizontalAdvance(number)) / 2, footerBaseline), number);
            painter.restore();
        }
        // New pages are only started between pages, so no blank sheet follows the last one.
        if (page < count)
            writer.newPage();
    }
}

} // namespace

bool knownLanguage(const QString& language)
{
    return language == QLatin1String("en") || language == QLatin1String("zh") || language == QLatin1String("ru");
}

// The pages are laid out once as one document: title, contents, then the dressed chapters. The
// contents' page numbers are then settled, the pages painted, and the bytes patched.
QByteArray writeManual(const Options& options, QString* error)
{
    const Words words = wordsFor(options.language);
    const QStringList families = textFamilies(options.language);
    const QString creator = QStringLiteral("Velomar %1 manual generator").arg(options.version);

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        // All device lengths below are at 600 dpi.
        writer.setResolution(600);
        // The sheet has no margins of its own; textLeft and the root frame's margins place the
        // text.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        writer.setTitle(words.title);
        writer.setCreator(creator);
        writer.setDocumentXmpMetadata(xmpMetadata(words, creator));

        QPainter painter(&writer);
        // An inactive painter gives an empty result with a reason, which main reports.
        if (!painter.isActive()) {
            *error = QStringLiteral("the PDF writer did not start");
            return {};
        }

        // Lengths in a document's formats are at the screen's resolution,
        // the page at the PDF's.
        const qreal toDevice = qreal(writer.logicalDpiX()) / qt_defaultDpiX();
        // Pixels per millimetre at qt_defaultDpiX; the margins below are in those units until
        // multiplied by toDevice.
        const qreal mm96 = qt_defaultDpiX() / 25.4;
        const qreal sideMargin = 22 * mm96;
        const qreal topMargin = 24 * mm96;
        const qreal bottomMargin = 22 * mm96;
        const qreal textLeft = sideMargin * toDevice;
        const qreal textWidth = writer.width() - 2 * textLeft;

        QTextDocument doc;
        // Laying out on the PDF's device makes the font metrics those of the output.
        doc.documentLayout()->setPaintDevice(painter.device());
        doc.setDefaultFont(fontOf(families, 10));
        QTextOption wrap = doc.defaultTextOption();
        wrap.setWrapMode(QTextOption::WordWrap);
        doc.setDefaultTextOption(wrap);
        doc.setMetaInformation(QTextDocument::DocumentTitle, words.title);
        QTextFrameFormat root = doc.rootFrame()->frameFormat();
        root.setMargin(0);
        root.setTopMargin(topMargin);
        root.setBottomMargin(bottomMargin);
        doc.rootFrame()->setFrameFormat(root);
        // The page is the text's width by the sheet's full height; the top and bottom margins lie
        // inside it through the root frame.
        doc.setPageSize(QSizeF(textWidth, writer.height()));

        QTextDocument chapters;
        // The chapters are parsed on their own first, so their headings are known before the
        // contents table is built.
        chapters.setMarkdown(joined(options.chapters), QTextDocument::MarkdownDialectGitHub);
        const QVector<Heading> sourceHeadings = options.chapters.isEmpty() ? QVector<Heading>() : headingsOf(chapters, 0);

        QTextCursor cursor(&doc);
        insertTitlePage(cursor, words, options.version, families);
        QTextTable* contents = insertContents(cursor, words, sourceHeadings, families, toDevice);
        // With no chapters, from lies past the last character, so no block of the title or
        // contents is treated as chapter text.
        int from = doc.characterCount();
        if (!options.chapters.isEmpty()) {
            QTextBlockFormat plain;
            plain.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            cursor.insertBlock(plain, QTextCharFormat());
            from = cursor.position();
            // The fragment's first block merges into the plain block made for it.
            cursor.insertFragment(QTextDocumentFragment(&chapters));
            // The first block went into the one made for it, which kept its
            // own format.
            QTextCursor first(&doc);
            first.setPosition(from);
            // The first chapter block's own format, usually its level-1 heading, is put back so it
            // is dressed and found as a heading.
            first.setBlockFormat(chapters.begin().blockFormat());
        }
        // The sheet's height is brought back to 96-dpi units less both margins, the units in which
        // images are sized.
        const qreal textHeight96 = writer.height() / toDevice - topMargin - bottomMargin;
        if (!dressChapters(doc, from, options, toDevice, textWidth / toDevice, textHeight96, error))
            return {};

        const QVector<Heading> headings = headingsOf(doc, from);
        // The contents rows match the headings by index, so a differing count would put numbers
        // against the wrong entries.
        if (headings.size() != sourceHeadings.size()) {
            *error = QStringLiteral("the chapters' headings changed on their way into the manual (%1, %2)")
                         .arg(headings.size())
                         .arg(sourceHeadings.size());
            return {};
        }

        // The numbers take room in the contents, which can move what
        // follows to another page: filled in until they stay.
        QVector<int> pages(headings.size(), 0);
        // The pages start at zero, so the first round always writes numbers. Up to 8 rounds
        // follow, each laying out, measuring and rewriting until a round measures what the last
        // one wrote; after 8, the last measured pages are used.
        for (int round = 0; round < 8 && contents; ++round) {
            (void)doc.pageCount();
            QVector<int> now;
            for (const Heading& heading : headings)
                now.append(pageOf(doc, heading.block));
            if (now == pages)
                break;
            pages = now;
            QTextCursor cell(&doc);
            cell.beginEditBlock();
            for (int row = 0; row < headings.size(); ++row) {
                const QTextTableCell number = contents->cellAt(row, 1);
                cell.setPosition(number.firstPosition());
                // The cell's whole content is selected, so the new number replaces the old one
                // rather than adding to it.
                cell.setPosition(number.lastPosition(), QTextCursor::KeepAnchor);
                cell.insertText(QString::number(pages.at(row)));
            }
            cell.endEditBlock();
        }
        (void)doc.pageCount();
        // This is page 2 because the contents caption always breaks after the title page.
        const int contentsPage = 2;
        paintPages(doc, painter, writer, words, headings, pages, contentsPage, textLeft, families);
        painter.end();
    }
    QByteArray pdf = buffer.data();
    // The patch works on the raw bytes before finishPdf, and changes no lengths.
    fixTextOfRadicals(pdf, radicalIdeographs(QStringLiteral("Noto Sans CJK SC")));
    return finishPdf(pdf, words.title, QString::fromLatin1(kAuthor), creator, words.lang, error);
}

// Each code point from 0x2E80 to 0x2FDF is mapped to the ideograph from 0x4E00 to 0x9FFF that the
// font draws with the same glyph. The result is empty when the family is not installed under that
// name.
QHash<char16_t, char16_t> radicalIdeographs(const QString& family)
{
    QHash<char16_t, char16_t> map;
    const QRawFont font = QRawFont::fromFont(QFont(family));
    // A matched family different from the one asked for is a substitute, so no map is built from
    // it.
    if (!font.isValid() || QFontInfo(QFont(family)).family() != family)
        return map;
    QString ideographs;
    for (char16_t c = 0x4E00; c <= 0x9FFF; ++c)
        ideographs += QChar(c);
    const QList<quint32> glyphs = font.glyphIndexesForString(ideographs);
    QHash<quint32, char16_t> byGlyph;
    for (int i = 0; i < glyphs.size(); ++i) {
        // Glyph 0 means the character is missing. When several ideographs share a glyph, the
        // lowest code point is kept because it is seen first.
        if (glyphs.at(i) != 0 && !byGlyph.contains(glyphs.at(i)))
            byGlyph.insert(glyphs.at(i), char16_t(0x4E00 + i));
    }
    QString radicals;
    for (char16_t c = 0x2E80; c <= 0x2FDF; ++c)
        radicals += QChar(c);
    const QList<quint32> radicalGlyphs = font.glyphIndexesForString(radicals);
    for (int i = 0; i < radicalGlyphs.size(); ++i) {
        const auto found = byGlyph.constFind(radicalGlyphs.at(i));
        if (radicalGlyphs.at(i) != 0 && found != byGlyph.cend())
            map.insert(char16_t(0x2E80 + i), *found);
    }
    return map;
}

// The ToUnicode maps are edited so that text copied from a glyph the font shares gives the
// ideograph rather than the radical.
void fixTextOfRadicals(QByteArray& pdf, const QHash<char16_t, char16_t>& ideographs)
{
    if (ideographs.isEmpty())
        return;
    // The maps are plain text, and each code keeps its four digits: nothing
    // moves in the file.
    static const QRegularExpression toUnicode(QStringLiteral("/ToUnicode\\s+(\\d+)\\s+0\\s+R"));
    static const QRegularExpression code(QStringLiteral("<([0-9A-Fa-f]{4})>"));
    // Latin-1 gives one character per byte, so match offsets in this string are byte offsets in
    // pdf.
    const QString latin = QString::fromLatin1(pdf);
    for (auto it = toUnicode.globalMatch(latin); it.hasNext();) {
        const QByteArray number = it.next().captured(1).toLatin1();
        const qsizetype object = pdf.indexOf("\n" + number + " 0 obj");
        const qsizetype stream = object < 0 ? -1 : pdf.indexOf("stream\n", object);
        const qsizetype end = stream < 0 ? -1 : pdf.indexOf("endstream", stream);
        // Compressed maps carry a /Filter and cannot be edited as text, so they are skipped.
        if (end < 0 || pdf.mid(object, stream - object).contains("/Filter"))
            continue;
        // Only the targets: the codes inside [ ] lists and the last of a
        // <from> <to> <code> line; the glyph numbers stay as they are.
        qsizetype at = stream;
        while (at < end) {
            const qsizetype lineEnd = qMin(end, pdf.indexOf('\n', at) < 0 ? end : pdf.indexOf('\n', at));
            const QString line = QString::fromLatin1(pdf.mid(at, lineEnd - at));
            const qsizetype open = line.indexOf(QLatin1Char('['));
            int index = 0;
            for (auto c = code.globalMatch(line); c.hasNext(); ++index) {
                const QRegularExpressionMatch match = c.next();
                // On a line with a [ list, every code after the bracket is a target. Otherwise
                // only the third code is: in "<0001> <0003> <2F08>", only 2F08 is.
                const bool target = (open >= 0 && match.capturedStart() > open) || (open < 0 && index == 2);
                if (!target)
                    continue;
                const auto ideograph = ideographs.constFind(char16_t(match.captured(1).toUInt(nullptr, 16)));
                if (ideograph == ideographs.cend())
                    continue;
                // Four digits replace four digits, so every offset in the file stays where it was.
                pdf.replace(at + match.capturedStart(1), 4,
                            QByteArray::number(uint(*ideograph), 16).rightJustified(4, '0').toUpper());
            }
            at = lineEnd + 1;
        }
    }
}

// Blanks the fields that change from run to run. The PDF is then given an update at its end: a
// copy of the catalogue with /Lang, a new Info object, and a cross-reference section that points
// back to the old one.
QByteArray finishPdf(QByteArray pdf, const QString& title, const QString& author, const QString& creator,
                     const QString& language, QString* error)
{
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return QByteArray();
    };
    if (!pdf.startsWith("%PDF"))
        return fail(QStringLiteral("the PDF writer produced no PDF"));

    // What changes from run to run is blanked where it stands, so no
    // offset in the file moves.
    static const QRegularExpression changing(
        QStringLiteral("/CreationDate\\s*\\(D:[^)]*\\)|/ModDate\\s*\\(D:[^)]*\\)|/ID\\s*\\[[^\\]]*\\]"));
    const QString latin = QString::fromLatin1(pdf);
    for (auto it = changing.globalMatch(latin); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // Each match becomes spaces of the same length, so /ID [<...> <...>] keeps its size and no
        // offset moves.
        pdf.replace(match.capturedStart(), match.capturedLength(), QByteArray(match.capturedLength(), ' '));
    }

    const qsizetype startXref = pdf.lastIndexOf("startxref");
    // Only the last trailer before the last startxref is read, so an earlier trailer is never
    // used.
    const qsizetype trailer = startXref < 0 ? -1 : pdf.lastIndexOf("trailer", startXref);
    if (trailer < 0)
        return fail(QStringLiteral("the PDF has no trailer"));
    const QString tail = QString::fromLatin1(pdf.mid(trailer));
    static const QRegularExpression xrefAt(QStringLiteral("startxref\\s+(\\d+)"));
    static const QRegularExpression sizeIs(QStringLiteral("/Size\\s+(\\d+)"));
    static const QRegularExpression rootIs(QStringLiteral("/Root\\s+(\\d+)\\s+0\\s+R"));
    static const QRegularExpression infoIs(QStringLiteral("/Info\\s+(\\d+)\\s+0\\s+R"));
    const QRegularExpressionMatch xref = xrefAt.match(tail);
    const QRegularExpressionMatch size = sizeIs.match(tail);
    const QRegularExpressionMatch root = rootIs.match(tail);
    const QRegularExpressionMatch info = infoIs.match(tail);
    if (!xref.hasMatch() || !size.hasMatch() || !root.hasMatch() || !info.hasMatch())
        return fail(QStringLiteral("the PDF's trailer is incomplete"));

    // The catalogue again, with the language added.
    const QByteArray rootNumber = root.captured(1).toLatin1();
    const qsizetype rootAt = pdf.indexOf("\n" + rootNumber + " 0 obj");
    const qsizetype rootEnd = rootAt < 0 ? -1 : pdf.indexOf("endobj", rootAt);
    if (rootEnd < 0)
        return fail(QStringLiteral("the PDF's catalogue was not found"));
    // The copy runs from the object's "N 0 obj" line to just before endobj, trimmed; endobj is
    // written again when it is appended.
    QByteArray catalogue = pdf.mid(rootAt + 1, rootEnd - rootAt - 1).trimmed();
    const qsizetype close = catalogue.lastIndexOf(">>");
    if (close < 0)
        return fail(QStringLiteral("the PDF's catalogue is not a dictionary"));
    // The language goes just before the last >>, which closes the catalogue's dictionary.
    catalogue.insert(close, "/Lang " + hexString(language) + "\n");

    const QByteArray infoNumber = info.captured(1).toLatin1();
    // The new Info object reuses the old number, so readers take it in place of the earlier one.
    QByteArray infoObject = infoNumber + " 0 obj\n<<\n/Title " + hexString(title) + "\n/Author " + hexString(author)
        + "\n/Creator " + hexString(creator) + "\n/Producer " + hexString(QStringLiteral("Qt ") + qVersion())
        + "\n>>\nendobj\n";

    if (!pdf.endsWith('\n'))
        pdf += '\n';
    // Each offset is taken before its object is appended, so it points at the object's first byte.
    const qsizetype catalogueAt = pdf.size();
    pdf += catalogue + "\nendobj\n";
    const qsizetype infoAt = pdf.size();
    pdf += infoObject;
    const qsizetype xrefNow = pdf.size();
    // Each entry is a 10-digit offset, generation 00000 and n, ending in space and newline: the
    // fixed 20 bytes of a PDF cross-reference entry.
    auto entry = [](qsizetype at) { return QByteArray::number(at).rightJustified(10, '0') + " 00000 n \n"; };
    pdf += "xref\n" + rootNumber + " 1\n" + entry(catalogueAt) + infoNumber + " 1\n" + entry(infoAt);
    // /Size stays as it was because no new object number is used, and /Prev chains readers to the
    // original cross-reference table.
    pdf += "trailer\n<<\n/Size " + size.captured(1).toLatin1() + "\n/Root " + rootNumber + " 0 R\n/Info " + infoNumber
        + " 0 R\n/Prev " + xref.captured(1).toLatin1() + "\n>>\nstartxref\n" + QByteArray::number(xrefNow)
        + "\n%%EOF\n";
    return pdf;
}

} // namespace manual
