// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/ComparePage.h"

#include "report/FigureText.h"
#include "results/QuoteText.h"
#include "results/VariantDialog.h"
#include "zodiz/BaseDialog.h"
#include "zodiz/DialogPlacement.h"
#include "zodiz/DialogRunner.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The sign written before a smaller figure; rebuild looks for it at the start of a difference to
// mark the cell as "less".
const QChar kMinus(0x2212);
// Stands where a column has no figure; chartRow gives any cell holding it a bar of zero length.
const QString kNone = QStringLiteral("—");
// After a total that leaves unpriced lines out; "*" already marks the best.
const QString kUnpricedMark = QStringLiteral("\u2020");
// Bandwidths from this many kbps on are shown in Mbps, the whole row alike.
constexpr double kMbpsFrom = 100000.0;

QString signedText(double delta, const QString& magnitude)
{
    if (std::fabs(delta) < 1e-9)
        return QStringLiteral("±") + magnitude;
    return (delta < 0 ? QString(kMinus) : QStringLiteral("+")) + magnitude;
}

// The value is made unsigned so that signedText alone writes the sign; Mbps are kbps divided by
// 1024 (204 800 kbps gives 200 Mbps), and kbps are rounded to whole numbers (1234.6 gives "1235
// kbps").
QString rateText(double kbps, bool mbps)
{
    if (mbps)
        return FigureText::mbps(std::fabs(kbps) / 1024.0);
    return ComparePage::tr("%1 kbps").arg(qint64(std::llround(std::fabs(kbps))));
}

// Gigabytes to terabytes by 1000, rounded to two decimals: 12 345 GB gives 12.345, which rounds to
// 12.35.
QString terabyteText(double gb)
{
    return FigureText::terabytes(std::round(std::fabs(gb) / 1000.0 * 100.0) / 100.0);
}

// As the quote writes its amounts, so the two tabs read alike.
QString costText(double cost, const QString& currency)
{
    // The amount is made unsigned here and signed by signedText; the currency follows the amount.
    return QStringLiteral("%1 %2").arg(QuoteText::money(std::fabs(cost)), currency);
}

// Makes the style read again the dynamic properties ("best", "plan", "unworkable", "sign") that
// were set after the widget was made.
void repolish(QWidget* w)
{
    w->style()->unpolish(w);
    w->style()->polish(w);
}

} // namespace

// ------------------------------------------------------------------ chart

CompareChart::CompareChart(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("compareChart"));
    // A fixed height: sizeHint works it out from the rows, and the page scrolls rather than
    // squeezing the bars.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CompareChart::setChart(const QStringList& columns, const QVector<Row>& rows)
{
    m_columns = columns;
    m_rows = rows;
    // The number of rows and bars sets the height, so the layout must ask for the hint again.
    updateGeometry();
    update();
}

int CompareChart::rowHeight() const
{
    return fontMetrics().height() + 6;
}

int CompareChart::titleHeight() const
{
    return fontMetrics().height() + 10;
}

// The same steps that paintEvent takes: 4 at the top, then for each row its title, one line for
// each bar and a gap of 8. With a font 16 high, one row of three bars needs 4 + 26 + 3 × 22 + 8 =
// 104.
QSize CompareChart::sizeHint() const
{
    int h = 4;
    for (const Row& r : m_rows)
        h += titleHeight() + r.bars.size() * rowHeight() + 8;
    return QSize(360, h);
}

QSize CompareChart::minimumSizeHint() const
{
    // Narrower is allowed, but never lower, since the height is the whole chart.
    return QSize(240, sizeHint().height());
}

void CompareChart::changeEvent(QEvent* event)
{
    // A new font or style changes fontMetrics, and with them the row and title heights.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        updateGeometry();
    QWidget::changeEvent(event);
}

