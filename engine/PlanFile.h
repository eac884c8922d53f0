// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "engine/Plan.h"
#include "engine/ReadError.h"

#include <QByteArray>
#include <QString>

// Plan files (".velomar", JSON; see docs/plan-format.md).
namespace engine {

// The format version this program writes; files of a higher version are
// refused, older ones are read. Version 2 added the groups' recording
// settings, the storage system and the network; a version-1 file reads with
// their defaults. Version 3 added the recorder model, the bandwidth reserve
// and the groups' recorder pins; an older file reads with the custom
// recorder, no reserve and no pin, so its figures stay as they were.
// Version 4 added the groups' PoE class and draw, the switches and the
// quote (currency, prices, the user's lines) and the variants the plan is
// compared with; an older file reads with no switches, no quote and no
// variant.
constexpr int kPlanFormatVersion = 4;

// The limits the reader enforces; the window can produce every value within
// them, and nothing outside them is a plan.
constexpr qint64 kPlanFileMaxBytes = 64 * 1024 * 1024;
constexpr int kPlanMaxGroups = 100000;

struct PlanReadResult
{
    Plan plan;          // a default plan whenever `error` is set: never half a plan
    ReadError error;    // `line` is set for a fault in the text (syntax, encoding)
    int column = 0;     // 1-based, in characters, with error.line; 0 otherwise
    QString field;      // the value at fault, e.g. "groups[3].count"; empty otherwise
};

// `fileName` only names the source in messages.
PlanReadResult readPlan(const QByteArray& bytes, const QString& fileName);
PlanReadResult readPlanFile(const QString& path);

QByteArray writePlan(const Plan& plan);
// Written atomically; false (and `error` set) when it could not be written,
// in which case an existing file is untouched.
bool savePlanFile(const QString& path, const Plan& plan, QString* error = nullptr);

} // namespace engine
