// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "engine/Limits.h"
#include "engine/Names.h"
#include "engine/ReadError.h"
#include "engine/Recording.h"

#include <QByteArray>
#include <QString>
#include <QVector>

// The equipment catalogue: recorders, PoE switches and disk sizes, shipped
// as data/Equipment.csv and extended by the user's own models (see
// docs/data-files.md). One CSV format serves the shipped file, the user's
// file and what the user imports and exports.
namespace engine {


enum class EquipmentKind { Recorder, Switch, Disk };
inline constexpr EnumName<EquipmentKind> kEquipmentKindNames[] = {
    {"recorder", EquipmentKind::Recorder}, {"switch", EquipmentKind::Switch}, {"disk", EquipmentKind::Disk}};

struct RecorderModel {
    QString model;
    int channels = 0;        // 1..1024
    int incomingMbps = 0;    // 1..100000, before any reserve
    int bays = 0;            // 1..128
    int maxDiskTB = 0;       // the largest disk a bay takes, 1..100
    QVector<RaidLevel> raid; // the levels offered, at least one
    int poePorts = 0;        // built-in PoE ports, 0..128
    double poeBudgetW = 0.0; // their budget, 0..10000

    bool offers(RaidLevel level) const { return raid.contains(level); }
    bool operator==(const RecorderModel& other) const;
    bool operator!=(const RecorderModel& other) const { return !(*this == other); }
};

struct SwitchModel {
    QString model;
    int poePorts = 0;        // 1..128
    double poeBudgetW = 0.0; // 0..10000
    int poeClassMax = 0;     // the highest PoE class a port gives, 0..8
    double uplinkGbps = 0.0; // more than 0, up to 1000

    bool operator==(const SwitchModel& other) const;
    bool operator!=(const SwitchModel& other) const { return !(*this == other); }
};

struct DiskModel {
    QString model;  // may be empty
    int sizeTB = 0; // 1..100, decimal TB as sold

    bool operator==(const DiskModel& other) const { return model == other.model && sizeTB == other.sizeTB; }
    bool operator!=(const DiskModel& other) const { return !(*this == other); }
};

struct EquipmentCatalogue {
    QVector<RecorderModel> recorders; // in the file's order
    QVector<SwitchModel> switches;
    QVector<DiskModel> disks;

    bool isEmpty() const { return recorders.isEmpty() && switches.isEmpty() && disks.isEmpty(); }
    // A model by name, compared without regard to case; nullptr when none.
    const RecorderModel* recorder(const QString& model) const;
    const SwitchModel* switchModel(const QString& model) const;
    // The disk sizes offered, smallest first, each once.
    QVector<int> diskSizesTB() const;
    // Adds `other`'s models; one of the same kind and name (a disk: the
    // same size) replaces the model already here, in its place.
    void merge(const EquipmentCatalogue& other);

    bool operator==(const EquipmentCatalogue& other) const;
    bool operator!=(const EquipmentCatalogue& other) const { return !(*this == other); }
};

struct EquipmentReadResult {
    EquipmentCatalogue equipment; // empty whenever `error` is set: never half a file
    ReadError error;
};

// `fileName` only names the source in messages.
EquipmentReadResult readEquipment(const QByteArray& bytes, const QString& fileName);
EquipmentReadResult readEquipmentFile(const QString& path);
// The columns back (header kind,model,channels,...), so a file round-trips:
// UTF-8, comma separated, LF; recorders, then switches, then disks.
QByteArray writeEquipment(const EquipmentCatalogue& equipment);
// Written atomically; false (and `error` set) when it could not be written,
// in which case an existing file is untouched.
bool saveEquipmentFile(const QString& path, const EquipmentCatalogue& equipment, QString* error = nullptr);

// The shipped catalogue as it is to be read (the user's copy of
// Equipment.csv wins, as for every data file) and the file of the user's own
// models in the user's data folder.
QString shippedEquipmentFile();
QString userEquipmentFile();

struct EquipmentLoad {
    EquipmentCatalogue equipment;  // the shipped models with the user's merged in
    EquipmentCatalogue userModels; // the user's own models alone
    // The first fault: a shipped file that cannot be read leaves only the
    // user's models, a user file that cannot be read only the shipped ones.
    ReadError error;
};
EquipmentLoad loadEquipment();

// The catalogue the program works with, read once on first use and shared;
// reloadInstalledEquipment() reads the files again (after an import).
EquipmentLoad installedEquipment();
void reloadInstalledEquipment();

struct EquipmentImportResult {
    int imported = 0; // models in the imported file
    ReadError error;  // the imported file's fault, or why the user's file could not be written
};
// Reads `source` and merges its models into the user's file (a model of the
// same kind and name is replaced); nothing changes when either fails.
// Reloads installedEquipment() on success.
EquipmentImportResult importEquipment(const QString& source);
// Writes the user's own models to `path`; false and `error` when it failed.
bool exportEquipment(const QString& path, QString* error = nullptr);

// "recorder", "switch", "disk".
QString equipmentKindName(EquipmentKind kind);

} // namespace engine
