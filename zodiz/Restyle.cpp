// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zodiz/Restyle.h"

#include <QColor>
#include <QPalette>
#include <QPushButton>
#include <QString>
#include <QStyle>
#include <QWidget>

namespace zodiz {

void repolish(QWidget* widget, QStyle* alsoWith)
{
    // A widget not yet polished reads its selectors when it first is; until
    // then only what the style may already have cached about it is dropped.
    // Polishing it here would be done again, in full, when it is shown.
    const bool polished = widget->testAttribute(Qt::WA_WState_Polished);
    widget->style()->unpolish(widget);
    if (polished)
        widget->style()->polish(widget);
    if (alsoWith) {
        alsoWith->unpolish(widget);
        if (polished)
            alsoWith->polish(widget);
    }
    widget->update();
}

QPushButton* makeTitleButton(QWidget* parent, const char* objectName)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setFocusPolicy(Qt::NoFocus);
    button->setFlat(true);
    return button;
}

bool liftUniversalColours(QString& sheet, QPalette& palette)
{
    // A plain scan: a regular expression over the whole sheet cost as much
    // as the palette saves.
    const QLatin1String selector("QWidget");
    for (qsizetype at = sheet.indexOf(selector); at >= 0; at = sheet.indexOf(selector, at + 1)) {
        // At the start of the sheet or right after another rule's closing brace.
        qsizetype before = at;
        while (before > 0 && sheet.at(before - 1).isSpace())
            --before;
        if (before > 0 && sheet.at(before - 1) != QLatin1Char('}'))
            continue;
        qsizetype open = at + selector.size();
        while (open < sheet.size() && sheet.at(open).isSpace())
            ++open;
        if (open >= sheet.size() || sheet.at(open) != QLatin1Char('{'))
            continue;
        const qsizetype close = sheet.indexOf(QLatin1Char('}'), open);
        const qsizetype nested = sheet.indexOf(QLatin1Char('{'), open + 1);
        if (close < 0 || (nested >= 0 && nested < close))
            continue;
        QColor text, selection, selectedText;
        bool onlyColours = true;
        const QStringList declarations =
            sheet.mid(open + 1, close - open - 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (const QString& declaration : declarations) {
            if (declaration.trimmed().isEmpty())
                continue;
            const qsizetype colon = declaration.indexOf(QLatin1Char(':'));
            const QString name = declaration.left(colon).trimmed();
            const QColor value = QColor::fromString(declaration.mid(colon + 1).trimmed());
            QColor* target = name == QLatin1String("color")                        ? &text
                             : name == QLatin1String("selection-background-color") ? &selection
                             : name == QLatin1String("selection-color")            ? &selectedText
                                                                                   : nullptr;
            if (colon < 0 || !target || !value.isValid() || target->isValid()) {
                onlyColours = false;
                break;
            }
            *target = value;
        }
        if (!onlyColours || !(text.isValid() || selection.isValid() || selectedText.isValid()))
            continue;

        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            if (text.isValid()) {
                for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                    palette.setColor(group, role, text);
                QColor placeholder = text;
                placeholder.setAlpha((text.alpha() + 1) / 2);
                palette.setColor(group, QPalette::PlaceholderText, placeholder);
            }
            if (selection.isValid())
                palette.setColor(group, QPalette::Highlight, selection);
            if (selectedText.isValid())
                palette.setColor(group, QPalette::HighlightedText, selectedText);
        }
        sheet.remove(before, close + 1 - before);
        return true;
    }
    return false;
}

} // namespace zodiz
