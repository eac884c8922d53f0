// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/ReportDetailsDialog.h"

#include "zodiz/Widget.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Long enough for any name a title page can show.
constexpr int kMaxLength = 200;
} // namespace

ReportDetailsDialog::ReportDetailsDialog(const engine::PlanDetails& details, QWidget* parent)
    : zodiz::BaseDialog(parent)
{
    setObjectName(QStringLiteral("ReportDetails"));
    setTitle(tr("Report details"));

    auto* form = new zodiz::Widget();
    form->setObjectName(QStringLiteral("ReportDetailsForm"));
    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(16, 10, 16, 6);
    layout->setSpacing(10);

    //~ kind help
    auto* intro = new QLabel(tr("Shown on the report's first page; the project's name also heads every page. Empty fields are left "
                          "out."), form);
    intro->setObjectName(QStringLiteral("reportDetailsIntro"));
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto* fields = new QFormLayout;
    fields->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fields->setHorizontalSpacing(10);
    fields->setVerticalSpacing(8);
    // Each field belongs to the form, is capped at kMaxLength characters and is added as one
    // labelled row. The edit is returned for the member that keeps it.
    auto field = [form, fields](const QString& objectName, const QString& label, const QString& value) {
        auto* edit = new QLineEdit(value, form);
        edit->setObjectName(objectName);
        edit->setMaxLength(kMaxLength);
        edit->setMinimumHeight(28);
        fields->addRow(label, edit);
        return edit;
    };
    // The fields start from the details passed in, so the previous answers are shown again.
    m_project = field(QStringLiteral("reportProject"), tr("Project:"), details.project);
    m_site = field(QStringLiteral("reportSite"), tr("Site:"), details.site);
    m_preparedBy = field(QStringLiteral("reportPreparedBy"), tr("Prepared by:"), details.preparedBy);
    layout->addLayout(fields);
    layout->addStretch(1);
    addContentWidget(form);

    setConfirmButtonText(tr("Continue"));
    setEnableDefaultConnections(false, false, true, true, true);
    // Enter in any field goes on to the file dialog.
    if (QPushButton* confirm = confirmButton())
        confirm->setDefault(true);
    // The size is fixed, so the three rows and the wrapped intro must fit in 440 × 290.
    setDialogFixedSize(440, 290);
    // The project field is focused first, since the project's name also heads every page.
    m_project->setFocus();
}

engine::PlanDetails ReportDetailsDialog::details() const
{
    // A fresh PlanDetails is built, and only project, site and preparedBy are filled from the
    // fields. Nothing else from the constructor's details is carried over.
    engine::PlanDetails d;
    // Trimming turns a field of only spaces into an empty one, which the report then leaves out.
    d.project = m_project->text().trimmed();
    d.site = m_site->text().trimmed();
    d.preparedBy = m_preparedBy->text().trimmed();
    return d;
}
