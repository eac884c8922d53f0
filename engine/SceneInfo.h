#pragma once
#include <QString>
#include <QStringList>

// One scene of Scene.csv: every line's resolution and encoding, in file
// order, duplicates kept.
struct SceneInfo
{
    QString strName;
    QStringList listResolution;
    QStringList listEncoding;
};
