// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QString>

class QTextDocument;

// What the report's own files share and nothing outside report/ needs.
namespace reportdetail {

// A row of the report's two-column tables (the title block, the
// assumptions): the label in bold, the value as markup.
QString tableRow(const QString& label, const QString& value);

// How many of the paint device's pixels one of the document's units (96 per
// inch) takes where `doc` is laid out: 1 on screen, more in the PDF.
qreal deviceScale(QTextDocument* doc);

// Let `document` lay out and draw the share chart and the comparison's
// chart.
void registerShareChart(QTextDocument* document);
void registerComparisonChart(QTextDocument* document);

} // namespace reportdetail
