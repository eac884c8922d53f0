// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QtPlugin>
#include <QStringList>

namespace Kestrasuite {

// What a skin plug-in offers the program. Loading the library is what makes
// the skin's images and style sheets available under resource paths; the
// interface only names the skins the library carries.
//
// Qt 6 has no public QFactoryInterface, so keys() is declared here. Keep the
// order of the virtual functions: it is the binary contract with skins built
// separately from the program.
class ISkinPlugin
{
public:
    virtual ~ISkinPlugin() = default;

    // The skin names this library offers, matched exactly against the
    // configured skin name.
    virtual QStringList keys() const = 0;

    // Reserved for skins that need set-up; the program does not call it.
    virtual bool initialize(void* argument) = 0;
};

} // namespace Kestrasuite

#define Kestrasuite_ISkinPlugin_iid "com.ISkinPlugin/1.1"
Q_DECLARE_INTERFACE(Kestrasuite::ISkinPlugin, "com.ISkinPlugin/1.1")
