// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "engine/Plan.h"
#include "zodiz/BaseDialog.h"

class QLineEdit;

// Asks who a report is for before it is written: the project, the site
// and who prepared it, as the report's first page and header show them.
// Run it through zodiz::DialogRunner; Confirm goes on, Cancel drops the
// export.
class ReportDetailsDialog : public zodiz::BaseDialog
{
    Q_OBJECT
public:
    explicit ReportDetailsDialog(const engine::PlanDetails& details, QWidget* parent = nullptr);

    // What the fields hold, trimmed.
    engine::PlanDetails details() const;

    QLineEdit* projectEdit() const { return m_project; }
    QLineEdit* siteEdit() const { return m_site; }
    QLineEdit* preparedByEdit() const { return m_preparedBy; }

private:
    QLineEdit* m_project = nullptr;
    QLineEdit* m_site = nullptr;
    QLineEdit* m_preparedBy = nullptr;
};
