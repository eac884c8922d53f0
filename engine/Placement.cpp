// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/Placement.h"

#include "engine/Choices.h"
#include "engine/Plan.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// Gives the message in the user's language when `translated` is set, else the English source as
// written, so every message can be kept in both forms; the context matches the one each
// QT_TRANSLATE_NOOP here marks.
QString text(const char* source, bool translated)
{
    return translated ? QCoreApplication::translate("engine::Placement", source) : QString::fromLatin1(source);
}

// Fixed-point with the given number of decimals, so 2.5 with 2 decimals reads "2.50" however large
// or small the value.
QString figure(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

// Only groups that record and have at least one channel are placed. A group of no channels, which
// a file may hold, is passed over, and this also keeps place() from dividing a group's storage by
// a count of zero.
bool records(const PlanGroup& g)
{
    return (g.usage == Usage::Recording || g.usage == Usage::Both) && g.count > 0;
}

// A limit met to the last bits of a sum is within it: the per-group figures
// add up in another order than the plan's totals.
constexpr double kTolerance = 1e-9;
// As storageSystemFigures() refuses: beyond any site.
constexpr double kMaxRecorders = 1e6;

// The limit grown by a billionth, plus a trace so that a limit of 0 still admits a load of exactly
// 0; for 100 Mbps the cap is 100.0000001. Every limit check here goes through this, so a load that
// meets a limit exactly is not refused.
double withTolerance(double limit)
{
    return limit * (1.0 + kTolerance) + 1e-12;
}

// The recorder the groups are placed on.
struct Spec {
    // Given to each recorder's figures; "custom" when no catalogue model is used.
    QString model;
    int channelLimit = 0;       // 0: none
    double incomingLimit = 0.0; // Mbps, after the reserve
    // Storage one recorder offers, as storageSystemFigures() works it out; every storage share is
    // a fraction of it.
    double usableTB = 0.0;
    // Disks per recorder, taken from the bays, and multiplied by the recorder count for the plan's
    // disk total.
    int disks = 0;
};

// One group's channels, each alike.
struct Item {
    // Index into plan.groups, kept so that shares, pins and messages can find the group again.
    int group = 0;
    int count = 0;
    double mbps = 0.0; // one channel's
    // TB one channel keeps: the group's requiredGB over 1000, shared evenly by its channels.
    double tb = 0.0;
    double size = 0.0; // the whole group's largest share of a recorder, for the order
};

// One recorder being filled: running totals of what is on it, and each group placed there with its
// channel count.
struct Bin {
    double mbps = 0.0;
    double tb = 0.0;
    qint64 channels = 0;
    QVector<RecorderShare> shares;
};

// The recorders by their room in one measure, for the first pass, where
// recorders only fill up: a bucket for each 1/4096 of a recorder, each a
// list in the order recorders came into it, and the fullest bucket found
// only ever moves down. So the recorder with the most room (to 1/4096, then
// the earliest there) is found without a sort, whatever the plan's size.
class RoomQueue {
public:
    // A room from 0 to 1 maps by truncation onto buckets 0 to 4095, which is the 1/4096 resolution
    // of the order.
    static constexpr int kBuckets = 4096;

    // Must run with the final number of recorders before any update(), as the per-recorder lists
    // are sized here; every bucket starts empty and the search for the fullest starts at the top
    // bucket.
    void reset(int bins)
    {
        m_head.assign(kBuckets, -1);
        m_tail.assign(kBuckets, -1);
        m_next.assign(size_t(bins), -1);
        m_prev.assign(size_t(bins), -1);
        m_bucket.assign(size_t(bins), -1);
        m_top = kBuckets - 1;
    }

    // Puts the recorder in the bucket of its room; a room never grows here.
    void update(int bin, double room)
    {
        // Example: a room of 0.5 goes to bucket int(0.5 × 4095) = 2047; a room of 0 or less, as on
        // a recorder overloaded by pins, goes to bucket 0, and 1 or more to 4095.
        const int bucket = room <= 0 ? 0 : std::min(kBuckets - 1, int(room * (kBuckets - 1)));
        // A recorder staying in its bucket keeps its place in that bucket's list, so the earlier
        // arrival stays ahead.
        if (m_bucket[size_t(bin)] == bucket)
            return;
        // For a recorder not yet queued remove() does nothing, as its bucket is still -1.
        remove(bin);
        m_bucket[size_t(bin)] = bucket;
        // Appended at the tail, so each bucket lists its recorders in the order they came into it.
        m_prev[size_t(bin)] = m_tail[size_t(bucket)];
        m_next[size_t(bin)] = -1;
        if (m_tail[size_t(bucket)] >= 0)
            m_next[size_t(m_tail[size_t(bucket)])] = bin;
        else
            m_head[size_t(bucket)] = bin;
        m_tail[size_t(bucket)] = bin;
    }

    // The head of the highest non-empty bucket, or -1 when all are empty. The scan resumes where
    // it last stopped, which is sound only because update() never moves a recorder to a higher
    // bucket.
    int top()
    {
        // Stops at bucket 0 even when it is empty; its head is then -1.
        while (m_top > 0 && m_head[size_t(m_top)] < 0)
            --m_top;
        return m_head[size_t(m_top)];
    }

private:
    // Unlinks the recorder from its bucket's doubly linked list, moving the head or tail when it
    // sat at either end; its own links and bucket are left for update() to overwrite.
    void remove(int bin)
    {
        const int bucket = m_bucket[size_t(bin)];
        if (bucket < 0)
            return;
        const int prev = m_prev[size_t(bin)];
        const int next = m_next[size_t(bin)];
        (prev >= 0 ? m_next[size_t(prev)] : m_head[size_t(bucket)]) = next;
        (next >= 0 ? m_prev[size_t(next)] : m_tail[size_t(bucket)]) = prev;
    }

    // First and last recorder of each bucket, -1 when the bucket is empty.
    std::vector<int> m_head;
    std::vector<int> m_tail;
    // Per recorder: its neighbours within its bucket and which bucket it is in, -1 for none.
    std::vector<int> m_next;
    std::vector<int> m_prev;
    std::vector<int> m_bucket;
    // The highest bucket that may still hold a recorder; it only moves down.
    int m_top = 0;
};

// Holds the recorders being filled and one room queue per measure (incoming, storage, channels).
// The order of calls is pin() for pinned groups, then startQueues(), then placeWhole() for each
// free group, then placeRest() once for what is left; bins() gives the result.
class Packer {
public:
    // Starts with `bins` empty recorders; the caps carry the tolerance once, so take() compares
    // against them directly.
    Packer(const Spec& spec, int bins)
        : m_spec(spec)
        , m_capMbps(withTolerance(spec.incomingLimit))
        , m_capTB(withTolerance(spec.usableTB))
        , m_bins(bins)
    {
    }

    int binCount() const { return int(m_bins.size()); }
    const QVector<Bin>& bins() const { return m_bins; }

    // Pinned groups go where they are pinned, whatever the limits say.
    void pin(const Item& item, int bin) { add(bin, item, item.count); }

    // Called after the pins, so each queue sees the pinned loads; from here every add() moves the
    // recorder to its new buckets.
    void startQueues()
    {
        m_queued = true;
        for (RoomQueue& queue : m_queues)
            queue.reset(int(m_bins.size()));
        for (int b = 0; b < m_bins.size(); ++b)
            push(b);
    }

    // Whole, on the candidate with the most room left afterwards; false
    // when no candidate takes the whole group.
    bool placeWhole(const Item& item)
    {
        int best = -1;
        double bestRoom = -1.0;
        // Only the top recorder of each measure's queue is tried, at most three; a recorder that
        // has the most room in no measure is not tried even when it would take the group.
        for (int d = 0; d < dimensions(); ++d) {
            const int b = top(d);
            // A candidate that cannot take every channel is skipped, since this pass keeps groups
            // whole.
            if (b < 0 || take(m_bins.at(b), item, item.count) < item.count)
                continue;
            // The room afterwards is the scarcest measure left: 0.4 of incoming and 0.2 of storage
            // free give 0.2.
            const double room = roomAfter(m_bins.at(b), item, item.count);
            // On equal room the lower-numbered recorder wins.
            if (room > bestRoom || (room == bestRoom && b < best)) {
                best = b;
                bestRoom = room;
            }
        }
        if (best < 0)
            return false;
        add(best, item, item.count);
        return true;
    }

    // The groups no candidate took whole: on the first recorder that takes
    // one whole, else split by whole channels over the recorders in their
    // order, and only then on new recorders. `smallest` is the least one
    // channel of these groups takes of each measure, so that a recorder
    // with less room than that is passed over from then on. False when more
    // than a million recorders would be needed.
    bool placeRest(const QVector<Item>& items)
    {
        // From here recorders are added and rooms judged directly.
        m_queued = false;
        // Each measure starts at a whole recorder and falls to the least share any channel of
        // these groups takes of it.
        double smallest[3] = {1.0, 1.0, 1.0};
        for (const Item& item : items) {
            // Without a channel limit the third share is 0, and it is never read, as dimensions()
            // then counts two measures.
            const double shares[3] = {item.mbps / m_spec.incomingLimit, item.tb / m_spec.usableTB,
                m_spec.channelLimit > 0 ? 1.0 / m_spec.channelLimit : 0.0};
            for (int d = 0; d < 3; ++d)
                smallest[d] = std::min(smallest[d], shares[d]);
        }
        QVector<int> open;
        for (int b = 0; b < m_bins.size(); ++b)
            open.append(b);
        // True when in some measure a recorder has less room than the smallest channel needs, so
        // no channel of these groups fits; the tolerance keeps a recorder whose room equals that
        // share exactly.
        auto full = [&](int b) {
            for (int d = 0; d < dimensions(); ++d) {
                if (room(m_bins.at(b), d) < smallest[d] - kTolerance)
                    return true;
            }
            return false;
        };
        // Filtered now and again after each group, so recorders only leave `open`; it stays in
        // recorder order, new recorders joining at the end.
        open.erase(std::remove_if(open.begin(), open.end(), full), open.end());
        for (const Item& item : items) {
            int whole = -1;
            // First fit: the lowest-numbered open recorder that takes the whole group.
            for (int b : std::as_const(open)) {
                if (take(m_bins.at(b), item, item.count) == item.count) {
                    whole = b;
                    break;
                }
            }
            if (whole >= 0) {
                add(whole, item, item.count);
            } else {
                // Split: each open recorder in turn takes as many whole channels as fit, until
                // none remain.
                int remaining = item.count;
                for (int b : std::as_const(open)) {
                    const int k = take(m_bins.at(b), item, remaining);
                    if (k > 0) {
                        add(b, item, k);
                        remaining -= k;
                    }
                    if (remaining == 0)
                        break;
                }
                // Channels still left go on new recorders, each filled as far as it goes before
                // the next is added.
                while (remaining > 0) {
                    // Past kMaxRecorders the caller reports too many recorders rather than growing
                    // further.
                    if (m_bins.size() >= kMaxRecorders)
                        return false;
                    // New recorders have no slot in the room queues; with m_queued false, add()
                    // leaves the queues alone.
                    m_bins.append(Bin());
                    const int b = int(m_bins.size()) - 1;
                    open.append(b);
                    const int k = take(m_bins.at(b), item, remaining);
                    // Each channel was checked to fit an empty recorder.
                    if (k == 0)
                        return false;
                    add(b, item, k);
                    remaining -= k;
                }
            }
            open.erase(std::remove_if(open.begin(), open.end(), full), open.end());
        }
        return true;
    }

private:
    // Incoming and storage always; channels only when the recorder has a channel limit, the custom
    // one having none.
    int dimensions() const { return m_spec.channelLimit > 0 ? 3 : 2; }

    // The fraction of a limit still free in measure d (0 incoming, 1 storage, 2 channels);
    // negative when pins overload it. Measure 2 is only asked for with a channel limit, so it
    // never divides by zero.
    double room(const Bin& bin, int d) const
    {
        switch (d) {
        case 0:
            return 1.0 - bin.mbps / m_spec.incomingLimit;
        case 1:
            return 1.0 - bin.tb / m_spec.usableTB;
        default:
            return 1.0 - double(bin.channels) / m_spec.channelLimit;
        }
    }

    // The least fraction left in any measure once k channels of the item are added, at most 1.
    double roomAfter(const Bin& bin, const Item& item, int k) const
    {
        double least = std::min(
            1.0 - (bin.mbps + k * item.mbps) / m_spec.incomingLimit, 1.0 - (bin.tb + k * item.tb) / m_spec.usableTB);
        if (m_spec.channelLimit > 0)
            least = std::min(least, 1.0 - double(bin.channels + k) / m_spec.channelLimit);
        return std::min(least, 1.0);
    }

    // How many of the item's channels, up to `wanted`, the bin takes.
    int take(const Bin& bin, const Item& item, int wanted) const
    {
        // Each measure bounds k by the whole channels that still fit under its tolerant cap: with
        // 100.0000001 Mbps, 60 used and 15 per channel, floor(2.67) = 2. A measure the channel
        // takes nothing of sets no bound.
        double k = wanted;
        if (item.mbps > 0)
            k = std::min(k, std::floor((m_capMbps - bin.mbps) / item.mbps));
        if (item.tb > 0)
            k = std::min(k, std::floor((m_capTB - bin.tb) / item.tb));
        if (m_spec.channelLimit > 0)
            k = std::min(k, double(m_spec.channelLimit - bin.channels));
        // A recorder already past a cap yields a negative count, read as 0.
        return k > 0 ? int(k) : 0;
    }

    // Adds k channels' load and records the share; while the queues run, the recorder also moves
    // to its new bucket in each.
    void add(int b, const Item& item, int k)
    {
        Bin& bin = m_bins[b];
        bin.mbps += k * item.mbps;
        bin.tb += k * item.tb;
        bin.channels += k;
        bin.shares.append({item.group, k});
        if (m_queued)
            push(b);
    }

    void push(int b)
    {
        for (int d = 0; d < dimensions(); ++d)
            m_queues[d].update(b, room(m_bins.at(b), d));
    }

    int top(int d) { return m_queues[d].top(); }

    Spec m_spec;
    // Caps with the tolerance applied, fixed when the packer is made.
    double m_capMbps;
    double m_capTB;
    // Recorder number b + 1 is at index b, which pins rely on.
    QVector<Bin> m_bins;
    // One queue per measure, indexed as room() numbers the measures.
    RoomQueue m_queues[3];
    // Whether add() updates the queues: false while pins go on and throughout placeRest().
    bool m_queued = false;
};

// The fewest recorders the limits allow, on the plan's own totals: with the
// custom recorder and no reserve, exactly storageSystemFigures()'s count.
double lowerBound(const Spec& spec, double requiredTB, double recordingMbps, qint64 channels)
{
    // Example: 50 TB at 12 TB each needs ceil(4.17) = 5, 300 Mbps at 100 needs 3, and 70 channels
    // at 32 need 3, so the bound is 5.
    double bound = 0.0;
    if (requiredTB > 0)
        bound = std::max(bound, std::ceil(requiredTB / spec.usableTB));
    if (recordingMbps > 0)
        bound = std::max(bound, std::ceil(recordingMbps / spec.incomingLimit));
    if (spec.channelLimit > 0)
        bound = std::max(bound, std::ceil(double(channels) / spec.channelLimit));
    // Channels that take nothing still need a recorder.
    if (channels > 0)
        bound = std::max(bound, 1.0);
    return bound;
}

struct Outcome {
    QVector<RecorderFigures> recorders;
    // Index of the first group with a channel no empty recorder takes, -1 when none; recorders
    // then stays empty.
    int tooLargeGroup = -1;
    // Whether that group failed on storage; incoming is checked first, so a group over both limits
    // counts as over incoming.
    bool tooLargeByStorage = false;
    // Set when the bound or the packing would need more than kMaxRecorders.
    bool tooMany = false;
};

Outcome place(
    const Plan& plan, const QVector<GroupStorage>& storage, const Spec& spec, double requiredTB, double recordingMbps)
{
    Outcome out;
    QVector<Item> items;
    qint64 channels = 0;
    int highestPin = 0;
    for (int i = 0; i < plan.groups.size(); ++i) {
        const PlanGroup& g = plan.groups.at(i);
        if (!records(g))
            continue;
        Item item;
        item.group = i;
        item.count = g.count;
        // kbps to Mbps by 1024, the same division the incoming message in tooLargeText() uses.
        item.mbps = g.bitrateKbps / 1024.0;
        // count is above 0 here, as records() requires; a group missing from `storage` gets
        // QVector's default GroupStorage.
        item.tb = storage.value(i).requiredGB / 1000.0 / g.count;
        // One channel is never split: one beyond an empty recorder fits none.
        const bool overIncoming = !(item.mbps <= withTolerance(spec.incomingLimit));
        if (overIncoming || !(item.tb <= withTolerance(spec.usableTB))) {
            out.tooLargeGroup = i;
            out.tooLargeByStorage = !overIncoming;
            return out;
        }
        // Example: 10 channels each taking 4 of 100 Mbps (0.04), 0.5 of 10 TB (0.05) and 1 of 32
        // channels (0.03125) give a size of 10 × 0.05 = 0.5.
        item.size = g.count
            * std::max({item.mbps / spec.incomingLimit, item.tb / spec.usableTB,
                spec.channelLimit > 0 ? 1.0 / spec.channelLimit : 0.0});
        channels += g.count;
        if (g.recorderPin > 0)
            highestPin = std::max(highestPin, g.recorderPin);
        items.append(item);
    }
    // At least as many recorders as the highest pin, so pin − 1 is always a valid recorder index.
    const double bound = std::max(lowerBound(spec, requiredTB, recordingMbps, channels), double(highestPin));
    // Written so that a NaN or infinite bound is refused too.
    if (!(bound <= kMaxRecorders)) {
        out.tooMany = true;
        return out;
    }

    // Starts with exactly the bound; more recorders appear only in placeRest().
    Packer packer(spec, int(bound));
    QVector<Item> free;
    // Pins go on before the queues start, so the free groups are placed around the room pins
    // leave.
    for (const Item& item : std::as_const(items)) {
        const int pin = plan.groups.at(item.group).recorderPin;
        if (pin > 0)
            packer.pin(item, pin - 1);
        else
            free.append(item);
    }
    packer.startQueues();
    // Largest first, as any good packing goes; the plan's order breaks ties.
    std::stable_sort(free.begin(), free.end(), [](const Item& a, const Item& b) { return a.size > b.size; });
    // First every group that one of the recorders the bound allows takes
    // whole, the emptiest first, which keeps their measures in balance;
    // what is left fills the room that remains.
    QVector<Item> rest;
    // Groups no candidate takes whole wait for the second pass.
    for (const Item& item : std::as_const(free)) {
        if (!packer.placeWhole(item))
            rest.append(item);
    }
    // The largest channels first, so the smallest fill what room is left.
    std::stable_sort(rest.begin(), rest.end(),
        [](const Item& a, const Item& b) { return a.size / a.count > b.size / b.count; });
    // A false here means the million-recorder cap was reached.
    if (!packer.placeRest(rest)) {
        out.tooMany = true;
        return out;
    }

    const QVector<Bin>& bins = packer.bins();
    out.recorders.reserve(bins.size());
    for (int b = 0; b < bins.size(); ++b) {
        const Bin& bin = bins.at(b);
        RecorderFigures r;
        // Numbered from 1, the same numbers recorder pins use.
        r.number = b + 1;
        r.model = spec.model;
        // Clamped, as the figures hold an int while the bin counts in qint64.
        r.channels = int(qMin<qint64>(bin.channels, INT_MAX));
        r.channelLimit = spec.channelLimit;
        r.incomingMbps = bin.mbps;
        r.incomingLimitMbps = spec.incomingLimit;
        r.requiredTB = bin.tb;
        r.usableTB = spec.usableTB;
        r.disks = spec.disks;
        r.groups = bin.shares;
        // Shares listed in the plan's group order rather than the order they were placed in.
        std::stable_sort(r.groups.begin(), r.groups.end(),
            [](const RecorderShare& x, const RecorderShare& y) { return x.group < y.group; });
        // Only pinned groups can put a recorder past a limit: take() keeps every other placement
        // within the tolerant caps.
        if (spec.channelLimit > 0 && bin.channels > spec.channelLimit)
            r.problems.append(RecorderProblem::Channels);
        if (bin.mbps > withTolerance(spec.incomingLimit))
            r.problems.append(RecorderProblem::Incoming);
        if (bin.tb > withTolerance(spec.usableTB))
            r.problems.append(RecorderProblem::Storage);
        out.recorders.append(r);
    }
    return out;
}

// Wipes every earlier figure, so a refused plan shows no recorder or disk counts, then sets the
// problem in both languages.
void refuse(StorageSystemFigures& storage, StorageProblem problem, const QString& translated, const QString& english)
{
    storage = StorageSystemFigures();
    storage.problemKind = problem;
    storage.problem = translated;
    storage.problemEnglish = english;
}

// The standard wording of the problem, in the user's language and in English.
void refuse(StorageSystemFigures& storage, StorageProblem problem)
{
    refuse(storage, problem, storageProblemText(problem), storageProblemText(problem, false));
}

// The model's RAID levels, joined by commas, for the message that refuses it.
QString raidList(const RecorderModel& model)
{
    QStringList levels;
    for (RaidLevel level : model.raid)
        levels << raidName(level);
    return levels.join(QLatin1String(", "));
}

// Why a model cannot hold the plan's disks, or None.
StorageProblem modelProblem(const StorageSystem& system, const RecorderModel& model, bool translated, QString& why)
{
    // RAID is checked before disk size, so a model failing both reports RAID; `why` is written
    // only when a problem is found.
    if (!model.offers(system.raid)) {
        why = text(QT_TRANSLATE_NOOP("engine::Placement", "The recorder %1 offers RAID %2, not %3."), translated)
                  .arg(model.model, raidList(model), raidName(system.raid));
        return StorageProblem::RaidNotSupported;
    }
    if (system.diskTB > model.maxDiskTB) {
        why = text(QT_TRANSLATE_NOOP("engine::Placement", "The recorder %1 takes disks of up to %2 TB, not %3 TB."),
            translated)
                  .arg(model.model)
                  .arg(model.maxDiskTB)
                  .arg(system.diskTB);
        return StorageProblem::DiskTooLarge;
    }
    return StorageProblem::None;
}

// The message for outcome.tooLargeGroup, naming the group by its 1-based number and with the same
// per-channel figures place() compared against the limits.
QString tooLargeText(
    const Plan& plan, const Outcome& outcome, const Spec& spec, const QVector<GroupStorage>& storage, bool translated)
{
    const int i = outcome.tooLargeGroup;
    const PlanGroup& g = plan.groups.at(i);
    if (outcome.tooLargeByStorage)
        return text(QT_TRANSLATE_NOOP("engine::Placement",
                        "Group %1 (%2): one channel keeps %3 TB, more than a recorder holds (%4 TB)."),
            translated)
            .arg(i + 1)
            .arg(g.name, figure(storage.value(i).requiredGB / 1000.0 / g.count, 2), figure(spec.usableTB, 2));
    return text(QT_TRANSLATE_NOOP("engine::Placement",
                    "Group %1 (%2): one channel sends %3 Mbps, more than a recorder takes in (%4 Mbps)."),
        translated)
        .arg(i + 1)
        .arg(g.name, figure(g.bitrateKbps / 1024.0, 2), figure(spec.incomingLimit, 2));
}

} // namespace

