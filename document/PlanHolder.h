// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

class PlanDocument;
class QWidget;
namespace engine {
class Catalogue;
}

// The plan a widget shows: the one it was given, or, for a widget made on
// its own (a test, a page shown alone), a document and shipped data of its
// own. Widgets point into both, so both must outlive the widget's children.
class PlanHolder
{
public:
    PlanHolder(const PlanHolder&) = delete;
    PlanHolder& operator=(const PlanHolder&) = delete;

protected:
    explicit PlanHolder(PlanDocument* document);
    ~PlanHolder();

    PlanDocument* m_document = nullptr;

private:
    std::unique_ptr<engine::Catalogue> m_ownCatalogue;
    std::unique_ptr<PlanDocument> m_ownDocument;
};

// A widget class over a plan: the holder is its first base, so it is made
// before the widget and destroyed after it, after QWidget has deleted the
// children that point into it. No Q_OBJECT here: moc takes a class's first
// base for its QObject one, and the class deriving from this, which has the
// macro, has this as its first base.
template <class Widget>
class WithPlan : protected PlanHolder, public Widget
{
protected:
    WithPlan(PlanDocument* document, QWidget* parent)
        : PlanHolder(document)
        , Widget(parent)
    {
    }
};
