// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "planning/FormSection.h"

#include "zodiz/Restyle.h"

#include <QEvent>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

// The name only builds object names; no fields and no summary label are made here, so a section
// costs just a header until it is first opened or has something to summarise.
FormSection::FormSection(const char* name, QWidget* parent)
    : QWidget(parent)
    , m_name(name)
{
    setObjectName(QStringLiteral("m_widget%1Section").arg(QLatin1String(name)));
    setAttribute(Qt::WA_StyledBackground, true);
    m_layout = new QVBoxLayout(this);
    m_layout->setObjectName(QStringLiteral("verticalLayout_%1Section").arg(QLatin1String(name)));
    m_layout->setContentsMargins(0, 6, 0, 0);
    m_layout->setSpacing(6);

    m_header = new QToolButton(this);
    m_header->setObjectName(QStringLiteral("m_btn%1Section").arg(QLatin1String(name)));
    // The header's checked state is the section's open state: isOpen() reads it, and its toggled
    // signal drives setOpen().
    m_header->setCheckable(true);
    m_header->setChecked(false);
    m_header->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_header->setFocusPolicy(Qt::StrongFocus);
    m_header->setProperty("open", false);
    m_layout->addWidget(m_header, 0, Qt::AlignLeft);
    // Below the header come the summary, when there is one to show
    // (updateSummary()), and the fields, when first opened (ensureFields()).
    connect(m_header, &QToolButton::toggled, this, &FormSection::setOpen);
}

bool FormSection::isOpen() const
{
    return m_header->isChecked();
}

void FormSection::setOpen(bool open)
{
    // Setting the check emits toggled, which calls setOpen() again with matching state, so the
    // work below runs once per change whether it came from a click or a call. A call with the
    // state the header already has falls straight through and emits openChanged again.
    if (m_header->isChecked() != open) {
        // Comes back here through the toggle.
        m_header->setChecked(open);
        return;
    }
    m_header->setProperty("open", open);
    // The style sheet reads the "open" property, so the header must be repolished for a changed
    // value to take effect.
    zodiz::repolish(m_header);
    emit openChanged(open);
    // The fields are built before they are shown, so fieldsBuilt is emitted while they are still
    // hidden; the summary is updated last because it hides itself while the section is open.
    if (open)
        ensureFields();
    if (m_fields)
        m_fields->setVisible(open);
    updateSummary();
}

void FormSection::ensureFields()
{
    if (m_fields)
        return;
    m_fields = new QWidget(this);
    m_fields->setObjectName(QStringLiteral("m_widget") + QLatin1String(m_name));
    m_fields->hide();
    m_layout->addWidget(m_fields);
    buildFields(m_fields);
    emit fieldsBuilt();
}

void FormSection::updateSummary()
{
    const QString text = summary();
    // No label is made while there is nothing to say; once made, it stays and is only hidden.
    if (text.isEmpty() && !m_summary)
        return;
    if (!m_summary) {
        // Right below the header, above the fields if they are built.
        m_summary = new QLabel(this);
        m_summary->setObjectName(QStringLiteral("m_label%1Summary").arg(QLatin1String(m_name)));
        m_summary->setWordWrap(true);
        m_summary->hide();
        // Index 1 is just after the header; the fields are always appended, so a label made later
        // still lands above them.
        m_layout->insertWidget(1, m_summary);
    }
    m_summary->setText(text);
    m_summary->setVisible(!isOpen() && !text.isEmpty());
}

void FormSection::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        updateSummary();
    }
    QWidget::changeEvent(event);
}

namespace formlayout {

QVBoxLayout* fieldGroup(const char* name)
{
    auto* layout = new QVBoxLayout();
    layout->setObjectName(QLatin1String(name));
    layout->setSpacing(6);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

void chainTabOrder(std::initializer_list<QWidget*> widgets)
{
    QWidget* previous = nullptr;
    for (QWidget* widget : widgets) {
        // Null entries are skipped, so {a, nullptr, c} links a straight to c.
        if (!widget)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

} // namespace formlayout