void CompareChart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics fm = fontMetrics();
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics boldFm(bold);

    // The names take what the longest needs, within a third of the width;
    // the values what the widest needs.
    int nameWidth = 0;
    for (const QString& c : m_columns)
        nameWidth = qMax(nameWidth, fm.horizontalAdvance(c));
    // For example, a longest name of 150 pixels in a chart 360 wide gets min(158, 120) = 120
    // pixels.
    nameWidth = qMin(nameWidth + 8, width() / 3);
    int valueWidth = 0;
    for (const Row& r : m_rows) {
        for (const Bar& b : r.bars)
            valueWidth = qMax(valueWidth, boldFm.horizontalAdvance(b.text));
    }
    valueWidth += 10;
    const int barLeft = nameWidth + 4;
    // Never less than 20, so a narrow chart still draws its tracks.
    const int barRoom = qMax(20, width() - barLeft - valueWidth - 4);

    int y = 4;
    for (const Row& r : m_rows) {
        p.setFont(bold);
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(QRect(0, y, width(), titleHeight()), Qt::AlignLeft | Qt::AlignVCenter, r.title);
        y += titleHeight();
        double top = 0;
        // Each row is scaled on its own: its largest value fills the whole track.
        for (const Bar& b : r.bars)
            top = qMax(top, b.value);
        for (int i = 0; i < r.bars.size(); ++i) {
            const Bar& b = r.bars.at(i);
            p.setFont(font());
            p.setPen(m_muted);
            p.drawText(QRect(0, y, nameWidth, rowHeight()), Qt::AlignLeft | Qt::AlignVCenter,
                       fm.elidedText(m_columns.value(i), Qt::ElideRight, nameWidth - 4));
            const QRect track(barLeft, y + 3, barRoom, rowHeight() - 6);
            p.setPen(Qt::NoPen);
            p.setBrush(m_track);
            p.drawRoundedRect(track, 2, 2);
            // Values of zero or less, and rows whose largest value is 0, draw the track alone.
            if (b.value > 0 && top > 0) {
                QRect bar = track;
                // For example, a track of 200 pixels with a value of 30 and a largest value of 120
                // gives 50 pixels; at least 2, so that a small positive value still shows.
                bar.setWidth(qMax(2, int(std::round(barRoom * b.value / top))));
                // The best colour wins over the others; the first bar (the plan) and the variants'
                // bars have colours of their own.
                p.setBrush(b.best ? m_best : i == 0 ? m_plan : m_variant);
                p.drawRoundedRect(bar, 2, 2);
            }
            p.setFont(b.best ? bold : font());
            p.setPen(b.best ? m_best : palette().color(QPalette::WindowText));
            p.drawText(QRect(barLeft + barRoom + 6, y, valueWidth, rowHeight()), Qt::AlignLeft | Qt::AlignVCenter,
                       b.text);
            y += rowHeight();
        }
        y += 8;
    }
}

// ------------------------------------------------------------------ page

ComparePage::ComparePage(QWidget* parent)
    : QWidget(parent)
{
    // Nothing more is built here; ensureUi builds the rest when it is first needed.
    setObjectName(QStringLiteral("ComparePage"));
}

void ComparePage::ensureUi()
{
    // Built the first time it is shown or given figures: a window that is
    // never asked to compare pays nothing for the tab at start-up.
    if (!m_layout)
        setupUi();
}

ComparePage::~ComparePage() = default;

// The whole page scrolls up and down; inside it, the table has its own area that scrolls sideways,
// followed by the chart's title and the chart. m_layout being set is what ensureUi, retranslateUi
// and fitTableHeight test to see whether the page is built.
void ComparePage::setupUi()
{
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(8);

    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("compareTitle"));
    top->addWidget(m_title, 1);
    m_addButton = new QPushButton(this);
    m_addButton->setObjectName(QStringLiteral("compareAddVariant"));
    connect(m_addButton, &QPushButton::clicked, this, &ComparePage::addVariant);
    top->addWidget(m_addButton);
    m_layout->addLayout(top);

    m_intro = new QLabel(this);
    m_intro->setObjectName(QStringLiteral("compareIntro"));
    m_intro->setWordWrap(true);
    m_layout->addWidget(m_intro);

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("compareScroll"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The page scrolls up and down; the table alone scrolls sideways, so
    // the chart keeps the width in view and its bars their true lengths.
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // No Tab stop of their own: Tab goes to the variants' buttons, which
    // the two areas scroll into view.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    auto* body = new QWidget(m_scroll);
    body->setObjectName(QStringLiteral("compareBody"));
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 4, 0);
    bodyLayout->setSpacing(10);
    m_tableScroll = new QScrollArea(body);
    m_tableScroll->setObjectName(QStringLiteral("compareTableScroll"));
    m_tableScroll->setWidgetResizable(true);
    m_tableScroll->setFrameShape(QFrame::NoFrame);
    // No vertical scrolling here: fitTableHeight gives this area the table's whole height, so only
    // the outer area scrolls up and down.
    m_tableScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tableScroll->setFocusPolicy(Qt::NoFocus);
    m_table = new QWidget(m_tableScroll);
    m_table->setObjectName(QStringLiteral("compareTable"));
    m_grid = new QGridLayout(m_table);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(4);
    m_grid->setVerticalSpacing(2);
    m_tableScroll->setWidget(m_table);
    bodyLayout->addWidget(m_tableScroll);
    m_chartTitle = new QLabel(body);
    m_chartTitle->setObjectName(QStringLiteral("compareChartTitle"));
    bodyLayout->addWidget(m_chartTitle);
    m_chart = new CompareChart(body);
    bodyLayout->addWidget(m_chart);
    // Keeps the table and the chart at the top when the body is taller than they need.
    bodyLayout->addStretch(1);
    m_scroll->setWidget(body);
    m_layout->addWidget(m_scroll, 1);

    retranslateUi();
}

