// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers the page tests share: finding a named child, reading a label and
// typing into a spin box as a user does.
#include <QLabel>
#include <QSpinBox>
#include <QWidget>
#include <QtTest>

namespace {

template <typename T>
T* child(QWidget& page, const char* name)
{
    T* w = page.findChild<T*>(QString::fromLatin1(name));
    Q_ASSERT(w);
    return w;
}

QString text(QWidget& page, const char* name)
{
    return child<QLabel>(page, name)->text();
}

// Types a value into a spin box and leaves it, as a user does.
void enter(QSpinBox* box, int value)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, QString::number(value));
    QTest::keyClick(box, Qt::Key_Tab);
}

} // namespace
