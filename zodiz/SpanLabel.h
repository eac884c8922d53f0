// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QLabel>
#include <QList>
#include <QTextLayout>

#include <memory>

namespace zodiz {

// A label for one line of rich text made only of styled spans, the way a
// form designer writes a headline: <html><head/><body><p><span style="
// font-size:18pt; font-weight:600; color:#D9DADB;">…</span>…</p></body>
// </html>. It draws that line with one text layout, pixel for pixel as
// QLabel does, instead of reading the HTML into a rich-text document and
// laying that out again for every size question: for the empty list's hint
// that was a twentieth of the window's start-up. Any other text (links,
// entities, more paragraphs, word wrap) is left to QLabel.
class SpanLabel : public QLabel
{
public:
    using QLabel::QLabel;
    ~SpanLabel() override;

    struct Run
    {
        QString text;
        qreal pointSize = -1;   // the label's own size when not given
        int weight = -1;        // the label's own weight when not given
        QColor colour;          // the label's text colour when not valid
    };
    // The spans of `html`, or false when it is not one line of them.
    static bool readRuns(const QString& html, QList<Run>* runs = nullptr);
    // Whether this label draws its text itself (false: QLabel does).
    bool drawsItself() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The text laid out for `width` (< 0: its natural width), or null.
    QTextLayout* layoutFor(qreal width) const;

    mutable std::unique_ptr<QTextLayout> m_layout;
    mutable QString m_layoutText;
    mutable Qt::Alignment m_layoutAlignment;
    mutable bool m_unreadable = false;
    mutable qreal m_layoutWidth = -2;
};

} // namespace zodiz
