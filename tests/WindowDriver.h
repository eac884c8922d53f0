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
#include "document/PlanDocument.h"
#include "engine/Catalogue.h"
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

// The window with the catalogue and the plan start-up makes for it, which
// outlive it as they do in the program. Used as a pointer to the window.
class StartedWindow
{
public:
    // None yet; build() makes one.
    StartedWindow() = default;
    static StartedWindow build()
    {
        StartedWindow started;
        started.m_catalogue = std::make_unique<engine::Catalogue>();
        started.m_document = std::make_unique<PlanDocument>(started.m_catalogue.get());
        started.m_window = std::make_unique<VelomarMainPage>(started.m_catalogue.get(), started.m_document.get());
        return started;
    }
    StartedWindow(StartedWindow&&) = default;
    StartedWindow& operator=(StartedWindow&& other) noexcept
    {
        reset();
        m_catalogue = std::move(other.m_catalogue);
        m_document = std::move(other.m_document);
        m_window = std::move(other.m_window);
        return *this;
    }
    ~StartedWindow() { reset(); }

    VelomarMainPage* get() const { return m_window.get(); }
    VelomarMainPage* operator->() const { return m_window.get(); }
    VelomarMainPage& operator*() const { return *m_window; }
    explicit operator bool() const { return m_window != nullptr; }
    // The window first, then what it pointed into, as the program ends.
    void reset()
    {
        m_window.reset();
        m_document.reset();
        m_catalogue.reset();
    }

private:
    std::unique_ptr<engine::Catalogue> m_catalogue;
    std::unique_ptr<PlanDocument> m_document;
    std::unique_ptr<VelomarMainPage> m_window;
};

// The window as start-up builds it: given the catalogue and the plan,
// connected, sized to the primary screen and shown.
inline StartedWindow buildLikeStartUp()
{
    StartedWindow page = StartedWindow::build();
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