void ComparePage::retranslateUi()
{
    // Before setupUi there are no widgets to give text to.
    if (!m_layout)
        return;
    m_title->setText(tr("Plan and variants"));
    m_addButton->setText(tr("Add Variant…"));
    m_chartTitle->setText(tr("At a glance"));
    // Row titles, headers and texts such as "as the plan" are written by rebuild and fillCells, so
    // a new language needs the grid made again.
    if (!m_columns.isEmpty())
        rebuild();
}

void ComparePage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void ComparePage::showEvent(QShowEvent* event)
{
    // The widgets must exist before the base class shows the page.
    ensureUi();
    QWidget::showEvent(event);
    // shown is emitted only while the page's figures are marked stale; showComparison clears that
    // mark.
    if (m_stale)
        emit shown();
}

QString ComparePage::rowTitle(Row row) const
{
    switch (row) {
    case Recording:
        return tr("Recording bandwidth");
    case LiveView:
        return tr("Live-view bandwidth");
    case Storage:
        return tr("Storage needed");
    case Disks:
        return tr("Disks");
    case Recorders:
        return tr("Recorders");
    case Uplink:
        return tr("Network uplink");
    case Link:
        return tr("Network link");
    case Switches:
        return tr("Switches");
    case Cost:
        return tr("Total cost");
    case RowCount:
        // RowCount is not a row and gets an empty title.
        break;
    }
    return QString();
}

void ComparePage::showComparison(const engine::Plan& plan, const QVector<engine::ComparisonColumn>& columns)
{
    ensureUi();
    // Column 0 is the plan and each column after it a variant, in the order of m_plan.variants;
    // rebuild and the edits rely on this.
    m_plan = plan;
    m_columns = columns;
    m_stale = false;
    rebuild();
}

