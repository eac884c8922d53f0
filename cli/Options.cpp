// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/Options.h"

#include "engine/About.h"
#include "engine/Choices.h"
#include "engine/Equipment.h"
#include "engine/Power.h"
#include "engine/Quote.h"

#include "toolkit/KestraGUIToolkit.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace cli {

namespace {

// Maps a --lang code to the window's language number; codes are compared exactly, so callers
// lowercase them first.
struct Language
{
    const char* code;
    int number;
};
// The window's language numbers (Setup.xml's Translator).
constexpr Language kLanguages[] = {{"en", 0}, {"zh", 1}, {"ru", 8}};

// Every option here has a single name, so the last one is that name; for example m_poeHeadroom
// gives "--poe-headroom". The result is used in error messages and in the storage flags.
QString optionName(const QCommandLineOption& option)
{
    return QStringLiteral("--") + option.names().constLast();
}

} // namespace

// Each option's description is filled from the engine's limits, and its default comes from a
// default-built StorageSystem or NetworkInputs, so the help text reports the same bounds and
// defaults the engine uses.
Arguments::Arguments()
    //~ kind part
    : m_standard(QStringLiteral("standard"), tr("Frame standard of the frame rates: pal (default) or ntsc."),
                 QStringLiteral("pal|ntsc"))
    //~ kind part
    , m_disk(QStringLiteral("disk"), tr("Disk size for the recording time: 4TB (default), 500GB or a number of TB."),
             QStringLiteral("SIZE"))
    //~ kind part
    , m_days(QStringLiteral("days"), tr("Archive period in days (0-%1).").arg(engine::kMaxArchivePeriods), QStringLiteral("N"))
    //~ kind part
    , m_weeks(QStringLiteral("weeks"), tr("Archive period in weeks (0-%1; default 1 week).").arg(engine::kMaxArchivePeriods), QStringLiteral("N"))
    //~ kind part
    , m_months(QStringLiteral("months"), tr("Archive period in months of 30 days (0-%1).").arg(engine::kMaxArchivePeriods), QStringLiteral("N"))
    //~ kind part
    , m_hours(QStringLiteral("hours"), tr("Recording hours a day (0-%1, default %1), for both figures.").arg(engine::kMaxRecordingHours),
              QStringLiteral("H"))
    //~ kind part
    , m_diskSize(QStringLiteral("disk-size"),
                 tr("Storage system: the size of one disk in TB as sold (%1-%2, default %3).")
                     .arg(engine::kMinDiskTB)
                     .arg(engine::kMaxDiskTB)
                     .arg(engine::StorageSystem().diskTB), QStringLiteral("TB"))
    //~ kind part
    , m_bays(QStringLiteral("bays"), tr("Storage system: disk bays per recorder (%1-%2, default %3).")
                 .arg(engine::kMinBays)
                 .arg(engine::kMaxBays)
                 .arg(engine::StorageSystem().bays),
             QStringLiteral("N"))
    //~ kind part
    , m_raid(QStringLiteral("raid"), tr("Storage system: RAID level none, 1, 5 (default), 6 or 10."),
             QStringLiteral("none|1|5|6|10"))
    //~ kind part
    , m_spares(QStringLiteral("spares"), tr("Storage system: hot spares per recorder (0-%1, default %2).")
                   .arg(engine::kMaxBays)
                   .arg(engine::StorageSystem().hotSpares),
               QStringLiteral("N"))
    //~ kind part
    , m_recorderMbps(QStringLiteral("recorder-mbps"),
                     tr("Storage system: a recorder's maximum incoming bandwidth in Mbps (%1-%2, default %3).")
                         .arg(engine::kMinRecorderMbps)
                         .arg(engine::kMaxRecorderMbps)
                         .arg(engine::StorageSystem().recorderMbps),
                     QStringLiteral("M"))
    //~ kind part
    , m_recorder(QStringLiteral("recorder"),
                 tr("Storage system: the recorder, a model of the equipment catalogue, auto (the model that needs "
                    "the fewest recorders) or custom (default: the bays and bandwidth above, no channel limit)."),
                 QStringLiteral("MODEL|auto|custom"))
    //~ kind part
    , m_reserve(QStringLiteral("reserve"),
                tr("Storage system: percent of a recorder's incoming bandwidth kept free (0-%1, default %2).")
                    .arg(engine::kMaxReservePercent)
                    .arg(engine::StorageSystem().reservePercent),
                QStringLiteral("P"))
    //~ kind part
    , m_equipment(QStringLiteral("equipment"),
                  tr("An equipment list (CSV) whose models are added to the catalogue for this run."),
                  QStringLiteral("FILE.csv"))
    //~ kind part
    , m_clients(QStringLiteral("clients"), tr("Network: clients watching live view at once (%1-%2, default %3).")
                    .arg(engine::kMinClients)
                    .arg(engine::kMaxClients)
                    .arg(engine::NetworkInputs().clients),
                QStringLiteral("N"))
    //~ kind part
    , m_headroom(QStringLiteral("headroom"), tr("Network: headroom kept on the uplink in percent (0-%1, default %2).")
                     .arg(engine::kMaxHeadroomPercent)
                     .arg(engine::NetworkInputs().headroomPercent),
                 QStringLiteral("P"))
    //~ kind part
    , m_switch(QStringLiteral("switch"),
               tr("Power: the PoE switch for the IP cameras, a model of the equipment catalogue, auto (the model "
                  "that needs the fewest switches) or none (default: no switches)."),
               QStringLiteral("MODEL|auto|none"))
    //~ kind part
    , m_poe(QStringLiteral("poe"),
            tr("Power: count a PoE budget by what each port reserves for its class (class, default) or by the "
               "cameras' measured draw (measured)."),
            QStringLiteral("class|measured"))
    //~ kind part
    , m_poeHeadroom(QStringLiteral("poe-headroom"),
                    tr("Power: percent of each PoE budget kept free (0-%1, default %2).")
                        .arg(engine::kMaxPoeHeadroomPercent)
                        .arg(engine::kDefaultPoeHeadroomPercent), QStringLiteral("P"))
    //~ kind part
    , m_prices(QStringLiteral("prices"),
               tr("A price list (CSV: item,model,unit_price) whose prices replace or add to the plan's own for the "
                  "bill of materials; given more than once, a later list wins."),
               QStringLiteral("FILE.csv"))
    //~ kind part
    , m_currency(QStringLiteral("currency"),
                 tr("The currency of the prices, an ISO 4217 code such as EUR (default: the plan's, else the "
                    "system's)."),
                 QStringLiteral("CODE"))
    //~ kind part
    , m_variant(QStringLiteral("variant"),
                tr("A variant compared with the plan: a name, then the changes as key=value separated by commas, "
                   "the group changes limited to some groups by groups=1;3 (numbers or names). Keys: encoding, "
                   "resolution, fps, complexity, recording, event_share, hours, retention_days, substream_kbps, "
                   "disk_tb, raid, spares, bays, recorder, clients, headroom. Given more than once, each is a "
                   "variant; with the plan's own at most %1.")
                    .arg(engine::kMaxVariants),
                QStringLiteral("NAME:KEY=VALUE,..."))
    //~ kind part
    , m_format(QStringLiteral("format"), tr("Output: table (default), json or csv."), QStringLiteral("table|json|csv"))
    //~ kind part
    , m_save(QStringLiteral("save"), tr("Also save the plan to this file once everything succeeded."),
             QStringLiteral("PLAN.velomar"))
    //~ kind part
    , m_lang(QStringLiteral("lang"), tr("Language of the messages and of the encodings offered: en, zh or ru."),
             QStringLiteral("en|zh|ru"))
    , m_help(m_parser.addHelpOption())
    , m_version(m_parser.addVersionOption())
{
    //~ kind part
    m_parser.setApplicationDescription(
        tr("Recommends the bitrates of a camera list or plan and computes its bandwidth, how long a disk holds "
           "the recordings, the disk an archive period needs, the recorders and disks of a storage system, "
           "the network link, the PoE switches that power the cameras and the bill of materials."));
    // In this mode "-abc" means the short options -a, -b and -c, so every long option here must be
    // given with two dashes; "-days" is not read as --days.
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    // Help and version were already added in the initialiser list; these are the value options.
    for (const QCommandLineOption* option :
         {&m_standard, &m_disk, &m_days, &m_weeks, &m_months, &m_hours, &m_diskSize, &m_bays, &m_raid, &m_spares,
         &m_recorderMbps, &m_recorder, &m_reserve, &m_equipment, &m_clients, &m_headroom, &m_switch, &m_poe,
         &m_poeHeadroom, &m_prices, &m_currency, &m_variant, &m_format, &m_save, &m_lang})
        m_parser.addOption(*option);
    //~ kind part
    m_parser.addPositionalArgument(QStringLiteral("INPUT"),
                                   tr("A plan file (.velomar), a camera list (.csv), or - for a camera list on "
                                      "standard input."));
}

