// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "engine/Plan.h"
#include "engine/Variants.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

// What velomar-calc was asked, read from its arguments. A flag left out is
// empty here: for a plan file the plan's own value stays, for a camera list
// the window's default applies.
namespace cli {

enum class Format { Table, Json, Csv };

struct DiskSize
{
    int size = 4;
    engine::DiskUnit unit = engine::DiskUnit::TB;
};

struct ArchivePeriod
{
    int count = 1;
    engine::Period unit = engine::Period::Week;
};

struct Options
{
    QString input;                       // "-" for standard input
    std::optional<engine::FrameStandard> standard;
    std::optional<DiskSize> disk;
    std::optional<ArchivePeriod> period;
    std::optional<int> hours;            // both the recording-time and the archive hours
    // The storage system; any of these marks it as set. `storageFlags` are
    // the flags given with their values, for messages ("--raid 5 --bays 2").
    std::optional<int> diskTB;
    std::optional<int> bays;
    std::optional<engine::RaidLevel> raid;
    std::optional<int> spares;
    std::optional<int> recorderMbps;
    // The recorder: "custom", "auto" or a model, and the share of its
    // incoming bandwidth kept free; both are storage-system settings.
    std::optional<QString> recorder;
    std::optional<int> reserve;
    QStringList storageFlags;
    // Equipment lists whose models are added for this run.
    QStringList equipmentFiles;
    // The network; either marks it as set.
    std::optional<int> clients;
    std::optional<int> headroom;
    // The PoE switches: "none", "auto" or a model, how a budget is counted
    // and the share of each budget kept free.
    std::optional<QString> switchChoice;
    std::optional<engine::PoeBudgetMode> poeMode;
    std::optional<int> poeHeadroom;
    // Price lists merged over the plan's own prices, in the order given,
    // and the quote's currency.
    QStringList priceFiles;
    std::optional<QString> currency;
    // Variants compared with the plan after its own, in the order given.
    QVector<engine::Variant> variants;
    Format format = Format::Table;
    QString savePath;
    QString languageCode = QStringLiteral("en");
    int language = 0;                    // the window's language number: 0, 1 or 8
};

enum class ParseStatus { Ok, Help, Version, UsageError };

struct ParseResult
{
    ParseStatus status = ParseStatus::Ok;
    Options options;
    QString error;                       // for UsageError, translated
};

class Arguments
{
    Q_DECLARE_TR_FUNCTIONS(cli::Arguments)
public:
    // The option descriptions are translated here: install the translator
    // first.
    Arguments();
    ParseResult parse(const QStringList& arguments);
    QString helpText() const;

    // Only the --lang value, looked for before the parse so that the help
    // and the parser's messages already come in that language; "en" when
    // it is absent or not one of the languages.
    static QString languageCode(const QStringList& arguments);
    // The window's language number for a --lang value, -1 for none.
    static int languageNumber(const QString& code);

    // "4TB", "500GB" or a bare number of TB, whole numbers 0..50000.
    static bool parseDiskSize(const QString& text, DiskSize& disk);
    // Digits only, within low..high.
    static bool parseBoundedInt(const QString& text, int low, int high, int& value);

private:
    QCommandLineParser m_parser;
    QCommandLineOption m_standard;
    QCommandLineOption m_disk;
    QCommandLineOption m_days;
    QCommandLineOption m_weeks;
    QCommandLineOption m_months;
    QCommandLineOption m_hours;
    QCommandLineOption m_diskSize;
    QCommandLineOption m_bays;
    QCommandLineOption m_raid;
    QCommandLineOption m_spares;
    QCommandLineOption m_recorderMbps;
    QCommandLineOption m_recorder;
    QCommandLineOption m_reserve;
    QCommandLineOption m_equipment;
    QCommandLineOption m_clients;
    QCommandLineOption m_headroom;
    QCommandLineOption m_switch;
    QCommandLineOption m_poe;
    QCommandLineOption m_poeHeadroom;
    QCommandLineOption m_prices;
    QCommandLineOption m_currency;
    QCommandLineOption m_variant;
    QCommandLineOption m_format;
    QCommandLineOption m_save;
    QCommandLineOption m_lang;
    QCommandLineOption m_help;
    QCommandLineOption m_version;
};

} // namespace cli
