// A plan file (".velomar") through the reader, and what it accepts through
// the writer and back.
#include "fuzz/FuzzTargets.h"

#include "engine/PlanFile.h"

#include <cmath>

namespace velomar_fuzz {

namespace {

bool within(int value, int low, int high)
{
    return value >= low && value <= high;
}

// The ranges the window can produce, restated here rather than taken from the
// reader, so a reader that lets more through is caught.
bool planInRange(const engine::Plan& plan)
{
    using namespace engine;
    if (plan.standard != FrameStandard::Pal && plan.standard != FrameStandard::Ntsc)
        return false;
    if (plan.groups.size() > 100000)
        return false;
    for (const PlanGroup& g : plan.groups) {
        if (deviceKindCode(g.type) == 0 || !within(g.count, 0, 1024))
            return false;
        if (!std::isfinite(g.bitrateKbps) || g.bitrateKbps < 0 || g.bitrateKbps > 2147483647.0)
            return false;
        if (!within(int(g.complexity), 0, 2) || !within(int(g.usage), 1, 3))
            return false;
    }
    const CalculatorInputs& c = plan.calculator;
    return within(c.diskSize, 0, 50000) && (c.diskUnit == DiskUnit::TB || c.diskUnit == DiskUnit::GB)
        && within(c.timeHoursPerDay, 0, 24) && within(c.archivePeriods, 0, 365)
        && within(int(c.archiveUnit), int(Period::Day), int(Period::Month)) && within(c.archiveHoursPerDay, 0, 24)
        && within(int(c.tab), 0, 2);
}

} // namespace

void planFile(const QByteArray& input)
{
    const QString name = QStringLiteral("fuzz.velomar");
    const engine::PlanReadResult read = engine::readPlan(input, name);
    if (read.error.isError()) {
        expect(read.plan == engine::Plan(), "a refused file gives a default plan");
        expect(read.error.file == name, "the error names the file");
        expect((read.error.line > 0) == (read.column > 0), "a line comes with its column");
        expect(read.error.line == 0 || read.field.isEmpty(), "a fault is either in the text or in a value");
        return;
    }
    expect(read.field.isEmpty() && read.error.line == 0, "no fault without an error");
    expect(planInRange(read.plan), "an accepted plan is within the window's ranges");

    const QByteArray written = engine::writePlan(read.plan);
    const engine::PlanReadResult back = engine::readPlan(written, name);
    expect(!back.error.isError(), "a written plan reads back");
    expect(back.plan == read.plan, "a written plan reads back equal");
    expect(engine::writePlan(back.plan) == written, "writing what was read back gives the same file");
}

} // namespace velomar_fuzz