QString Arguments::helpText() const
{
    // The manual of the language asked for, else the English one, where the
    // program's data is (the build tree, or share/velomar when installed).
    const QString folder = KestraGUIToolkit::GetTargetPath();
    // languageNumber() returns -1 for an unknown or empty code, and qMax maps that to 0 (English);
    // for example an unset --lang or --lang=de both select the English manual.
    const int language = qMax(0, languageNumber(m_parser.value(m_lang).toLower()));
    QString manual = folder + engine::About::manualFileName(language);
    // The fallback order is the requested manual, then the English one, and finally the folder
    // itself if neither file exists.
    if (!QFileInfo(manual).isFile() && QFileInfo(folder + engine::About::manualFileName(0)).isFile())
        manual = folder + engine::About::manualFileName(0);
    if (!QFileInfo(manual).isFile())
        manual = folder;
    //: The last line of velomar-calc --help: where the user manual (a PDF) is.
    //~ kind help
    return m_parser.helpText() + QLatin1Char('\n') + tr("User manual: %1").arg(QDir::toNativeSeparators(QDir::cleanPath(manual)))
        + QLatin1Char('\n');
}

ParseResult Arguments::parse(const QStringList& arguments)
{
    ParseResult result;
    // Each error return goes through this lambda, which sets the status and message and returns a
    // copy of the result as it stands, partly filled options included.
    auto usageError = [&result](const QString& message) {
        result.status = ParseStatus::UsageError;
        result.error = message;
        return result;
    };

    // Unknown options and options missing their value fail here, before --version or --help is
    // looked at.
    if (!m_parser.parse(arguments))
        return usageError(m_parser.errorText());
    // As QCommandLineParser::process() does: a parse error first, then
    // --version, then --help, whatever else was given.
    if (m_parser.isSet(m_version)) {
        result.status = ParseStatus::Version;
        return result;
    }
    // --help-all has no member object, so it is checked by its name.
    if (m_parser.isSet(m_help) || m_parser.isSet(QStringLiteral("help-all"))) {
        result.status = ParseStatus::Help;
        return result;
    }

    Options& o = result.options;
    const QStringList inputs = m_parser.positionalArguments();
    // Exactly one positional argument is accepted; "-" counts as one and stands for standard
    // input.
    if (inputs.isEmpty())
        return usageError(tr("No input file given."));
    if (inputs.size() > 1)
        return usageError(tr("Only one input file, not %1: %2").arg(inputs.size()).arg(inputs.join(QLatin1Char(' '))));
    o.input = inputs.constFirst();

    // Where an option is given twice its last value counts, as with any
    // QCommandLineParser program.
    auto badValue = [&](const QCommandLineOption& option, const QString& expected) {
        // Quotes the option's value that counts, the last one given, as typed.
        return usageError(tr("%1: '%2' is not %3").arg(optionName(option), m_parser.value(option), expected));
    };

    if (m_parser.isSet(m_standard)) {
        engine::FrameStandard standard = engine::FrameStandard::Pal;
        // Lowercased first, so "NTSC" is accepted; when --standard is not given, o.standard is
        // left as it is.
        if (engine::valueOf(engine::kFrameStandardNames, m_parser.value(m_standard).toLower(), standard))
            o.standard = standard;
        else
            //~ kind part
            return badValue(m_standard, tr("pal or ntsc"));
    }

    if (m_parser.isSet(m_disk)) {
        DiskSize disk;
        if (!parseDiskSize(m_parser.value(m_disk), disk))
            //~ kind part
            return badValue(m_disk, tr("a whole number of TB or GB from 0 to %1, such as 4TB or 500GB").arg(engine::kMaxCalculatorDiskSize));
        o.disk = disk;
    }

    // Parallel arrays: index i pairs an option with its unit, so --weeks goes with Period::Week.
    const QCommandLineOption* periodOptions[] = {&m_days, &m_weeks, &m_months};
    const engine::Period periodUnits[] = {engine::Period::Day, engine::Period::Week, engine::Period::Month};
    QStringList periodsGiven;
    // Each given period is checked before the conflict test, so "--days x --weeks 2" reports the
    // bad value of --days, not the conflict.
    for (int i = 0; i < 3; ++i) {
        if (!m_parser.isSet(*periodOptions[i]))
            continue;
        periodsGiven << optionName(*periodOptions[i]);
        ArchivePeriod period;
        period.unit = periodUnits[i];
        if (!parseBoundedInt(m_parser.value(*periodOptions[i]), 0, engine::kMaxArchivePeriods, period.count))
            //~ kind part
            return badValue(*periodOptions[i], tr("a whole number from 0 to %1").arg(engine::kMaxArchivePeriods));
        o.period = period;
    }
    // For example "--days 3 --months 1" gives "Only one of --days, --weeks and --months, not
    // --days and --months".
    if (periodsGiven.size() > 1)
        return usageError(tr("Only one of --days, --weeks and --months, not %1").arg(periodsGiven.join(/*~ kind part */ tr(" and "))));

    if (m_parser.isSet(m_hours)) {
        int hours = 0;
        if (!parseBoundedInt(m_parser.value(m_hours), 0, engine::kMaxRecordingHours, hours))
            //~ kind part
            return badValue(m_hours, tr("a whole number of hours from 0 to %1").arg(engine::kMaxRecordingHours));
        o.hours = hours;
    }

    // Each value on its own here; whether they make a storage system that
    // can work is judged with the plan's own settings, once it is read.
    struct Bounded
    {
        const QCommandLineOption* option;
        int low;
        int high;
        std::optional<int>* out;
        bool storage;
    };
    const Bounded bounded[] = {
        {&m_diskSize, engine::kMinDiskTB, engine::kMaxDiskTB, &o.diskTB, true},
        {&m_bays, engine::kMinBays, engine::kMaxBays, &o.bays, true},
        {&m_spares, 0, engine::kMaxBays, &o.spares, true},
        {&m_recorderMbps, engine::kMinRecorderMbps, engine::kMaxRecorderMbps, &o.recorderMbps, true},
        {&m_reserve, 0, engine::kMaxReservePercent, &o.reserve, true},
        {&m_clients, engine::kMinClients, engine::kMaxClients, &o.clients, false},
        {&m_headroom, 0, engine::kMaxHeadroomPercent, &o.headroom, false},
        {&m_poeHeadroom, 0, engine::kMaxPoeHeadroomPercent, &o.poeHeadroom, false},
    };
    // Only options that were given are checked and written, so the others keep their unset
    // optionals; for example --spares accepts 0 up to kMaxBays, and a value outside that range is
    // reported with its bounds.
    for (const Bounded& b : bounded) {
        if (!m_parser.isSet(*b.option))
            continue;
        int value = 0;
        if (!parseBoundedInt(m_parser.value(*b.option), b.low, b.high, value))
            //~ kind part
            return badValue(*b.option, tr("a whole number from %1 to %2").arg(b.low).arg(b.high));
        *b.out = value;
    }
    if (m_parser.isSet(m_raid)) {
        engine::RaidLevel level = engine::RaidLevel::None;
        // The raw value is passed on without lowercasing, so which spellings count is up to
        // raidFromName().
        if (!engine::raidFromName(m_parser.value(m_raid), level))
            //~ kind part
            return badValue(m_raid, tr("none, 1, 5, 6 or 10"));
        o.raid = level;
    }
    if (m_parser.isSet(m_recorder)) {
        const QString value = m_parser.value(m_recorder).trimmed();
        // Only emptiness and length are checked here; whether the name is a catalogue model, auto
        // or custom is not decided in this function.
        if (value.isEmpty() || value.size() > engine::kEquipmentMaxNameLength)
            //~ kind part
            return badValue(m_recorder, tr("a recorder model, auto or custom"));
        o.recorder = value;
    }
    if (m_parser.isSet(m_switch)) {
        const QString value = m_parser.value(m_switch).trimmed();
        // Same rule as --recorder: trimmed, not empty and no longer than an equipment name.
        if (value.isEmpty() || value.size() > engine::kEquipmentMaxNameLength)
            //~ kind part
            return badValue(m_switch, tr("a switch model, auto or none"));
        o.switchChoice = value;
    }
    if (m_parser.isSet(m_poe)) {
        engine::PoeBudgetMode mode = engine::PoeBudgetMode::Class;
        if (!engine::poeBudgetModeFromName(m_parser.value(m_poe), mode))
            //~ kind part
            return badValue(m_poe, tr("class or measured"));
        o.poeMode = mode;
    }
    if (m_parser.isSet(m_currency)) {
        // Letters A to Z in either case; toUpper() on other scripts could
        // make three letters out of fewer ("ß" gives "SS").
        const QString code = QString::fromLatin1(m_parser.value(m_currency).trimmed().toLatin1().toUpper());
        if (!engine::validCurrency(code))
            //~ kind part
            return badValue(m_currency, tr("a currency code of three letters, such as EUR"));
        o.currency = code;
    }
    // The files are kept in the order given; an empty value such as "--prices=" is a usage error.
    for (const QString& file : m_parser.values(m_prices)) {
        if (file.isEmpty())
            return usageError(tr("%1 needs a file name").arg(optionName(m_prices)));
        o.priceFiles << file;
    }
    // Same rule for equipment lists: every occurrence is kept, and none may be empty.
    for (const QString& file : m_parser.values(m_equipment)) {
        if (file.isEmpty())
            return usageError(tr("%1 needs a file name").arg(optionName(m_equipment)));
        o.equipmentFiles << file;
    }
    for (const QString& text : m_parser.values(m_variant)) {
        // A parse error is reported with the option name in front, as "--variant: " followed by
        // the parser's message.
        engine::VariantParse variant = engine::parseVariant(text);
        if (!variant.error.isEmpty())
            return usageError(QStringLiteral("%1: %2").arg(optionName(m_variant), variant.error));
        // In any case, as --recorder takes them; the plan keeps the
        // spelling its readers know.
        for (engine::VariantChange& c : variant.variant.changes) {
            if (c.key != engine::VariantKey::Recorder)
                continue;
            engine::RecorderChoice choice;
            // Only a value that typedChoice() recognises is rewritten to its canonical spelling; a
            // model name is left as typed.
            if (engine::typedChoice(engine::kRecorderChoiceNames, c.value, choice))
                c.value = engine::nameOf(engine::kRecorderChoiceNames, choice);
        }
        // Each new name is compared with every earlier one before it is appended, so the first
        // duplicate stops parsing.
        for (const engine::Variant& earlier : std::as_const(o.variants)) {
            if (engine::sameVariantName(earlier.name, variant.variant.name))
                return usageError(tr("%1: two variants are named \"%2\"").arg(optionName(m_variant), earlier.name));
        }
        o.variants << variant.variant;
        // The count is checked after each append, but the message reports how many --variant
        // values were given in total.
        if (o.variants.size() > engine::kMaxVariants)
            return usageError(tr("%1: at most %2 variants, not %3")
                                  .arg(optionName(m_variant))
                                  .arg(engine::kMaxVariants)
                                  .arg(m_parser.values(m_variant).size()));
    }
    // In the order they were typed, each once with the value that counts.
    for (const QString& name : m_parser.optionNames()) {
        for (const QCommandLineOption* option :
             {&m_diskSize, &m_bays, &m_raid, &m_spares, &m_recorderMbps, &m_recorder, &m_reserve}) {
            const QString flag = optionName(*option) + QLatin1Char(' ') + m_parser.value(*option);
            if (option->names().contains(name) && !o.storageFlags.contains(flag))
                o.storageFlags << flag;
        }
    }

    if (m_parser.isSet(m_format)) {
        // Lowercased, so "JSON" and "Csv" are accepted.
        const QString value = m_parser.value(m_format).toLower();
        if (value == QLatin1String("table"))
            o.format = Format::Table;
        else if (value == QLatin1String("json"))
            o.format = Format::Json;
        else if (value == QLatin1String("csv"))
            o.format = Format::Csv;
        else
            //~ kind part
            return badValue(m_format, tr("table, json or csv"));
    }

    if (m_parser.isSet(m_save)) {
        o.savePath = m_parser.value(m_save);
        if (o.savePath.isEmpty())
            return usageError(tr("%1 needs a file name").arg(optionName(m_save)));
        // "-" is rejected because the plan is written to a file and cannot go to standard output.
        if (o.savePath == QLatin1String("-"))
            return usageError(tr("%1 writes a file, not standard output").arg(optionName(m_save)));
    }

    // Unlike languageCode(), an unknown code here is a usage error rather than a fall back to
    // English.
    if (m_parser.isSet(m_lang)) {
        const QString code = m_parser.value(m_lang).toLower();
        const int number = languageNumber(code);
        if (number < 0)
            //~ kind part
            return badValue(m_lang, tr("en, zh or ru"));
        o.languageCode = code;
        o.language = number;
    }
    return result;
}

