// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the window tests do the way a user would: start the window as the
// program does, find a part of it, click, type. Header-only: each test is
// one executable.

#include "app/ConfigureManager.h"
#include "app/LanaguageManager.h"
#include "app/ToolsApplication.h"
#include "app/VelomarMainPage.h"
#include "planning/DeviceCardDelegate.h"
#include "planning/DeviceItemWidget.h"
#include "planning/DeviceListView.h"
#include "results/DeviceAddPage.h"
#include "toolkit/CGenericDS.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QtTest>

#include <memory>

namespace {

// The window as start-up builds it: constructed, connected, sized to the
// primary screen and shown.
inline std::unique_ptr<VelomarMainPage> buildLikeStartUp()
{
    auto page = std::make_unique<VelomarMainPage>();
    page->connectPages();
    apt::ToolsApplication::placeMainWindow(page.get(), QGuiApplication::primaryScreen()->availableGeometry());
    page->show();
    return page;
}

// A Setup.xml at `path` naming only the language (0 English, 1 Chinese,
// 8 Russian) made the program's configuration, with the language manager
// made anew from it, as a start of the program would.
inline bool useSetupLanguage(const QString& path, int language)
{
    KestraGUIToolkit::CGenericDS root("Setup");
    root.AddChild("Translator").AddChild("Value", QString::number(language));
    if (!root.SaveXML(path) || !apt::ConfigureManager::instance()->load(path))
        return false;
    apt::LanaguageManager::destroyInstance();
    return true;
}

template <typename T>
T* child(QObject* parent, const char* name)
{
    T* found = parent->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qWarning("no child %s", name);
    return found;
}

// Lets pending layouts settle first, so the button has the place and size a
// user would click on.
inline void click(QAbstractButton* button)
{
    QVERIFY(button);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QVERIFY2(button->isVisible() && !button->size().isEmpty(), qPrintable(button->objectName()));
    QTest::mouseClick(button, Qt::LeftButton);
}

inline void typeInto(QLineEdit* field, const QString& text)
{
    QVERIFY(field);
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

// The cards the device list shows.
inline int cardCount(const DeviceAddPage* list)
{
    return list->listView()->model()->rowCount();
}

// Clicks the trash icon of the card at `row`, scrolled into view first.
inline void clickCardTrash(DeviceAddPage* list, int row)
{
    DeviceListView* view = list->listView();
    const QModelIndex index = view->model()->index(row, 0);
    QVERIFY(index.isValid());
    view->scrollTo(index);
    QCoreApplication::processEvents();
    const QRect trash = view->cardDelegate()->deleteButtonRect(index, view->visualRect(index));
    QVERIFY(view->viewport()->rect().contains(trash));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, trash.center());
}

}   // namespace
