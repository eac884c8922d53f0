// Scene import through UpdateDialog: the open-file dialog is answered with
// the input, which becomes Scene.csv and has its pictures copied.
#include "fuzz/FuzzTargets.h"

#include "catalogue/UpdateDialog.h"
#include "zodiz/DialogRunner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMetaObject>

namespace velomar_fuzz {

void sceneImport(const QByteArray& input)
{
    // One dialog serves every input: building the form is the expensive part
    // and plays no role in the import.
    static UpdateDialog* dialog = new UpdateDialog;

    const QString app = useAppFolder(QStringLiteral("scene_import/app"));
    const QString source = writeWorkFile(QStringLiteral("scene_import/source/import.csv"), input);
    zodiz::DialogRunner::setFileHandler(
        [source](zodiz::DialogRunner::FileMode, const QString&, const QString&, const QString&) { return source; });
    QMetaObject::invokeMethod(dialog, "onImportScene", Qt::DirectConnection);
    zodiz::DialogRunner::clearHandlers();

    expect(dialog->statusText() == QCoreApplication::translate("UpdateDialog", "Import Success, Restart Software to Work."),
           "a readable file imports");
    QFile imported(app + QStringLiteral("/Scene.csv"));
    expect(imported.open(QIODevice::ReadOnly) && imported.readAll() == input, "the imported Scene.csv is the file as chosen");
    // Pictures named by the input would pile up over millions of runs.
    QDir(app + QStringLiteral("/ScenePicture")).removeRecursively();
}

} // namespace velomar_fuzz