void ComparePage::fillCells()
{
    const int n = m_columns.size();
    // The cells and the shown flags are made anew on every call, so nothing is left from an
    // earlier comparison with more columns.
    m_cells = QVector<QVector<Cell>>(RowCount, QVector<Cell>(n));
    m_rowShown = QVector<bool>(RowCount, true);
    m_compared = engine::comparisonTable(m_columns);
    // With no columns every row stays marked as shown, but holds no cells.
    if (n == 0)
        return;
    const engine::ComparisonColumn& base = m_columns.first();
    // The engine's rows are this page's rows, in the same order.
    static_assert(int(RowCount) == engine::kCompareRowCount, "one row of the page for each row of the comparison");
    // Which rows are shown and which cells are best come from the engine; this page only writes
    // their texts.
    for (int r = 0; r < RowCount; ++r) {
        const engine::CompareTableRow& row = m_compared.rows.at(r);
        m_rowShown[r] = row.shown;
        for (int i = 0; i < n; ++i)
            m_cells[r][i].best = row.cells.at(i).best;
    }

    // A difference as the engine rounded it, with its share of the plan's
    // figure, written in the row's unit.
    auto difference = [](const engine::CompareCell& c, const QString& magnitude) {
        const QChar nbsp(0x00A0);
        // Spaces become no-break spaces, so the word-wrapped difference label never splits a
        // figure from its unit; the percentage gets a sign of its own from c.percent.
        QString text = signedText(c.delta, magnitude).replace(QLatin1Char(' '), nbsp);
        if (c.hasPercent)
            text += QStringLiteral(" (")
                + signedText(c.percent, FigureText::percent(std::fabs(c.percent))).replace(QLatin1Char(' '), nbsp)
                + QLatin1Char(')');
        return text;
    };

    // One unit for the whole row, chosen by its largest absolute value: with 80 000 and 120 000
    // kbps in a row, both cells and their differences are written in Mbps.
    auto rateRow = [&](Row which) {
        const engine::CompareTableRow& row = m_compared.rows.at(which);
        double top = 0;
        for (const engine::CompareCell& c : row.cells)
            top = qMax(top, std::fabs(c.value));
        const bool mbps = top >= kMbpsFrom;
        for (int i = 0; i < n; ++i) {
            const engine::CompareCell& c = row.cells.at(i);
            m_cells[which][i].value = rateText(c.value, mbps);
            if (c.hasDelta)
                m_cells[which][i].delta = difference(c, rateText(c.delta, mbps));
        }
    };
    rateRow(Recording);
    rateRow(LiveView);

    for (int i = 0; i < n; ++i) {
        const engine::CompareCell& c = m_compared.row(engine::CompareRow::Storage).cells.at(i);
        m_cells[Storage][i].value = terabyteText(c.value);
        if (c.hasDelta)
            m_cells[Storage][i].delta = difference(c, terabyteText(c.delta));
    }

    auto countRow = [&](Row which) {
        const engine::CompareTableRow& row = m_compared.rows.at(which);
        for (int i = 0; i < n; ++i) {
            const engine::CompareCell& c = row.cells.at(i);
            // A column without a count gets kNone and no difference.
            if (!c.has) {
                m_cells[which][i].value = kNone;
                continue;
            }
            // Counts are cut to whole numbers; the difference is written as a magnitude, and its
            // sign comes from signedText.
            m_cells[which][i].value = QString::number(qint64(c.value));
            if (c.hasDelta)
                m_cells[which][i].delta = difference(c, QString::number(std::abs(qint64(c.delta))));
        }
    };
    countRow(Disks);
    countRow(Recorders);
    countRow(Switches);

    for (int i = 0; i < n; ++i) {
        const engine::ComparisonColumn& col = m_columns.at(i);
        const engine::CompareCell& c = m_compared.row(engine::CompareRow::Uplink).cells.at(i);
        // Rounded to one decimal: 12.34 gives 12.3, and the difference is rounded the same way.
        m_cells[Uplink][i].value = FigureText::mbps(std::round(c.value * 10.0) / 10.0);
        if (c.hasDelta)
            m_cells[Uplink][i].delta = difference(c, FigureText::mbps(std::round(std::fabs(c.delta) * 10.0) / 10.0));
        // The link is a kind and not a number, so a variant's difference says what the plan has,
        // or that it is the same; the plan's own column gets no difference.
        m_cells[Link][i].value = FigureText::link(col.figures.network.link);
        if (i > 0 && col.figures.network.link != base.figures.network.link)
            m_cells[Link][i].delta = tr("plan: %1").arg(FigureText::link(base.figures.network.link));
        else if (i > 0)
            m_cells[Link][i].delta = tr("as the plan");
    }

    // Cost texts are written only when the engine shows the row; otherwise the cells stay empty.
    if (m_rowShown[Cost]) {
        const engine::CompareTableRow& row = m_compared.row(engine::CompareRow::Cost);
        for (int i = 0; i < n; ++i) {
            const engine::ComparisonColumn& col = m_columns.at(i);
            const engine::CompareCell& c = row.cells.at(i);
            // Each column is written in its own bill's currency.
            const QString currency = col.figures.bom.currency;
            if (!c.has) {
                m_cells[Cost][i].value = kNone;
                continue;
            }
            m_cells[Cost][i].value = costText(c.value, currency);
            // A bill with unpriced lines totals less than the site costs; the
            // mark keeps a cheap-looking column from passing for the cheapest.
            if (col.figures.bom.unpriced > 0)
                m_cells[Cost][i].value += kUnpricedMark;
            if (c.hasDelta)
                m_cells[Cost][i].delta = difference(c, costText(c.delta, currency));
        }
    }
}

bool ComparePage::isWorkable(int column) const
{
    // A column the engine gave no verdict for, out of range included, counts as workable and so is
    // never marked.
    return column < 0 || column >= m_compared.workable.size() || m_compared.workable.at(column);
}

ComparePage::Cell ComparePage::cell(Row row, int column) const
{
    // A hidden row or an index out of range gives an empty Cell rather than failing.
    if (row < 0 || row >= m_cells.size() || !m_rowShown.value(row) || column < 0 || column >= m_cells.at(row).size())
        return Cell();
    return m_cells.at(row).at(column);
}

