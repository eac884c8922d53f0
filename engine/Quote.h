// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright: The Velomar developers
#pragma once
#include "engine/Limits.h"
#include "engine/Names.h"
#include "engine/ReadError.h"

#include <QByteArray>
#include <QString>
#include <QVector>

// What the plan costs: the user's price list, the prices a plan was quoted
// with, the lines the user adds, and the bill of materials worked out from
// the recorders, disks and switches the plan needs.
namespace engine {

struct Plan;
struct StorageSystemFigures;
struct RecorderPlacement;
struct PowerPlacement;

enum class BomItem { Recorder, Disk, Switch, Other };
inline constexpr EnumName<BomItem> kBomItemNames[] = {
    {"recorder", BomItem::Recorder}, {"disk", BomItem::Disk}, {"switch", BomItem::Switch}, {"other", BomItem::Other}};
// "recorder", "disk", "switch", "other".
QString bomItemName(BomItem item);
bool bomItemFromName(const QString& name, BomItem& item);


// One price: a recorder or switch by its model, a disk by its size in TB
// ("8"), anything else by its name.
struct PriceEntry {
    BomItem item = BomItem::Other;
    QString model;
    double unitPrice = 0.0; // 0..1e9, at most two decimals

    bool operator==(const PriceEntry& o) const
    {
        return item == o.item && model == o.model && unitPrice == o.unitPrice;
    }
    bool operator!=(const PriceEntry& o) const { return !(*this == o); }
};

// What PriceList::find() matches by: the item, and the model without regard
// to case. Readers keep these in a set, so a long list is checked for
// repeats in one pass rather than one search a row.
QString priceKey(BomItem item, const QString& model);

struct PriceList {
    QVector<PriceEntry> entries; // in the file's order, each item and model once

    bool isEmpty() const { return entries.isEmpty(); }
    // The price of an item by model, compared without regard to case;
    // nullptr when there is none.
    const PriceEntry* find(BomItem item, const QString& model) const;
    // Sets or adds the price.
    void set(const PriceEntry& entry);
    // Adds `other`'s prices; one for the same item and model replaces the
    // price already here, in its place.
    void merge(const PriceList& other);

    bool operator==(const PriceList& o) const { return entries == o.entries; }
    bool operator!=(const PriceList& o) const { return !(*this == o); }
};

struct PriceListReadResult {
    PriceList prices; // empty whenever `error` is set: never half a file
    ReadError error;
};
// CSV with the columns item, model, unit_price (a header row first). A
// negative or non-numeric price, an unknown item or a price listed twice is
// refused with its line. `fileName` only names the source in messages.
PriceListReadResult readPriceList(const QByteArray& bytes, const QString& fileName);
PriceListReadResult readPriceListFile(const QString& path);
QByteArray writePriceList(const PriceList& prices);
// Written atomically; false (and `error` set) when it could not be written,
// in which case an existing file is untouched.
bool savePriceListFile(const QString& path, const PriceList& prices, QString* error = nullptr);
// The user's price list, in the user's data folder; a missing file is an
// empty list.
QString userPriceListFile();
PriceListReadResult loadUserPriceList();

// A line the user adds: licences, cabling, labour, anything.
struct QuoteLine {
    QString description;
    double quantity = 1.0;  // 0..1e6, at most two decimals
    bool perChannel = false; // the quantity is per camera channel of the plan
    // The unit price; below 0 the price list's "other" price of the same
    // name is used, and without one the line has no price.
    double unitPrice = -1.0;

    bool operator==(const QuoteLine& o) const
    {
        return description == o.description && quantity == o.quantity && perChannel == o.perChannel
            && unitPrice == o.unitPrice;
    }
    bool operator!=(const QuoteLine& o) const { return !(*this == o); }
};

// What a plan is quoted with. It keeps its own prices, so the plan gives
// the same quote wherever it is opened.
struct Quote {
    QString currency; // ISO 4217 code; empty: the system's
    PriceList prices;
    QVector<QuoteLine> lines;

    bool isEmpty() const { return currency.isEmpty() && prices.isEmpty() && lines.isEmpty(); }
    bool operator==(const Quote& o) const { return currency == o.currency && prices == o.prices && lines == o.lines; }
    bool operator!=(const Quote& o) const { return !(*this == o); }
};

// Three letters A to Z.
bool validCurrency(const QString& code);
// The system locale's currency, or "EUR" where the locale names none.
QString systemCurrency();
// The plan's currency, or the system's when it has none.
QString quoteCurrency(const Quote& quote);

enum class BomRole { Equipment, DataDisk, HotSpare, UserLine };

struct BomLine {
    BomItem item = BomItem::Other;
    BomRole role = BomRole::Equipment;
    QString model;       // recorder or switch model, disk size in TB, or the user line's description
    double quantity = 0.0;
    bool priced = false;
    double unitPrice = 0.0;
    double total = 0.0;  // quantity × unit price, with a price
    int userLine = -1;   // the quote line's index for BomRole::UserLine
};

struct BillOfMaterials {
    QVector<BomLine> lines;
    QString currency;
    int unpriced = 0;   // lines without a price
    double total = 0.0; // of the priced lines

    bool anyPriced() const { return unpriced < lines.size(); }
    bool complete() const { return unpriced == 0; }
};

// The recorders (by model) and their disks (data disks and hot spares,
// by size) once the plan has a storage system, the switches once it
// plans them, then the user's lines. `channels` is the plan's camera
// channel count, for lines per channel.
BillOfMaterials billOfMaterials(const Plan& plan, const StorageSystemFigures& storage,
    const RecorderPlacement& recorders, const PowerPlacement& power, int channels);

// CSV: item,model,description,quantity,unit_price,total,currency; the
// totals row last. Empty cells where there is no price.
QByteArray writeBomCsv(const BillOfMaterials& bom);
bool saveBomCsv(const QString& path, const BillOfMaterials& bom, QString* error = nullptr);
// "Recorder NVR 16ch", "Disk 8 TB", "Hot spare 8 TB", the switch model, or
// the user's text; `translated` false gives English, for scripts.
QString bomLineDescription(const BomLine& line, bool translated = true);

} // namespace engine
