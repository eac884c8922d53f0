// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zodiz/SpanLabel.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace zodiz {

SpanLabel::~SpanLabel() = default;

// Only one shape is accepted: the fixed head, then one or more spans back to back with nothing
// between them, then the fixed tail. Any departure returns false and leaves `runs` untouched.
bool SpanLabel::readRuns(const QString& html, QList<Run>* runs)
{
    // A plain scan: a regular expression cost as much to set up as the
    // document it replaces.
    const QStringView text = QStringView(html).trimmed();
    const QLatin1String head("<html><head/><body><p>");
    const QLatin1String tail("</p></body></html>");
    const QLatin1String open("<span style=\"");
    const QLatin1String close("</span>");
    if (!text.startsWith(head) || !text.endsWith(tail))
        return false;
    QStringView rest = text.mid(head.size(), text.size() - head.size() - tail.size());
    // A paragraph with no spans at all is also left to QLabel.
    if (rest.isEmpty())
        return false;
    QList<Run> read;
    while (!rest.isEmpty()) {
        if (!rest.startsWith(open))
            return false;
        rest = rest.mid(open.size());
        const qsizetype styleEnd = rest.indexOf(u'"');
        // The style value ends at its first quote, and that quote must be followed directly by
        // '>'.
        if (styleEnd < 0 || !rest.mid(styleEnd).startsWith(u"\">"))
            return false;
        const QStringView style = rest.left(styleEnd);
        rest = rest.mid(styleEnd + 2);
        const qsizetype textEnd = rest.indexOf(close);
        if (textEnd < 0)
            return false;
        Run run;
        // The text runs up to the first "</span>", so a nested span is rejected by the '<' check
        // below.
        run.text = rest.left(textEnd).toString();
        rest = rest.mid(textEnd + close.size());
        // Entities and inner tags are QLabel's to read.
        if (run.text.contains(u'<') || run.text.contains(u'>') || run.text.contains(u'&') || style.contains(u'<')
            || style.contains(u'>'))
            return false;
        // Only font-size in pt (above 0, up to 1000), font-weight (1 to 1000) and a parseable
        // color are accepted. Any other property leaves ok false and rejects the whole text. For
        // example, "font-size:18pt" gives 18.
        for (const QStringView declaration : style.split(u';', Qt::SkipEmptyParts)) {
            if (declaration.trimmed().isEmpty())
                continue;
            const qsizetype colon = declaration.indexOf(u':');
            if (colon < 0)
                return false;
            const QStringView name = declaration.left(colon).trimmed();
            const QStringView value = declaration.mid(colon + 1).trimmed();
            bool ok = false;
            if (name == u"font-size" && value.endsWith(u"pt")) {
                run.pointSize = value.chopped(2).toDouble(&ok);
                ok = ok && run.pointSize > 0 && run.pointSize <= 1000;
            } else if (name == u"font-weight") {
                run.weight = value.toInt(&ok);
                ok = ok && run.weight >= 1 && run.weight <= 1000;
            } else if (name == u"color") {
                run.colour = QColor::fromString(value);
                ok = run.colour.isValid();
            }
            if (!ok)
                return false;
        }
        read.append(run);
    }
    // Callers that only want to test the shape pass null.
    if (runs)
        *runs = read;
    return true;
}

bool SpanLabel::drawsItself() const
{
    // Asking for the natural width (-1) builds the layout if needed, so the answer also reflects
    // the current text.
    return layoutFor(-1) != nullptr;
}