// RecorderProblem::Storage, and any value outside the cases, ends at the last return.
QString recorderProblemText(RecorderProblem problem, const RecorderFigures& r, bool translated)
{
    switch (problem) {
    case RecorderProblem::Channels:
        return text(
            QT_TRANSLATE_NOOP("engine::Placement", "pinned groups put %1 channels on it; it takes %2"), translated)
            .arg(r.channels)
            .arg(r.channelLimit);
    case RecorderProblem::Incoming:
        return text(
            QT_TRANSLATE_NOOP("engine::Placement", "pinned groups send it %1 Mbps; it takes in %2 Mbps"), translated)
            .arg(figure(r.incomingMbps, 2), figure(r.incomingLimitMbps, 2));
    case RecorderProblem::Storage:
        break;
    }
    return text(QT_TRANSLATE_NOOP("engine::Placement", "pinned groups keep %1 TB on it; it holds %2 TB"), translated)
        .arg(figure(r.requiredTB, 2), figure(r.usableTB, 2));
}

// True when any recorder carries a problem, which place() only records for limits pins pushed it
// past.
bool RecorderPlacement::overloaded() const
{
    for (const RecorderFigures& r : recorders) {
        if (!r.problems.isEmpty())
            return true;
    }
    return false;
}

QString recorderChoiceName(const StorageSystem& system)
{
    // A model without a name could not be read back: it is the table's
    // first name, "custom".
    if (system.recorderChoice == RecorderChoice::Model && !system.recorderModel.trimmed().isEmpty())
        return system.recorderModel;
    return nameOf(kRecorderChoiceNames, system.recorderChoice);
}