bool ComparePage::isRowShown(Row row) const
{
    // False before the first fillCells, when the flags are still empty.
    return m_rowShown.value(row, false);
}

QStringList ComparePage::problemsShown(int column) const
{
    // An index out of range gives an empty list.
    return column >= 0 && column < m_columns.size() ? m_columns.at(column).problems : QStringList();
}

void ComparePage::rebuild()
{
    // The cells are filled first: every widget made below reads them.
    fillCells();
    // The grid is made again: a comparison has a handful of columns and rows.
    while (QLayoutItem* item = m_grid->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            // Gone at once, not at the next turn of the event loop: nothing
            // may find the old cells.
            w->hide();
            // Leaving m_table's children now also keeps the old cells out of the loop near the end
            // that shows every child of the table.
            w->setParent(nullptr);
            w->deleteLater();
        }
        delete item;
    }
    // The grid keeps its column count after its items are gone, so columns that a removed variant
    // used must lose their stretch.
    for (int c = 0; c < m_grid->columnCount(); ++c)
        m_grid->setColumnStretch(c, 0);

    const int variants = m_plan.variants.size();
    // Add is disabled at the limit; addVariant checks it again.
    m_addButton->setEnabled(variants < engine::kMaxVariants);
    m_addButton->setToolTip(variants < engine::kMaxVariants
                                ? tr("Add a variant: the plan with some changes, shown beside it")
                                : tr("A plan has at most %1 variants.").arg(engine::kMaxVariants));
    m_intro->setText(variants == 0
                         //~ kind help
                         ? tr("What if? Add a variant (another encoding, fewer days kept, RAID 6, …) and see its "
                              "figures beside the plan's. The plan itself stays as it is.")
                         : //~ kind help
                           tr("%1 of %2 variants. Each figure shows the difference to the plan; the lowest of each "
                                "row is marked.")
                                 .arg(variants)
                                 .arg(engine::kMaxVariants));

    const int n = m_columns.size();
    // Headers: the plan, then each variant with its menu.
    auto* corner = new QLabel(m_table);
    corner->setObjectName(QStringLiteral("compareCorner"));
    m_grid->addWidget(corner, 0, 0);
    // Column i of the comparison goes to grid column i + 1; grid column 0 holds the row titles.
    for (int i = 0; i < n; ++i) {
        QWidget* header = nullptr;
        if (i == 0) {
            auto* label = new QLabel(tr("Plan"), m_table);
            label->setObjectName(QStringLiteral("compareHeaderPlan"));
            label->setAlignment(Qt::AlignCenter);
            header = label;
        } else {
            auto* button = new QToolButton(m_table);
            button->setObjectName(QStringLiteral("compareHeader%1").arg(i));
            // A long name is cut, whole in the tooltip.
            const QString name = button->fontMetrics().elidedText(m_columns.at(i).name, Qt::ElideRight, 140);
            button->setText(name + QStringLiteral("  ▾"));
            button->setAccessibleName(m_columns.at(i).name);
            button->setToolTip(tr("%1: edit, rename, remove or make it the plan").arg(m_columns.at(i).name));
            button->setPopupMode(QToolButton::InstantPopup);
            button->setToolButtonStyle(Qt::ToolButtonTextOnly);
            button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            auto* menu = new QMenu(button);
            menu->setObjectName(QStringLiteral("compareVariantMenu"));
            // The variant's index is the column less one; a column with no variant behind it gets
            // a menu without actions.
            const int index = i - 1;
            if (index < variants) {
                // Each action is connected with the menu as its context, so the connections end
                // when the menu goes with its header at the next rebuild.
                auto add = [menu](const char* name, const QString& text, auto slot) {
                    QAction* a = menu->addAction(text);
                    a->setObjectName(QString::fromLatin1(name));
                    QObject::connect(a, &QAction::triggered, menu, slot);
                    return a;
                };
                add("compareEditVariant", tr("Edit…"), [this, index] { editVariant(index); });
                add("compareRenameVariant", tr("Rename…"), [this, index] { renameVariant(index); });
                add("compareRemoveVariant", tr("Remove"), [this, index] { removeVariant(index); });
                menu->addSeparator();
                add("compareMakePlan", tr("Make This the Plan"), [this, index] { makeThePlan(index); });
            }
            button->setMenu(menu);
            header = button;
        }
        // At least 110 pixels, or what the header needs if that is more.
        header->setMinimumWidth(qMax(110, header->sizeHint().width()));
        m_grid->addWidget(header, 0, i + 1);
        // The data columns share any spare width equally; the titles' column takes none.
        m_grid->setColumnStretch(i + 1, 1);

        // What the column changes, in words.
        auto* summary = new QLabel(m_table);
        summary->setObjectName(QStringLiteral("compareSummary%1").arg(i));
        summary->setProperty("summary", true);
        summary->setWordWrap(true);
        summary->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        if (i == 0) {
            summary->setText(tr("as planned"));
        } else if (i - 1 < variants) {
            const engine::Variant& v = m_plan.variants.at(i - 1);
            QStringList parts;
            // "Not workable" leads the summary, before the variant's changes and groups.
            if (!isWorkable(i))
                parts << tr("Not workable");
            for (const engine::VariantChange& ch : v.changes)
                parts << QStringLiteral("%1: %2").arg(VariantDialog::keyLabel(ch.key), VariantDialog::valueLabel(ch));
            if (!v.groups.isEmpty())
                parts << tr("Groups: %1").arg(v.groups.join(QStringLiteral(", ")));
            summary->setText(parts.join(QLatin1Char('\n')));
        }
        m_grid->addWidget(summary, 1, i + 1);
    }

    // Data rows start under the headers (row 0) and the summaries (row 1); a hidden row takes no
    // grid row.
    int gridRow = 2;
    bool anyUnsized = false;
    for (int r = 0; r < RowCount; ++r) {
        if (!m_rowShown.at(r))
            continue;
        auto* title = new QLabel(rowTitle(Row(r)), m_table);
        title->setObjectName(QStringLiteral("compareRowTitle"));
        title->setWordWrap(true);
        title->setMinimumWidth(90);
        m_grid->addWidget(title, gridRow, 0);
        for (int i = 0; i < n; ++i) {
            const Cell& c = m_cells.at(r).at(i);
            auto* frame = new QFrame(m_table);
            frame->setObjectName(QStringLiteral("compareCell"));
            frame->setProperty("best", c.best);
            frame->setProperty("plan", i == 0);
            frame->setProperty("unworkable", !isWorkable(i));
            // "Lowest" is said first, even in a column that is not workable; the engine's reasons
            // are joined with spaces.
            frame->setToolTip(c.best          ? tr("The lowest of the row")
                              : isWorkable(i) ? QString()
                                              : tr("Not workable: %1").arg(m_compared.reasons.at(i).join(QLatin1Char(' '))));
            auto* box = new QVBoxLayout(frame);
            box->setContentsMargins(6, 3, 6, 3);
            box->setSpacing(0);
            // A cell in a row made tall by a wrapped neighbour keeps its
            // lines together, in the middle.
            box->addStretch(1);
            auto* value = new QLabel(c.value, frame);
            value->setObjectName(QStringLiteral("compareValue"));
            value->setAlignment(Qt::AlignCenter);

            box->addWidget(value);
            // The plan's own column has no difference line.
            if (i > 0) {
                auto* delta = new QLabel(c.delta, frame);
                delta->setObjectName(QStringLiteral("compareDelta"));
                delta->setAlignment(Qt::AlignCenter);
                delta->setWordWrap(true);
                const QString d = c.delta;
                // The style reads the sign from the first character: the minus sign is "less", "+"
                // is "more", and anything else ("±", a link text, or nothing) is "same".
                delta->setProperty("sign", d.startsWith(kMinus)           ? QStringLiteral("less")
                                               : d.startsWith(QLatin1Char('+')) ? QStringLiteral("more")
                                                                                : QStringLiteral("same"));
                box->addWidget(delta);
            }
            box->addStretch(1);
            // One column without a disk count anywhere is enough for the note below.
            anyUnsized = anyUnsized || (r == Disks && c.value == kNone);
            // Polished after its properties are set, so that the style sees them.
            repolish(frame);
            m_grid->addWidget(frame, gridRow, i + 1);
        }
        ++gridRow;
    }

    // Why a column's figures are not all there.
    for (int i = 0; i < n; ++i) {
        const QStringList& problems = m_columns.at(i).problems;
        if (problems.isEmpty())
            continue;
        auto* label = new QLabel(m_table);
        label->setObjectName(QStringLiteral("compareProblems%1").arg(i));
        label->setProperty("problems", true);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setText(QStringLiteral("• ") + problems.join(QStringLiteral("\n• ")));
        m_grid->addWidget(label, gridRow, i + 1);
    }
    ++gridRow;
    if (anyUnsized) {
        //~ kind help
        auto* note = new QLabel(tr("Disks and recorders are counted once the plan or the variant has a storage system "
                                   "(the Storage System tab, or a disk, RAID, bays or recorder change)."),
                                m_table);
        note->setObjectName(QStringLiteral("compareNote"));
        note->setWordWrap(true);
        m_grid->addWidget(note, gridRow, 0, 1, n + 1);
        ++gridRow;
    }
    // The note is shown only when the cost row is shown and some column knows its cost while its
    // bill has unpriced lines.
    const bool anyUnpriced = m_rowShown.at(Cost) && std::any_of(m_columns.cbegin(), m_columns.cend(), [](const engine::ComparisonColumn& c) {
        return c.values.costKnown && c.figures.bom.unpriced > 0;
    });
    if (anyUnpriced) {
        //~ kind help
        auto* note = new QLabel(tr("%1: some lines of the bill have no price and are left out of the total.").arg(kUnpricedMark), m_table);
        note->setObjectName(QStringLiteral("compareUnpricedNote"));
        note->setWordWrap(true);
        m_grid->addWidget(note, gridRow, 0, 1, n + 1);
    }

    // The chart: the main rows.
    QStringList names;
    for (int i = 0; i < n; ++i)
        names << (i == 0 ? tr("Plan") : m_columns.at(i).name);
    QVector<CompareChart::Row> rows;
    // A row is left out when it is hidden or when every one of its cells is kNone. Bar lengths
    // come from the unrounded figures, and their texts from the table's cells.
    auto chartRow = [&](Row r, auto get) {
        if (!m_rowShown.at(r))
            return;
        CompareChart::Row row;
        row.title = rowTitle(r);
        bool any = false;
        for (int i = 0; i < n; ++i) {
            const Cell& c = m_cells.at(r).at(i);
            CompareChart::Bar bar;
            bar.text = c.value;
            bar.best = c.best;
            bar.value = c.value == kNone ? 0.0 : get(m_columns.at(i).values);
            any = any || c.value != kNone;
            row.bars << bar;
        }
        if (any)
            rows << row;
    };
    chartRow(Recording, [](const engine::ComparisonFigures& f) { return f.recordingKbps; });
    chartRow(Storage, [](const engine::ComparisonFigures& f) { return f.requiredGB; });
    chartRow(Recorders, [](const engine::ComparisonFigures& f) { return double(f.recorders); });
    chartRow(Cost, [](const engine::ComparisonFigures& f) { return f.cost; });
    // Shown now, not at the next turn of the event loop as a layout shows
    // them, so that the table is measured with all of them.
    for (QObject* o : m_table->children()) {
        if (o->isWidgetType())
            static_cast<QWidget*>(o)->show();
    }
    m_chart->setChart(names, rows);
    // The chart is shown only when at least one variant stands beside the plan.
    const bool chartShown = n > 1;
    m_chart->setVisible(chartShown);
    m_chartTitle->setVisible(chartShown);
    // Measured after the show loop above, so that every new widget counts.
    fitTableHeight();
}