// Reads --lang straight from the raw arguments without the parser, skipping the program name and
// stopping at "--". The last --lang wins, and a missing or unknown code gives "en". Because it
// needs no parser, the language can be known before an Arguments object is built.
QString Arguments::languageCode(const QStringList& arguments)
{
    QString code;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--"))
            break;
        // A trailing "--lang" with no value after it is ignored; "--lang=" gives an empty code,
        // which falls back to "en".
        if (argument == QLatin1String("--lang") && i + 1 < arguments.size())
            code = arguments.at(++i);
        else if (argument.startsWith(QLatin1String("--lang=")))
            code = argument.mid(7);
    }
    code = code.toLower();
    return languageNumber(code) < 0 ? QStringLiteral("en") : code;
}

int Arguments::languageNumber(const QString& code)
{
    for (const Language& language : kLanguages) {
        if (code == QLatin1String(language.code))
            return language.number;
    }
    return -1;
}

// Accepts 1 to 9 digits, optional spaces and an optional TB or GB in any case, with no unit
// meaning TB. For example "500 gb" gives 500 GB and "4" gives 4 TB, while "4.5TB" is rejected. The
// upper limit applies to the number whatever the unit.
bool Arguments::parseDiskSize(const QString& text, DiskSize& disk)
{
    static const QRegularExpression pattern(QStringLiteral("^([0-9]{1,9})\\s*(TB|GB)?$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return false;
    const int size = match.captured(1).toInt();
    if (size > engine::kMaxCalculatorDiskSize)
        return false;
    disk.size = size;
    disk.unit = match.captured(2).compare(QLatin1String("GB"), Qt::CaseInsensitive) == 0 ? engine::DiskUnit::GB
                                                                                          : engine::DiskUnit::TB;
    return true;
}

bool Arguments::parseBoundedInt(const QString& text, int low, int high, int& value)
{
    // At most nine digits keeps toInt() below 2^31, so it cannot overflow. There is no sign or
    // trimming, so "-1" and " 5" are rejected, while "007" gives 7.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    if (!digits.match(text).hasMatch())
        return false;
    const int number = text.toInt();
    if (number < low || number > high)
        return false;
    // value is written only on success, so a caller's variable is left unchanged by a rejected
    // text.
    value = number;
    return true;
}

} // namespace cli