QTextLayout* SpanLabel::layoutFor(qreal width) const
{
    // Plain text, word wrap and a pixmap all go to QLabel.
    if (textFormat() != Qt::RichText || wordWrap() || !pixmap().isNull())
        return nullptr;
    // A rebuild happens when the text or alignment changed, or when changeEvent dropped the layout
    // of a readable text. An unreadable text is parsed again only once the text or alignment
    // changes.
    if (m_layoutText != text() || m_layoutAlignment != alignment() || (!m_layout && !m_unreadable)) {
        m_layout.reset();
        m_layoutAlignment = alignment();
        // The value -2 differs from every width asked for, including -1, so the line is laid out
        // again below.
        m_layoutWidth = -2;
        m_layoutText = text();
        QList<Run> runs;
        m_unreadable = !readRuns(m_layoutText, &runs);
        if (m_unreadable)
            return nullptr;
        QString line;
        QList<QTextLayout::FormatRange> formats;
        for (const Run& run : std::as_const(runs)) {
            QTextLayout::FormatRange range;
            // The ranges are consecutive over the joined text. For example, runs "Ab" and "cde"
            // give (0,2) and (2,3).
            range.start = int(line.size());
            range.length = int(run.text.size());
            if (run.pointSize > 0)
                range.format.setFontPointSize(run.pointSize);
            if (run.weight > 0)
                range.format.setFontWeight(run.weight);
            if (run.colour.isValid())
                range.format.setForeground(run.colour);
            formats.append(range);
            line += run.text;
        }
        // Each run overrides only the properties it gives, and the label's font supplies the rest.
        // The widget as paint device makes the metrics match its screen.
        m_layout = std::make_unique<QTextLayout>(line, font(), const_cast<SpanLabel*>(this));
        m_layout->setFormats(formats);
        QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
        option.setWrapMode(QTextOption::ManualWrap);
        m_layout->setTextOption(option);
    }
    if (!m_layout)
        return nullptr;
    // The line layout is cached per width, and any other width lays it out again.
    if (width != m_layoutWidth) {
        m_layout->beginLayout();
        QTextLine line = m_layout->createLine();
        // Giving the line every character keeps the whole text on one line.
        line.setNumColumns(int(m_layoutText.size()));
        // As in a rich-text document, a line wider than the label starts at
        // its left edge instead of being centred past both.
        if (width >= 0)
            line.setLineWidth(std::max(width, line.naturalTextWidth()));
        m_layout->endLayout();
        m_layoutWidth = width;
    }
    return m_layout.get();
}

QSize SpanLabel::sizeHint() const
{
    ensurePolished();
    QTextLayout* layout = layoutFor(-1);
    if (!layout)
        return QLabel::sizeHint();
    // For example, with natural width 120.3, no contents margins and margin 2, the width is 121 +
    // 4 = 125.
    const QTextLine line = layout->lineAt(0);
    const QMargins frame = contentsMargins();
    const int around = 2 * margin();
    return QSize(int(std::ceil(line.naturalTextWidth())) + frame.left() + frame.right() + around,
                 int(std::ceil(line.height())) + frame.top() + frame.bottom() + around);
}

QSize SpanLabel::minimumSizeHint() const
{
    // The minimum is the full line, so a layout never squeezes the text below its natural size.
    return drawsItself() ? sizeHint() : QLabel::minimumSizeHint();
}

void SpanLabel::paintEvent(QPaintEvent* event)
{
    // This is QLabel's text box: the contents rect inset by margin() on every side.
    const QRect contents = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    QTextLayout* layout = layoutFor(contents.width());
    if (!layout) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    // Placed as QLabel places a document: centred or at the bottom, then
    // on whole pixels.
    const qreal height = layout->lineAt(0).height();
    qreal top = 0;
    // The offset is clamped at 0, so a line taller than the box starts at its top. For example,
    // height 30 with a 20-pixel line gives a top of 5.
    if (alignment() & Qt::AlignVCenter)
        top = std::max((contents.height() - height) / 2, 0.0);
    else if (alignment() & Qt::AlignBottom)
        top = std::max(contents.height() - height, 0.0);
    const QRect at = QRectF(contents.x(), contents.y() + top, contents.width(), contents.height()).toAlignedRect();
    // The pen colours every run that gives no color of its own. A disabled label uses the Text
    // role.
    painter.setPen(palette().color(isEnabled() ? foregroundRole() : QPalette::Text));
    // The clip keeps a line wider than the box from painting over the margins.
    painter.setClipRect(at);
    layout->draw(&painter, at.topLeft());
}

void SpanLabel::changeEvent(QEvent* event)
{
    // The runs take the label's font and alignment; laid out again with them.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_layout.reset();
    QLabel::changeEvent(event);
}

} // namespace zodiz