void ComparePage::fitTableHeight()
{
    if (!m_layout)
        return;
    // The table's whole height, and room for the sideways scroll bar when
    // its columns are wider than the view.
    m_grid->activate();
    const int minWidth = m_table->minimumSizeHint().width();
    const int width = qMax(minWidth, m_tableScroll->viewport()->width());
    // Measured at the width it is shown at, so that wrapped labels count: a table needing 700
    // pixels in a view 500 wide is measured at 700, and the scroll bar's height is added below.
    int height = m_table->hasHeightForWidth() ? m_table->heightForWidth(width) : m_table->sizeHint().height();
    if (height <= 0)
        height = m_table->sizeHint().height();
    if (minWidth > m_tableScroll->viewport()->width())
        height += m_tableScroll->horizontalScrollBar()->sizeHint().height();
    m_tableScroll->setFixedHeight(height);
}

void ComparePage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A new width wraps labels differently, so the height is fitted again.
    fitTableHeight();
}

// ------------------------------------------------------------------ edits

QStringList ComparePage::otherNames(int except) const
{
    // The names of every variant but `except`, for the dialogs; −1, as addVariant passes, leaves
    // none out.
    QStringList names;
    for (int i = 0; i < m_plan.variants.size(); ++i) {
        if (i != except)
            names << m_plan.variants.at(i).name;
    }
    return names;
}

