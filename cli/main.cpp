// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// velomar-calc: the calculator's figures for a camera list or a plan file,
// on the command line, computed by the same engine as the window.

#include "cli/Options.h"
#include "cli/Output.h"
#include "engine/About.h"
#include "engine/CameraList.h"
#include "engine/Choices.h"
#include "engine/Comparison.h"
#include "engine/Catalogue.h"
#include "engine/Equipment.h"
#include "engine/FileRead.h"
#include "engine/Figures.h"
#include "engine/PlanFile.h"
#include "engine/Quote.h"
#include "engine/Rules.h"
#include "toolkit/KestraGUIToolkit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QTranslator>

#include <cstdio>
#include <memory>

namespace cli {

class Calc
{
    Q_DECLARE_TR_FUNCTIONS(cli::Calc)
public:
    explicit Calc(const Options& options)
        : m_options(options)
    {
    }
    int run();

private:
    bool readInput();
    bool readStream(QFile& in, const QString& name, qint64 maxBytes, QByteArray& bytes);
    bool readPlan(const QByteArray* bytes, const QString& name);
    bool readCameraList(const QByteArray* bytes, const QString& name);
    const engine::Catalogue* catalogue();
    bool fail(const QString& message);
    void applyFlags();
    bool write(FILE* stream, const QByteArray& bytes);
    bool loadEquipment();
    bool checkRecorderModel();
    bool checkSwitchModel();
    bool loadPrices();
    int usageError(const QString& message);
    bool checkVariants();
    bool needsEquipment() const;
    QString equipmentFilesText() const;

