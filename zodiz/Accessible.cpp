// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "zodiz/Accessible.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QShortcut>
#include <QLabel>
#include <QTextDocument>

namespace zodiz {

void nameAfterCaption(QWidget* field, QLabel* caption)
{
    if (!field || !caption)
        return;
    caption->setBuddy(field);
    nameAfterCaption(field, caption->text());
}

void nameAfterCaption(QWidget* field, const QString& caption)
{
    if (!field)
        return;
    QString name = caption;
    if (Qt::mightBeRichText(name)) {
        QTextDocument document;
        document.setHtml(name);
        name = document.toPlainText();
    }
    name = name.simplified();
    // The captions end in a colon, ASCII or full-width, often with blanks
    // around it; the blanks are gone already.
    while (name.endsWith(QLatin1Char(':')) || name.endsWith(QChar(0xFF1A)))
        name = name.chopped(1).trimmed();
    field->setAccessibleName(name);
}

void nameField(QWidget* field, const QString& name)
{
    if (!field)
        return;
    field->setAccessibleName(name);
    QWidget* parent = field->parentWidget();
    if (!qobject_cast<QComboBox*>(field) || !parent)
        return;
    // A sibling, where the bridge looks for the labels of a widget; one
    // whose field was replaced (and deleted) is taken again.
    QLabel* caption = nullptr;
    const auto labels =
        parent->findChildren<QLabel*>(QStringLiteral("zodiz_accessibleCaption"), Qt::FindDirectChildrenOnly);
    for (QLabel* label : labels) {
        if (label->buddy() == field || (!caption && !label->buddy()))
            caption = label;
    }
    if (!caption) {
        caption = new QLabel(parent);
        caption->setObjectName(QStringLiteral("zodiz_accessibleCaption"));
        caption->hide();
    }
    caption->setBuddy(field);
    caption->setText(name);
}

QShortcut* addShortcut(QAbstractButton* button, const QKeySequence& keys)
{
    // A shortcut of the button's window, active only while the button is
    // visible and enabled (the context of a widget's own shortcut).
    auto* shortcut = new QShortcut(keys, button, nullptr, nullptr, Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, button, &QAbstractButton::click);
    return shortcut;
}

} // namespace zodiz