void ComparePage::showMessage(const QString& title, const QString& text)
{
    // A modal message, centred on the window; this waits until it is closed.
    zodiz::BaseDialog dialog;
    dialog.prepareMessage(QStringLiteral("CompareMessage"), title, text, QSize(360, 220), true);
    zodiz::centreOnWindow(this, &dialog);
    zodiz::DialogRunner::exec(&dialog);
}

void ComparePage::addVariant()
{
    if (m_plan.variants.size() >= engine::kMaxVariants) {
        showMessage(tr("Add Variant"), tr("A plan has at most %1 variants.").arg(engine::kMaxVariants));
        return;
    }
    VariantDialog dialog(m_plan, engine::Variant(), otherNames(-1), m_catalogue);
    zodiz::centreOnWindow(this, &dialog);
    // A cancelled dialog, or one that still reports a problem, changes nothing.
    if (zodiz::DialogRunner::exec(&dialog) != QDialog::Accepted || !dialog.problem().isEmpty())
        return;
    // The page never changes m_plan itself: it emits the whole new list with the name of the
    // action, and its figures change only when showComparison is called again.
    QVector<engine::Variant> variants = m_plan.variants;
    variants.append(dialog.variant());
    emit variantsEdited(variants, tr("Add Variant"));
}

void ComparePage::editVariant(int index)
{
    if (index < 0 || index >= m_plan.variants.size())
        return;
    VariantDialog dialog(m_plan, m_plan.variants.at(index), otherNames(index), m_catalogue);
    zodiz::centreOnWindow(this, &dialog);
    if (zodiz::DialogRunner::exec(&dialog) != QDialog::Accepted || !dialog.problem().isEmpty())
        return;
    QVector<engine::Variant> variants = m_plan.variants;
    // A variant that comes back unchanged emits nothing.
    if (variants.at(index) == dialog.variant())
        return;
    variants[index] = dialog.variant();
    emit variantsEdited(variants, tr("Edit Variant"));
}

