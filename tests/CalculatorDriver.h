// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The calculator page over a plan document, wired the way the window wires
// them: the page's edits go to the document, the document's plan and
// figures come back to the page. Header-only: each test is one executable.

#include "document/PlanDocument.h"
#include "results/DataCalculatorPage.h"

#include <QObject>

namespace {

class CalculatorOverDocument
{
public:
    explicit CalculatorOverDocument(DataCalculatorPage& page)
        : m_page(page)
    {
        QObject::connect(&page, &DataCalculatorPage::calculatorEdited, &m_document, &PlanDocument::setCalculator);
        QObject::connect(&page, &DataCalculatorPage::storageEdited, &m_document, &PlanDocument::setStorage);
        QObject::connect(&page, &DataCalculatorPage::networkEdited, &m_document, &PlanDocument::setNetwork);
        QObject::connect(&page, &DataCalculatorPage::powerEdited, &m_document, &PlanDocument::setPower);
        QObject::connect(&page, &DataCalculatorPage::tabChosen, &m_document, &PlanDocument::setShownTab);
        QObject::connect(&m_document, &PlanDocument::planChanged, &page, [this] { show(); });
        show();
    }

    PlanDocument& document() { return m_document; }
    const engine::Plan& plan() const { return m_document.plan(); }
    const engine::PlanFigures& figures() const { return m_document.figures(); }

    void setGroups(const QVector<engine::PlanGroup>& groups) { m_document.doSetGroups(plan().standard, groups); }
    // A whole plan, as opening a file shows it.
    void open(const engine::Plan& plan) { m_document.resetPlan(plan); }

private:
    void show() { m_page.showPlan(m_document.plan(), m_document.figures()); }

    DataCalculatorPage& m_page;
    PlanDocument m_document{nullptr};
};

} // namespace
