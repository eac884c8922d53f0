// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for velomar-calc: a QCoreApplication program that reads the
// same camera list, splits it into lines and fields and prints how many
// groups and channels it holds. What velomar-calc costs beyond this is its
// catalogue, the checks and recommendations, the figures and the output.

#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2)
        return 2;
    QFile file(arguments.at(1));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const QString text = QString::fromUtf8(file.readAll());
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    qint64 groups = 0;
    qint64 channels = 0;
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList fields = lines.at(i).split(QLatin1Char(','));
        if (fields.size() > 1) {
            ++groups;
            channels += fields.at(1).toLongLong();
        }
    }
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly))
        return 1;
    QTextStream(&out) << groups << " groups, " << channels << " channels\n";
    return 0;
}
