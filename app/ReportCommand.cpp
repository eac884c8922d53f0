// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ReportCommand.h"

#include "app/ConfigureManager.h"
#include "app/LanaguageManager.h"
#include "app/ToolsApplication.h"
#include "engine/About.h"
#include "engine/Catalogue.h"
#include "engine/Comparison.h"
#include "engine/Equipment.h"
#include "engine/PlanFile.h"
#include "engine/Figures.h"
#include "report/Report.h"
#include "toolkit/KestraGUIToolkit.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <cstring>

namespace apt {

// Scans the raw argv before any application object exists, so the caller can choose this command
// over the window. argv[0] is skipped, and either option counts wherever it stands: "Velomar
// a.plan --version" returns true.
bool ReportCommand::requested(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (argv[i] && (std::strcmp(argv[i], kOption) == 0 || std::strcmp(argv[i], kVersionOption) == 0))
            return true;
    }
    return false;
}

int ReportCommand::exportReport(const QStringList& arguments, QString* message)
{
    // Stores the text only when the caller gave somewhere to put it, and always yields 1, so each
    // failure below is a single return.
    auto fail = [message](const QString& text) {
        if (message)
            *message = text;
        return 1;
    };
    const QString program = QStringLiteral("Velomar");
    // Needs exactly the program, the option and two paths, with the option first. "Velomar
    // --export-report a.plan" has three entries and gets the usage text, although requested()
    // accepted it.
    if (arguments.size() != 4 || arguments.at(1) != QLatin1String(kOption))
        return fail(tr("Usage: %1 --export-report PLAN OUT.pdf").arg(program));
    const QString planFile = arguments.at(2);
    const QString out = arguments.at(3);

    const engine::PlanReadResult read = engine::readPlanFile(planFile);
    // A plan that cannot be read stops before the branding or the catalogue is touched, so no file
    // is written.
    if (read.error.isError())
        return fail(program + QStringLiteral(": ") + read.error.toString());
    if (read.plan.groups.isEmpty())
        return fail(program + QStringLiteral(": ")
                    + tr("%1: the plan has no channel groups, so there is nothing to report")
                          .arg(QDir::toNativeSeparators(planFile)));

    Report::Details details;
    details.plan = read.plan.details;
    // The installer's branding, as the window's Export takes it. Settings
    // that cannot be read leave it out, and say so; the report is still
    // written.
    const BrandingSettings::ReadResult branding = BrandingSettings::load();
    details.branding = branding.branding;
    if (!branding.error.isEmpty())
        std::fprintf(stderr, "%s\n",
                     (program + QStringLiteral(": ")
                      + tr("the company branding is not complete in this report: %1").arg(branding.error))
                         .toLocal8Bit()
                         .constData());
    // Only plans with variants get a comparison. Without variants, details.comparison keeps its
    // default and no catalogue is constructed.
    if (!read.plan.variants.isEmpty()) {
        // The variants' rates are recommended again from the bitrate tables.
        const engine::Catalogue catalogue;
        if (!catalogue.isLoaded())
            return fail(program + QStringLiteral(": ")
                        + tr("no bitrate tables in %1: the data files belong beside the program")
                              .arg(QDir::toNativeSeparators(KestraGUIToolkit::GetTargetPath())));
        // The catalogue of models is read only where some column needs it.
        bool models = read.plan.power.planned()
            || read.plan.storage.recorderChoice != engine::RecorderChoice::Custom;
        // A variant that changes the recorder needs the model catalogue even when the plan has no
        // power plan and a custom recorder.
        for (const engine::Variant& v : read.plan.variants) {
            for (const engine::VariantChange& c : v.changes)
                models = models || c.key == engine::VariantKey::Recorder;
        }
        // Stays default-constructed unless some column needs models, so installedEquipment() is
        // read only then.
        engine::EquipmentCatalogue equipment;
        // As the window and the plan's own figures take them.
        if (models)
            equipment = engine::installedEquipment().equipment;
        details.comparison = engine::compareVariants(read.plan, {}, equipment, catalogue);
    }
    QString why;
    // On failure, writeReport fills why, which is joined with the output path in native
    // separators.
    if (!Report::writeReport(read.plan, engine::computeFigures(read.plan), details, out, &why))
        return fail(program + QStringLiteral(": ")
                    + tr("could not write %1: %2").arg(QDir::toNativeSeparators(out), why));
    return 0;
}

int ReportCommand::run(int& argc, char** argv)
{
    // Nothing is shown, so no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Constructed only after QT_QPA_PLATFORM is settled, because the platform is chosen here. It
    // must also exist before the font, the locale and the translated texts below are used.
    QGuiApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Velomar"));

    // The language, its font and locale, as the window's start-up sets them.
    (void)ConfigureManager::instance()->load(KestraGUIToolkit::DataFileForReading(QStringLiteral("Setup.xml")));
    // Read after Setup.xml is loaded, so the configured language decides the font and the locale.
    const LanaguageManager* languages = LanaguageManager::instance();
    app.setFont(ToolsApplication::defaultFont(ToolsApplication::fontFamilyForLanguage(languages->getLanguage())));
    KestraGUIToolkit::InitGuiLocale(languages->getLocale());

    // Checked only after the language is set, so the version text comes out translated. When both
    // options are given, --version wins and no report is written.
    if (app.arguments().contains(QLatin1String(kVersionOption))) {
        const QByteArray text = engine::About::versionText(app.applicationName()).toUtf8();
        // Returns 0 only when every byte reached standard output and the flush succeeded; a short
        // write or a failed flush gives 1.
        return std::fwrite(text.constData(), 1, size_t(text.size()), stdout) == size_t(text.size())
                && std::fflush(stdout) == 0
            ? 0
            : 1;
    }

    QString message;
    const int code = exportReport(app.arguments(), &message);
    // Nothing is printed on success; a failure prints the single message exportReport left.
    if (code != 0)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    return code;
}

} // namespace apt