    const Options& m_options;
    engine::Plan m_plan;
    bool m_fromPlan = false;
    QStringList m_warnings;
    std::unique_ptr<engine::Catalogue> m_catalogue;
    engine::EquipmentCatalogue m_equipment;
    QStringList m_equipmentSources;
    engine::PriceList m_prices;
    // The --variant flags', a recorder model in the catalogue's spelling.
    QVector<engine::Variant> m_variants;
};

namespace {

// Names standard input in messages.
const QString kStandardInput = QStringLiteral("<stdin>");

// The name this program goes by in its own messages.
QString programPrefix()
{
    return QStringLiteral("velomar-calc: ");
}

bool startsLikeJson(const QByteArray& bytes)
{
    int i = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (i < bytes.size() && (bytes.at(i) == ' ' || bytes.at(i) == '\t' || bytes.at(i) == '\r' || bytes.at(i) == '\n'))
        ++i;
    return i < bytes.size() && bytes.at(i) == '{';
}

} // namespace

bool Calc::fail(const QString& message)
{
    write(stderr, (message + QLatin1Char('\n')).toUtf8());
    return false;
}

bool Calc::write(FILE* stream, const QByteArray& bytes)
{
    QFile file;
    if (!file.open(stream, QIODevice::WriteOnly))
        return false;
    QTextStream out(&file);
    out.setEncoding(QStringConverter::Utf8);
    out << QString::fromUtf8(bytes);
    out.flush();
    return out.status() == QTextStream::Ok && file.error() == QFileDevice::NoError;
}

const engine::Catalogue* Calc::catalogue()
{
    if (!m_catalogue) {
        m_catalogue = std::make_unique<engine::Catalogue>();
        // Said at once: what the file would have listed is missing from
        // everything that follows, the refusals included.
        for (const engine::ReadError& problem : m_catalogue->problems())
            write(stderr, (programPrefix() + tr("warning: %1").arg(problem.toString()) + QLatin1Char('\n')).toUtf8());
    }
    if (!m_catalogue->isLoaded()) {
        fail(programPrefix()
             + tr("no bitrate tables in %1: the data files belong beside the program")
                   .arg(QDir::toNativeSeparators(KestraGUIToolkit::GetTargetPath())));
        return nullptr;
    }
    return m_catalogue.get();
}

bool Calc::readCameraList(const QByteArray* bytes, const QString& name)
{
    const engine::Catalogue* data = catalogue();
    if (!data)
        return false;
    const engine::FrameStandard standard = m_options.standard.value_or(engine::FrameStandard::Pal);
    const engine::CameraListResult list =
        bytes ? engine::readCameraList(*bytes, name, *data, standard, m_options.language)
              : engine::readCameraListFile(name, *data, standard, m_options.language);
    if (list.error.isError())
        return fail(list.error.toString());
    m_plan = engine::Plan();
    m_plan.standard = standard;
    m_plan.groups = list.groups;
    m_warnings = list.warnings;
    return true;
}

bool Calc::readStream(QFile& in, const QString& name, qint64 maxBytes, QByteArray& bytes)
{
    // One byte past the reader's limit is enough for it to refuse a stream
    // that is no list or plan, without holding all of it.
    QString reason;
    if (!engine::readAtMost(in, maxBytes, bytes, &reason))
        return fail(name + QStringLiteral(": ") + reason);
    return true;
}

bool Calc::readPlan(const QByteArray* bytes, const QString& name)
{
    m_fromPlan = true;
    const engine::PlanReadResult plan = bytes ? engine::readPlan(*bytes, name) : engine::readPlanFile(name);
    if (plan.error.isError())
        return fail(plan.error.toString());
    m_plan = plan.plan;
    return true;
}

bool Calc::readInput()
{
    const QString& input = m_options.input;
    QByteArray bytes;
    if (input == QLatin1String("-")) {
        QFile in;
        if (!in.open(stdin, QIODevice::ReadOnly))
            return fail(kStandardInput + QStringLiteral(": ") + tr("cannot be read"));
        return readStream(in, kStandardInput, engine::kCameraListMaxBytes, bytes)
               && readCameraList(&bytes, kStandardInput);
    }

    const QFileInfo info(input);
    if (info.isDir())
        return fail(input + QStringLiteral(": ") + tr("is a folder, not a plan or a camera list"));
    const QString suffix = info.suffix().toLower();
    if (!info.exists() || info.isFile()) {
        // Files go to the readers by name, for their own checks; one with
        // neither suffix is a plan when it holds a JSON object.
        if (suffix == QLatin1String("velomar"))
            return readPlan(nullptr, input);
        if (suffix == QLatin1String("csv") || !info.exists())
            return readCameraList(nullptr, input);
        QFile file(input);
        if (!file.open(QIODevice::ReadOnly))
            return fail(input + QStringLiteral(": ") + file.errorString());
        return startsLikeJson(file.read(4096)) ? readPlan(nullptr, input) : readCameraList(nullptr, input);
    }

    // A pipe, as the shell's <(...) gives, is read here once: the readers
    // take only regular files by name.
    QFile stream(input);
    if (!stream.open(QIODevice::ReadOnly))
        return fail(input + QStringLiteral(": ") + stream.errorString());
    if (!readStream(stream, input, qMax(engine::kCameraListMaxBytes, engine::kPlanFileMaxBytes), bytes))
        return false;
    if (suffix == QLatin1String("velomar") || (suffix != QLatin1String("csv") && startsLikeJson(bytes.left(4096))))
        return readPlan(&bytes, input);
    return readCameraList(&bytes, input);
}

bool Calc::loadEquipment()
{
    const engine::EquipmentLoad load = engine::loadEquipment();
    if (load.error.isError())
        return fail(load.error.toString());
    m_equipment = load.equipment;
    m_equipmentSources << engine::shippedEquipmentFile();
    if (QFileInfo::exists(engine::userEquipmentFile()))
        m_equipmentSources << engine::userEquipmentFile();
    for (const QString& file : m_options.equipmentFiles) {
        const engine::EquipmentReadResult read = engine::readEquipmentFile(file);
        if (read.error.isError())
            return fail(read.error.toString());
        m_equipment.merge(read.equipment);
        m_equipmentSources << file;
    }
    return true;
}

// A model typed on the command line that no catalogue has is a mistake in
// what was typed; one a plan names is shown with its reason, as the window
// shows it.
bool Calc::checkRecorderModel()
{
    const engine::StorageSystem& s = m_plan.storage;
    if (!m_options.recorder || s.recorderChoice != engine::RecorderChoice::Model || m_equipment.recorder(s.recorderModel))
        return true;
    return fail(programPrefix()
                + tr("--recorder %1: no such recorder model in %2").arg(s.recorderModel, equipmentFilesText()));
}

// As for the recorder: a switch model typed that no catalogue has is a
// mistake in what was typed, one a plan names is the plan's problem.
bool Calc::checkSwitchModel()
{
    const engine::PowerSystem& p = m_plan.power;
    if (!m_options.switchChoice || p.choice != engine::SwitchChoice::Model || m_equipment.switchModel(p.switchModel))
        return true;
    return fail(programPrefix()
                + tr("--switch %1: no such switch model in %2").arg(p.switchModel, equipmentFilesText()));
}

QString Calc::equipmentFilesText() const
{
    QStringList files;
    for (const QString& file : std::as_const(m_equipmentSources))
        files << QDir::toNativeSeparators(file);
    return files.join(/*~ kind part */ tr(" or "));
}

// Read before anything is worked out or saved: a refused list leaves no
// figures and no plan behind.
bool Calc::loadPrices()
{
    for (const QString& file : m_options.priceFiles) {
        const engine::PriceListReadResult read = engine::readPriceListFile(file);
        if (read.error.isError())
            return fail(read.error.toString());
        m_prices.merge(read.prices);
    }
    return true;
}

// As the parser's usage errors: the message, then where to look.
int Calc::usageError(const QString& message)
{
    fail(programPrefix() + message + QLatin1Char('\n')
         + tr("Try 'velomar-calc --help' for more information."));
    return 2;
}

bool Calc::needsEquipment() const
{
    if (m_plan.storage.recorderChoice != engine::RecorderChoice::Custom || m_plan.power.planned()
        || !m_options.equipmentFiles.isEmpty())
        return true;
    // A variant may choose a recorder the plan does not.
    for (const engine::Variant& v : m_plan.variants + m_variants) {
        for (const engine::VariantChange& c : v.changes) {
            engine::RecorderChoice choice = engine::RecorderChoice::Model;
            if (c.key == engine::VariantKey::Recorder
                && !(engine::valueOf(engine::kRecorderChoiceNames, c.value, choice)
                     && choice == engine::RecorderChoice::Custom))
                return true;
        }
    }
    return false;
}

// As for --recorder: a model typed in a --variant that no catalogue has is
// a mistake in what was typed; one a plan's variant names is shown on that
// variant with its reason.
bool Calc::checkVariants()
{
    for (engine::Variant& v : m_variants) {
        for (engine::VariantChange& c : v.changes) {
            engine::RecorderChoice choice;
            if (c.key != engine::VariantKey::Recorder
                || engine::valueOf(engine::kRecorderChoiceNames, c.value, choice))
                continue;
            const engine::RecorderModel* model = m_equipment.recorder(c.value);
            if (!model)
                return fail(programPrefix()
                            + tr("--variant %1: no such recorder model in %2").arg(v.name, equipmentFilesText()));
            c.value = model->model;
        }
    }
    return true;
}

void Calc::applyFlags()
{
    engine::CalculatorInputs& in = m_plan.calculator;
    if (m_options.disk) {
        in.diskSize = m_options.disk->size;
        in.diskUnit = m_options.disk->unit;
    }
    if (m_options.period) {
        in.archivePeriods = m_options.period->count;
        in.archiveUnit = m_options.period->unit;
    }
    if (m_options.hours) {
        in.timeHoursPerDay = *m_options.hours;
        in.archiveHoursPerDay = *m_options.hours;
    }

    engine::StorageSystem& storage = m_plan.storage;
    if (!m_options.storageFlags.isEmpty())
        storage.configured = true;
    storage.diskTB = m_options.diskTB.value_or(storage.diskTB);
    storage.bays = m_options.bays.value_or(storage.bays);
    storage.raid = m_options.raid.value_or(storage.raid);
    storage.hotSpares = m_options.spares.value_or(storage.hotSpares);
    storage.recorderMbps = m_options.recorderMbps.value_or(storage.recorderMbps);
    if (m_options.recorder) {
        const QString& recorder = *m_options.recorder;
        storage.recorderModel.clear();
        if (!engine::typedChoice(engine::kRecorderChoiceNames, recorder, storage.recorderChoice)) {
            storage.recorderChoice = engine::RecorderChoice::Model;
            storage.recorderModel = recorder;
        }
    }
    storage.reservePercent = m_options.reserve.value_or(storage.reservePercent);

    engine::NetworkInputs& network = m_plan.network;
    if (m_options.clients || m_options.headroom)
        network.configured = true;
    network.clients = m_options.clients.value_or(network.clients);
    network.headroomPercent = m_options.headroom.value_or(network.headroomPercent);

    engine::PowerSystem& power = m_plan.power;
    if (m_options.switchChoice) {
        const QString& choice = *m_options.switchChoice;
        power.switchModel.clear();
        if (!engine::typedChoice(engine::kSwitchChoiceNames, choice, power.choice)) {
            power.choice = engine::SwitchChoice::Model;
            power.switchModel = choice;
        }
    }
    power.mode = m_options.poeMode.value_or(power.mode);
    power.headroomPercent = m_options.poeHeadroom.value_or(power.headroomPercent);

    // The plan keeps the prices it is quoted with, so a saved plan gives
    // the same quote without the lists.
    engine::Quote& quote = m_plan.quote;
    quote.prices.merge(m_prices);
    quote.currency = m_options.currency.value_or(quote.currency);
}

int Calc::run()
{
    if (!readInput() || !loadPrices())
        return 1;
    applyFlags();
    // Each list is within its limit, but merged they could make a plan no
    // reader takes back.
    if (m_plan.quote.prices.entries.size() > engine::kPriceListMaxRows) {
        fail(programPrefix()
             + tr("--prices %1: with the plan's own these come to %2 prices; a plan keeps at most %3")
                   .arg(m_options.priceFiles.join(QLatin1String(", ")))
                   .arg(m_plan.quote.prices.entries.size())
                   .arg(engine::kPriceListMaxRows));
        return 1;
    }

    // A plan planned under the other standard moves over as the window's
    // PAL/NTSC switch moves it.
    if (m_fromPlan && m_options.standard && *m_options.standard != m_plan.standard) {
        const engine::Catalogue* data = catalogue();
        if (!data)
            return 1;
        for (engine::PlanGroup& g : m_plan.groups)
            engine::retargetGroup(data->table(), *m_options.standard, g.type, g.encoding, g.resolution, g.complexity,
                                  g.frameRate, g.bitrateKbps);
        m_plan.standard = *m_options.standard;
    }

    // A plan keeps at most so many variants, and the comparison shows no
    // more than a plan keeps.
    m_variants = m_options.variants;
    if (m_plan.variants.size() + m_variants.size() > engine::kMaxVariants)
        return usageError(tr("--variant: the plan has %n variant(s) of its own; with these %1 there would be %2, "
                             "at most %3 are compared",
                             nullptr, int(m_plan.variants.size()))
                              .arg(m_variants.size())
                              .arg(m_plan.variants.size() + m_variants.size())
                              .arg(engine::kMaxVariants));
    for (const engine::Variant& extra : std::as_const(m_variants)) {
        for (const engine::Variant& own : std::as_const(m_plan.variants)) {
            if (engine::sameVariantName(own.name, extra.name))
                return usageError(tr("--variant: the plan already has a variant named \"%1\"").arg(own.name));
        }
    }
    // An encoding or resolution no table has at all is a slip in what was
    // typed; one only some groups cannot take is shown on the variant.
    if (!m_variants.isEmpty()) {
        const engine::Catalogue* data = catalogue();
        if (!data)
            return 1;
        for (const engine::Variant& v : std::as_const(m_variants)) {
            const QString problem = engine::variantTableProblem(v, *data);
            if (!problem.isEmpty())
                return usageError(tr("--variant %1: %2").arg(v.name, problem));
        }
    }

    // The equipment catalogue is read only when a model is asked for.
    if (needsEquipment()) {
        if (!loadEquipment() || !checkRecorderModel() || !checkSwitchModel() || !checkVariants())
            return 1;
        // The catalogue's spelling of the model, as the plan keeps it.
        if (m_options.recorder && m_plan.storage.recorderChoice == engine::RecorderChoice::Model)
            m_plan.storage.recorderModel = m_equipment.recorder(m_plan.storage.recorderModel)->model;
        if (m_options.switchChoice && m_plan.power.choice == engine::SwitchChoice::Model)
            m_plan.power.switchModel = m_equipment.switchModel(m_plan.power.switchModel)->model;
    }
    // The plan's figures are its column of the comparison; the bitrate
    // tables are read only when a variant needs them.
    QVector<engine::ComparisonColumn> comparison;
    if (!m_plan.variants.isEmpty() || !m_variants.isEmpty()) {
        const engine::Catalogue* data = catalogue();
        if (!data)
            return 1;
        comparison = engine::compareVariants(m_plan, m_variants, m_equipment, *data);
    } else {
        comparison.append(engine::planColumn(m_plan, engine::computeFigures(m_plan, m_equipment)));
    }
    const engine::PlanFigures& figures = comparison.constFirst().figures;
    // A storage system the flags make impossible is a mistake in what was
    // typed; one a plan holds as saved is shown with its reason, as the
    // window shows it.
    if (!m_options.storageFlags.isEmpty() && !figures.storage.valid) {
        fail(programPrefix() + m_options.storageFlags.join(QLatin1Char(' ')) + QStringLiteral(": ")
             + figures.storage.problem);
        return 1;
    }
    QByteArray output;
    switch (m_options.format) {
    case Format::Json:
        output = Output::json(m_plan, figures, comparison);
        break;
    case Format::Csv:
        output = Output::csv(m_plan, figures);
        break;
    case Format::Table:
        output = Output::table(m_plan, figures, comparison).toUtf8();
        break;
    }

    if (!m_options.savePath.isEmpty()) {
        // The flags' variants are kept with the plan's own.
        m_plan.variants += m_variants;
        QString error;
        if (!engine::savePlanFile(m_options.savePath, m_plan, &error)) {
            // The engine's message names the file and why.
            fail(programPrefix() + error);
            return 1;
        }
    }

    for (const QString& warning : qAsConst(m_warnings))
        write(stderr, (programPrefix() + tr("warning: %1").arg(warning) + QLatin1Char('\n')).toUtf8());
    if (!write(stdout, output)) {
        fail(programPrefix() + tr("the output could not be written"));
        return 1;
    }
    return 0;
}

} // namespace cli

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velomar-calc"));
    QCoreApplication::setApplicationVersion(engine::About::version());

    const QStringList arguments = QCoreApplication::arguments();
    // A missing catalogue leaves the English source texts.
    QTranslator translator;
    if (translator.load(QStringLiteral("velomar_") + cli::Arguments::languageCode(arguments),
                        KestraGUIToolkit::GetTargetPath() + QStringLiteral("translations/")))
        QCoreApplication::installTranslator(&translator);

    cli::Arguments parser;
    const cli::ParseResult parsed = parser.parse(arguments);
    QFile out;
    switch (parsed.status) {
    case cli::ParseStatus::Help:
    case cli::ParseStatus::Version: {
        if (!out.open(stdout, QIODevice::WriteOnly))
            return 1;
        QTextStream stream(&out);
        stream.setEncoding(QStringConverter::Utf8);
        if (parsed.status == cli::ParseStatus::Help)
            stream << parser.helpText();
        else
            stream << engine::About::versionText(QCoreApplication::applicationName());
        stream.flush();
        return stream.status() == QTextStream::Ok ? 0 : 1;
    }
    case cli::ParseStatus::UsageError: {
        if (out.open(stderr, QIODevice::WriteOnly)) {
            QTextStream stream(&out);
            stream.setEncoding(QStringConverter::Utf8);
            stream << "velomar-calc: " << parsed.error << '\n'
                   << QCoreApplication::translate("cli::Calc", "Try 'velomar-calc --help' for more information.")
                   << '\n';
        }
        return 2;
    }
    case cli::ParseStatus::Ok:
        break;
    }
    return cli::Calc(parsed.options).run();
}
