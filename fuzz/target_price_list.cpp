// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright: The Velomar developers
//
// A price list through the reader: either an error and no prices, or prices
// within their ranges, each item and model once, that write back to the same
// list; merged into a plan, they give a bill of materials whose total is the
// sum of its priced lines.
#include "fuzz/FuzzTargets.h"

#include "engine/Figures.h"
#include "engine/Quote.h"

#include <cmath>

namespace velomar_fuzz {

namespace {

void checkPrices(const engine::PriceList& prices)
{
    for (const engine::PriceEntry& e : prices.entries) {
        expect(!e.model.isEmpty() && e.model.size() <= engine::kPriceModelMaxLength, "a price has a model");
        expect(e.unitPrice >= 0 && e.unitPrice <= engine::kMaxUnitPrice, "a price is in range");
        expect(std::fabs(e.unitPrice * 100.0 - std::round(e.unitPrice * 100.0)) < 1e-6,
               "a price has at most two decimals");
        if (e.item == engine::BomItem::Disk) {
            bool ok = false;
            const int size = e.model.toInt(&ok);
            expect(ok && size >= engine::kMinDiskTB && size <= engine::kMaxDiskTB, "a disk's price is for a size");
        }
        expect(prices.find(e.item, e.model) == &e, "an item and model are priced once");
    }
    expect(prices.entries.size() <= engine::kPriceListMaxRows, "the list is within its rows");
}

// A plan whose every line the list may price: a catalogue recorder, its
// disks and hot spares, switches and a line of the user's per channel.
void quote(const engine::PriceList& prices)
{
    engine::EquipmentCatalogue equipment;
    engine::RecorderModel nvr;
    nvr.model = prices.entries.isEmpty() ? QStringLiteral("NVR") : prices.entries.constFirst().model;
    nvr.channels = 16;
    nvr.incomingMbps = 160;
    nvr.bays = 4;
    nvr.maxDiskTB = 20;
    nvr.raid = {engine::RaidLevel::None, engine::RaidLevel::Raid1, engine::RaidLevel::Raid5};
    equipment.recorders = {nvr};
    engine::SwitchModel poe;
    poe.model = prices.entries.isEmpty() ? QStringLiteral("Switch") : prices.entries.constLast().model;
    poe.poePorts = 8;
    poe.poeBudgetW = 120;
    poe.poeClassMax = 4;
    poe.uplinkGbps = 1;
    equipment.switches = {poe};

    engine::Plan plan;
    for (int i = 0; i < 3; ++i) {
        engine::PlanGroup g;
        g.name = QStringLiteral("G%1").arg(i);
        g.count = 3 + 5 * i;
        g.bitrateKbps = 2048;
        g.usage = engine::Usage::Recording;
        plan.groups.append(g);
    }
    plan.storage.configured = true;
    plan.storage.recorderChoice = engine::RecorderChoice::Model;
    plan.storage.recorderModel = nvr.model;
    plan.storage.diskTB = 8;
    for (const engine::PriceEntry& e : prices.entries) {
        if (e.item == engine::BomItem::Disk) {
            plan.storage.diskTB = e.model.toInt();
            break;
        }
    }
    plan.storage.raid = engine::RaidLevel::Raid5;
    plan.storage.hotSpares = 1;
    plan.power.choice = engine::SwitchChoice::Model;
    plan.power.switchModel = poe.model;
    engine::QuoteLine licence;
    licence.description = QStringLiteral("Licence");
    licence.perChannel = true;
    plan.quote.lines = {licence};
    plan.quote.currency = QStringLiteral("EUR");
    // Merged over the plan's own, as velomar-calc's --prices does.
    plan.quote.prices.set({engine::BomItem::Other, QStringLiteral("Licence"), 12.5});
    plan.quote.prices.merge(prices);
    checkPrices(plan.quote.prices);

    const engine::PlanFigures f = engine::computeFigures(plan, equipment);
    const engine::BillOfMaterials& bom = f.bom;
    double sum = 0.0;
    int unpriced = 0;
    for (const engine::BomLine& line : bom.lines) {
        expect(std::isfinite(line.quantity) && line.quantity >= 0, "a quantity is a number");
        if (line.priced) {
            expect(std::isfinite(line.total) && line.total >= 0, "a line total is a number");
            sum += line.total;
        } else {
            ++unpriced;
        }
    }
    expect(unpriced == bom.unpriced, "the lines without a price are counted");
    expect(std::fabs(bom.total - std::round(sum * 100.0) / 100.0) <= 0.01 + sum * 1e-12, "the total is the lines'");
    expect(bom.currency == QLatin1String("EUR"), "the plan's currency");
    const QByteArray csv = engine::writeBomCsv(bom);
    expect(csv.startsWith("item,model,description,quantity,unit_price,total,currency\n"), "the BOM's CSV has a header");
}

} // namespace

void priceList(const QByteArray& input)
{
    const QString path = writeWorkFile(QStringLiteral("prices/Prices.csv"), input);
    const engine::PriceListReadResult read = engine::readPriceListFile(path);
    const engine::PriceListReadResult fromBytes = engine::readPriceList(input, path);
    expect(read.error.isError() == fromBytes.error.isError(), "a file reads as its bytes");
    if (read.error.isError()) {
        expect(read.prices.isEmpty(), "an error reads no prices");
        expect(read.error.file == path, "an error names the file");
        expect(!read.error.message.isEmpty(), "an error says what is wrong");
        return;
    }
    expect(read.prices == fromBytes.prices, "a file reads as its bytes");
    checkPrices(read.prices);
    const QByteArray written = engine::writePriceList(read.prices);
    const engine::PriceListReadResult back = engine::readPriceList(written, QStringLiteral("export.csv"));
    expect(!back.error.isError(), "a written list reads again");
    expect(back.prices == read.prices, "a written list reads back to the same prices");
    expect(engine::writePriceList(back.prices) == written, "a second write is the first");

    engine::PriceList merged = read.prices;
    merged.merge(read.prices);
    expect(merged == read.prices, "a list merged into itself stays as it is");
    quote(read.prices);
}

} // namespace velomar_fuzz
