// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright: The Velomar developers
#pragma once
#include <QString>
#include <QStringList>

// The models a choice offers: the catalogue's, and the plan's own model
// after them when the catalogue lacks it, so a plan is shown as it names
// its model and the figures say why it cannot be used.
inline QStringList modelChoices(QStringList catalogue, bool modelChosen, const QString& chosen)
{
    if (modelChosen && !chosen.isEmpty() && !catalogue.contains(chosen, Qt::CaseInsensitive))
        catalogue << chosen;
    return catalogue;
}
