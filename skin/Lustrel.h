// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "ISkinPlugin.h"

#include <QObject>

namespace Lustrel {

// The Lustrel skin. The library's compiled-in resources register themselves
// when it is loaded; this object only tells the program which skin it is.
class Lustrel : public QObject, public Kestrasuite::ISkinPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.ISkinPlugin/1.1" FILE "Lustrel.json")
    Q_INTERFACES(Kestrasuite::ISkinPlugin)

public:
    explicit Lustrel(QObject* parent = nullptr);

    QStringList keys() const override;
    bool initialize(void* argument) override;
};

} // namespace Lustrel
