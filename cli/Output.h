// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "engine/Comparison.h"
#include "engine/Figures.h"
#include "engine/Plan.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QPair>
#include <QString>
#include <QVector>

// The three ways velomar-calc prints a plan and its figures. Each returns
// the whole text, so nothing is printed before everything has succeeded.
namespace cli {

class Output
{
    Q_DECLARE_TR_FUNCTIONS(cli::Output)
public:
    // One JSON object: groups, totals, time, disk, storage system, network.
    // Keys and values stay in English whatever the language, for scripts.
    // `comparison` is the plan's column, then each variant's.
    static QByteArray json(const engine::Plan& plan, const engine::PlanFigures& figures,
                           const QVector<engine::ComparisonColumn>& comparison);
    // Aligned columns for a terminal, in the language of the messages.
    static QString table(const engine::Plan& plan, const engine::PlanFigures& figures,
                         const QVector<engine::ComparisonColumn>& comparison);
    // The camera-list columns plus each group's total_kbps, gb_per_day and
    // required_gb.
    static QByteArray csv(const engine::Plan& plan, const engine::PlanFigures& figures);

    // The texts the window shows and the JSON carries.
    static QString diskText(const engine::CalculatorInputs& inputs);          // "4TB"
    static QString requiredText(const engine::RequiredDisk& disk);            // "80 GB", "3 TB"
    static QString liveViewText(const engine::RateFigure& figure);            // "12.5 Mbps"
    // A figure as a JSON number: whole values without a decimal point.
    static QString number(double value);
    // `value` rounded to `decimals` places, then as number().
    static QString rounded(double value, int decimals);
    // Columns a text takes on a terminal: East Asian wide characters two,
    // combining marks none.
    static int displayWidth(const QString& text);

private:
    // The storage system's rows for a catalogue model and the reserve.
    static void appendRecorderModel(QVector<QPair<QString, QString>>& rows, const engine::StorageSystem& system,
                                    const engine::RecorderPlacement& placement);
    // Which recorder takes which groups, with what is over a limit.
    static QString recordersTable(const engine::Plan& plan, const engine::RecorderPlacement& placement);
    // The PoE settings and what the ports power, once switches are planned.
    static void appendPower(QVector<QPair<QString, QString>>& rows, const engine::PowerPlacement& power);
    // Which ports power which cameras, with what is over and what could not
    // be placed.
    static QString switchesTable(const engine::Plan& plan, const engine::PowerPlacement& power);
    // The bill of materials and its grand total.
    static QString bomTable(const engine::BillOfMaterials& bom);
    // The plan beside its variants, each value with its difference to the
    // plan's; empty without variants.
    static QString comparisonTable(const QVector<engine::ComparisonColumn>& comparison, const QString& currency);
};

} // namespace cli