// Chooses the recorder (custom, a named catalogue model, or the best catalogue model) and places
// the groups on it. `storage` ends either with the chosen figures and the recorder and disk
// counts, or with a refusal; the placement says which recorder was used.
RecorderPlacement placeRecorders(const Plan& plan, const QVector<GroupStorage>& groupStorage, double requiredTB,
    double recordingMbps, const EquipmentCatalogue& equipment, StorageSystemFigures& storage)
{
    const StorageSystem& system = plan.storage;
    RecorderPlacement placement;
    placement.choice = system.recorderChoice;
    placement.reservePercent = system.reservePercent;
    // Checked first: an out-of-range reserve refuses the plan with nothing placed.
    if (system.reservePercent < 0 || system.reservePercent > kMaxReservePercent) {
        refuse(storage, StorageProblem::ReserveOutOfRange);
        return placement;
    }
    // Example: a 20 % reserve leaves keep = 0.8, so a 400 Mbps recorder is given 320 Mbps.
    const double keep = 1.0 - system.reservePercent / 100.0;

    struct Candidate {
        const RecorderModel* model; // nullptr for custom
        StorageSystemFigures figures;
        Spec spec;
        double bound;
    };
    // Builds one candidate from the plan's storage settings, a catalogue model replacing the bays
    // and incoming bandwidth; usable TB comes from storageSystemFigures() on those settings, and
    // the bound stays 0 when those figures are invalid.
    auto candidateFor = [&](const RecorderModel* model, Candidate& c) {
        StorageSystem s = system;
        if (model) {
            s.bays = model->bays;
            s.recorderMbps = model->incomingMbps;
        }
        c.model = model;
        c.figures = storageSystemFigures(s, requiredTB, recordingMbps);
        c.spec.model = model ? model->model : QStringLiteral("custom");
        c.spec.channelLimit = model ? model->channels : 0;
        c.spec.incomingLimit = s.recorderMbps * keep;
        c.spec.usableTB = c.figures.usableTBPerRecorder;
        c.spec.disks = s.bays;
        qint64 channels = 0;
        for (const PlanGroup& g : plan.groups)
            channels += records(g) ? g.count : 0;
        c.bound = c.figures.valid ? lowerBound(c.spec, requiredTB, recordingMbps, channels) : 0.0;
    };
    // Copies the candidate into the placement and its figures into `storage`, then either refuses
    // or sets the recorder and disk counts; placement.recorders stays empty when refused.
    auto finish = [&](const Candidate& c, const Outcome& outcome) {
        placement.model = c.spec.model;
        if (c.model)
            placement.catalogue = *c.model;
        placement.channelLimit = c.spec.channelLimit;
        placement.bays = c.spec.disks;
        // The bandwidth before the reserve; incomingLimitMbps next carries it after.
        placement.incomingMbps = c.model ? c.model->incomingMbps : system.recorderMbps;
        placement.incomingLimitMbps = c.spec.incomingLimit;
        placement.usableTB = c.spec.usableTB;
        storage = c.figures;
        if (outcome.tooMany) {
            refuse(storage, StorageProblem::TooManyRecorders);
            return;
        }
        if (outcome.tooLargeGroup >= 0) {
            placement.tooLargeGroup = outcome.tooLargeGroup;
            refuse(storage, StorageProblem::GroupTooLarge, tooLargeText(plan, outcome, c.spec, groupStorage, true),
                tooLargeText(plan, outcome, c.spec, groupStorage, false));
            return;
        }
        placement.recorders = outcome.recorders;
        storage.recorders = int(outcome.recorders.size());
        // Every recorder of one model has the same bays, so disks = recorders × bays.
        storage.disks = storage.recorders * c.spec.disks;
    };

    switch (system.recorderChoice) {
    case RecorderChoice::Custom: {
        Candidate c;
        candidateFor(nullptr, c);
        // Invalid figures carry storageSystemFigures()'s own problem, passed on unchanged.
        if (!c.figures.valid) {
            placement.model = c.spec.model;
            storage = c.figures;
            return placement;
        }
        finish(c, place(plan, groupStorage, c.spec, requiredTB, recordingMbps));
        return placement;
    }
    case RecorderChoice::Model: {
        const RecorderModel* model = equipment.recorder(system.recorderModel);
        placement.model = system.recorderModel;
        // A name the catalogue lacks is refused with the name quoted in both languages.
        if (!model) {
            refuse(storage, StorageProblem::UnknownModel,
                text(QT_TRANSLATE_NOOP(
                         "engine::Placement", "The recorder model \"%1\" is not in the equipment catalogue."),
                    true)
                    .arg(system.recorderModel),
                text(QT_TRANSLATE_NOOP(
                         "engine::Placement", "The recorder model \"%1\" is not in the equipment catalogue."),
                    false)
                    .arg(system.recorderModel));
            return placement;
        }
        QString why, english;
        // The translated check decides; the English wording is asked for only when there is a
        // problem.
        const StorageProblem problem = modelProblem(system, *model, true, why);
        if (problem != StorageProblem::None) {
            modelProblem(system, *model, false, english);
            refuse(storage, problem, why, english);
            return placement;
        }
        Candidate c;
        candidateFor(model, c);
        if (!c.figures.valid) {
            storage = c.figures;
            return placement;
        }
        finish(c, place(plan, groupStorage, c.spec, requiredTB, recordingMbps));
        return placement;
    }
    case RecorderChoice::Automatic:
        break;
    }

    // Automatic: every model that can hold the disks, the likeliest first;
    // a model whose own bound exceeds the best count found cannot win.
    QVector<Candidate> candidates;
    // Models whose RAID or disk size fail, or whose figures are invalid, are never tried.
    for (const RecorderModel& model : equipment.recorders) {
        QString why;
        if (modelProblem(system, model, false, why) != StorageProblem::None)
            continue;
        Candidate c;
        candidateFor(&model, c);
        if (c.figures.valid)
            candidates.append(c);
    }
    // Lowest bound first, then fewest channels, so the search below can stop early.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.bound != b.bound)
            return a.bound < b.bound;
        return a.model->channels < b.model->channels;
    });
    int best = -1;
    Outcome bestOutcome;
    // Where no model takes some group, the most capable one names it.
    int refused = -1;
    Outcome refusedOutcome;
    for (int i = 0; i < candidates.size(); ++i) {
        const Candidate& c = candidates.at(i);
        // Later candidates have a bound at least this one's, so none can need fewer recorders than
        // the best found; an equal count still goes on, as a model with fewer channels may win the
        // tie.
        if (best >= 0 && c.bound > bestOutcome.recorders.size())
            break;
        Outcome outcome = place(plan, groupStorage, c.spec, requiredTB, recordingMbps);
        if (outcome.tooLargeGroup >= 0) {
            // Among models that refuse a group, the one with the greatest incoming limit, then the
            // most usable TB, is kept to name it.
            const Spec* most = refused >= 0 ? &candidates.at(refused).spec : nullptr;
            if (!most || c.spec.incomingLimit > most->incomingLimit
                || (c.spec.incomingLimit == most->incomingLimit && c.spec.usableTB > most->usableTB)) {
                refused = i;
                refusedOutcome = outcome;
            }
        }
        if (outcome.tooMany || outcome.tooLargeGroup >= 0)
            continue;
        const Candidate* current = best >= 0 ? &candidates.at(best) : nullptr;
        // Fewest recorders wins; on an equal count the model with fewer channels; on that tie too,
        // the earlier in sorted order.
        if (!current || outcome.recorders.size() < bestOutcome.recorders.size()
            || (outcome.recorders.size() == bestOutcome.recorders.size()
                && c.model->channels < current->model->channels)) {
            best = i;
            bestOutcome = outcome;
        }
    }
    // No model placed the plan but at least one refused a group, so that refusal from the most
    // capable model is reported.
    if (best < 0 && refused >= 0) {
        finish(candidates.at(refused), refusedOutcome);
        return placement;
    }
    // No candidate at all, or every candidate needed too many recorders.
    if (best < 0) {
        refuse(storage, StorageProblem::NoModelFits);
        return placement;
    }
    finish(candidates.at(best), bestOutcome);
    placement.choice = RecorderChoice::Automatic;
    return placement;
}

} // namespace engine
