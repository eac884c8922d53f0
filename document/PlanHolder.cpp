// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/PlanHolder.h"

#include "document/PlanDocument.h"
#include "engine/Catalogue.h"

PlanHolder::PlanHolder(PlanDocument* document)
    : m_document(document)
{
    if (!m_document) {
        // The data files are read once, here, for everything the widget shows.
        m_ownCatalogue = std::make_unique<engine::Catalogue>();
        m_ownDocument = std::make_unique<PlanDocument>(m_ownCatalogue.get());
        m_document = m_ownDocument.get();
    }
}

PlanHolder::~PlanHolder() = default;
