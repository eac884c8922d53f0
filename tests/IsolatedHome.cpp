// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Linked into every test: the user's data and config folders of a test are
// its own, made before main() and removed at its end. The program keeps the
// user's files there in either layout, and a test must neither see the real
// ones nor leave its own behind, nor meet another test's running beside it.
// A test that wants other folders sets them itself, after this ran; the
// programs a test starts inherit them.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {
struct IsolatedHome
{
    QTemporaryDir folder{QDir::tempPath() + QStringLiteral("/velomar-test-home-XXXXXX")};

    IsolatedHome()
    {
        if (!folder.isValid()) {
            std::fprintf(stderr, "no folder for the test's home: %s\n", qPrintable(folder.errorString()));
            std::abort();
        }
        qputenv("XDG_DATA_HOME", QFile::encodeName(folder.filePath(QStringLiteral("data"))));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.filePath(QStringLiteral("config"))));
    }
};

const IsolatedHome isolatedHome;
} // namespace