void ComparePage::renameVariant(int index)
{
    if (index < 0 || index >= m_plan.variants.size())
        return;
    VariantNameDialog dialog(m_plan.variants.at(index), otherNames(index));
    zodiz::centreOnWindow(this, &dialog);
    if (zodiz::DialogRunner::exec(&dialog) != QDialog::Accepted || !dialog.problem().isEmpty())
        return;
    QVector<engine::Variant> variants = m_plan.variants;
    // The same name emits nothing.
    if (variants.at(index).name == dialog.name())
        return;
    variants[index].name = dialog.name();
    emit variantsEdited(variants, tr("Rename Variant"));
}

void ComparePage::removeVariant(int index)
{
    if (index < 0 || index >= m_plan.variants.size())
        return;
    QVector<engine::Variant> variants = m_plan.variants;
    // Removed at once, without asking.
    variants.removeAt(index);
    emit variantsEdited(variants, tr("Remove Variant"));
}

void ComparePage::makeThePlan(int index)
{
    if (index < 0 || index >= m_plan.variants.size())
        return;
    const int column = index + 1;
    // A workable variant becomes the plan at once; for one that is not, the user is asked first.
    // The size check keeps the column lookups below in range.
    if (!isWorkable(column) && column < m_columns.size()) {
        // The plan would quietly lose what the variant cannot have: say what,
        // and why, before anything changes.
        const QStringList lost = engine::comparisonLosses(m_columns.first(), m_columns.at(column));
        QString text = tr("“%1” is not workable: %2").arg(m_columns.at(column).name,
                                                          m_compared.reasons.at(column).join(QLatin1Char(' ')));
        if (!lost.isEmpty())
            text += QLatin1Char('\n') + tr("The plan would lose %1.").arg(lost.join(tr(", ")));
        text += QLatin1Char('\n') + tr("Make it the plan anyway?");
        zodiz::BaseDialog dialog;
        dialog.prepareMessage(QStringLiteral("CompareUnworkableQuestion"), tr("Make This the Plan"), text,
                              QSize(440, 240), false);
        zodiz::centreOnWindow(this, &dialog);
        // Declining leaves everything as it was.
        if (zodiz::DialogRunner::exec(&dialog) != QDialog::Accepted)
            return;
    }
    emit makeVariantThePlan(index);
}
