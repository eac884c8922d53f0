// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A price list through the reader: either an error naming the file and no
// prices, or prices within their ranges, each item and model once, that
// write back to the same list; and a bill of materials priced by them
// totals its priced lines.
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
        expect(std::fabs(e.unitPrice * 100 - std::round(e.unitPrice * 100)) < 1e-6, "a price is in cents");
        expect(prices.find(e.item, e.model) == &e, "an item and model are priced once");
    }
}

// A plan with recorders, disks and a line of the user's priced by the list.
void bill(const engine::PriceList& prices)
{
    engine::Plan plan;
    engine::PlanGroup g;
    g.name = QStringLiteral("G");
    g.count = 12;
    g.bitrateKbps = 8192;
    g.usage = engine::Usage::Recording;
    plan.groups.append(g);
    plan.storage.configured = true;
    plan.storage.raid = engine::RaidLevel::None;
    plan.storage.diskTB = 8;
    plan.storage.hotSpares = 1;
    plan.quote.prices = prices;
    for (const engine::PriceEntry& e : prices.entries) {
        if (e.item == engine::BomItem::Other && plan.quote.lines.size() < 3)
            plan.quote.lines.append({e.model, 2, true, -1});
    }
    const engine::PlanFigures f = engine::computeFigures(plan, engine::EquipmentCatalogue());
    double total = 0;
    int unpriced = 0;
    for (const engine::BomLine& l : f.bom.lines) {
        if (l.priced)
            total += l.total;
        else
            ++unpriced;
    }
    expect(unpriced == f.bom.unpriced, "the unpriced lines are counted");
    expect(std::fabs(total - f.bom.total) < 0.01, "the total is the priced lines'");
    const QByteArray csv = engine::writeBomCsv(f.bom);
    expect(csv.count('\n') == f.bom.lines.size() + 2, "the bill's CSV has a row per line, the header and the total");
}

} // namespace

void priceList(const QByteArray& input)
{
    const QString path = writeWorkFile(QStringLiteral("prices/Prices.csv"), input);
    const engine::PriceListReadResult read = engine::readPriceListFile(path);
    if (read.error.isError()) {
        expect(read.prices.isEmpty(), "an error reads no prices");
        expect(read.error.file == path, "an error names the file");
        return;
    }
    checkPrices(read.prices);
    const QByteArray written = engine::writePriceList(read.prices);
    const engine::PriceListReadResult back = engine::readPriceList(written, QStringLiteral("export.csv"));
    expect(!back.error.isError(), "a written list reads again");
    expect(back.prices == read.prices, "a written list reads back to the same prices");
    expect(engine::writePriceList(back.prices) == written, "a second write is the first");
    bill(read.prices);
}

} // namespace velomar_fuzz
