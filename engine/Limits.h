// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <climits>

// Every range a value of a plan may take, in one place: the plan file and
// camera list readers refuse what lies outside them, velomar-calc's options
// and help text name them, and the form's fields and messages are made from
// them. Where the form asks for less than a file may hold (a group of at
// least one channel), both ranges are here, side by side.
namespace engine {

// ---- a channel group
// Files keep a group of no channels (a placeholder being planned); the form
// adds at least one.
constexpr int kMinGroupChannels = 0;
constexpr int kMinFormGroupChannels = 1;
constexpr int kMaxGroupChannels = 1024;
// A typed rate per channel in kbps. Files hold any whole number a table
// could give; the form's field takes what a camera streams.
constexpr double kMaxGroupBitrateKbps = double(INT_MAX);
constexpr int kMaxFormBitrateKbps = 204800;
// The longest group name a plan file or a camera list holds, in characters.
// Far beyond any name a person types, and short enough that no table or
// report grows out of bounds with it.
constexpr int kMaxGroupNameLength = 200;
// The longest encoding, resolution, frame rate or scene text a plan file
// holds: the names of table files and rows, far shorter.
constexpr int kMaxChoiceTextLength = 200;

// ---- recording
constexpr int kMinEventSharePercent = 1;
constexpr int kMaxEventSharePercent = 100;
constexpr int kMaxRecordingHours = 24;
constexpr int kMinRetentionDays = 1;
constexpr int kMaxRetentionDays = 3650;
constexpr int kMinSubstreamKbps = 1;
constexpr int kMaxSubstreamKbps = 204800;
// A group pinned to a recorder names it by its number, 1 to this.
constexpr int kMaxRecorderPin = 1000;

// ---- the calculator
constexpr int kMaxCalculatorDiskSize = 50000; // in the unit chosen, TB or GB
constexpr int kMaxArchivePeriods = 365;       // days, weeks or months

// ---- the storage system
constexpr int kMinDiskTB = 1;
constexpr int kMaxDiskTB = 100;
constexpr int kMinBays = 1;
constexpr int kMaxBays = 128;
constexpr int kMinRecorderMbps = 1;
constexpr int kMaxRecorderMbps = 100000;
// Kept free of a recorder's incoming bandwidth; at 100 % nothing would be
// left to record with.
constexpr int kMaxReservePercent = 90;

// ---- the network
constexpr int kMinClients = 1;
constexpr int kMaxClients = 1000;
constexpr int kMaxHeadroomPercent = 400;

// ---- power
// A measured draw per camera, in W; 0 is "not measured".
constexpr double kMinPoeWatts = 0.1;
constexpr double kMaxPoeWatts = 100.0;
// Kept free of a PoE budget; at 100 % nothing would be left to power.
constexpr int kMaxPoeHeadroomPercent = 90;

// ---- equipment lists
// Guards against a file that is no equipment list at all.
constexpr qint64 kEquipmentMaxBytes = 4 * 1024 * 1024;
constexpr int kEquipmentMaxRows = 10000;
constexpr int kEquipmentMaxNameLength = 100;
constexpr int kMaxRecorderChannels = 1024;
constexpr int kMaxPoePorts = 128;
constexpr int kMaxPoeBudgetW = 10000;
constexpr int kMaxPoeClass = 8;
constexpr int kMaxUplinkGbps = 1000;

// ---- the quote
// Guards against a file that is no price list at all.
constexpr qint64 kPriceListMaxBytes = 4 * 1024 * 1024;
constexpr int kPriceListMaxRows = 10000;
constexpr int kPriceModelMaxLength = 100;
// A unit price or a quantity beyond any quote.
constexpr double kMaxUnitPrice = 1e9;
constexpr double kMaxQuoteQuantity = 1e6;
constexpr int kMaxQuoteLines = 200;

// ---- variants
constexpr int kMaxVariants = 6;
constexpr int kMaxVariantNameLength = 60;

} // namespace engine
