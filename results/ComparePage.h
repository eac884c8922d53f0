// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/Comparison.h"
#include "engine/Plan.h"

#include <QColor>
#include <QStringList>
#include <QVector>
#include <QWidget>

class QGridLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
namespace engine {
class Catalogue;
}

// The main rows of a comparison as bars, one bar per column, each row's
// bars scaled to its largest value. The texts and lengths come ready from
// the page; the colours from the skin.
class CompareChart : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor planColor READ planColor WRITE setPlanColor)
    Q_PROPERTY(QColor variantColor READ variantColor WRITE setVariantColor)
    Q_PROPERTY(QColor bestColor READ bestColor WRITE setBestColor)
    Q_PROPERTY(QColor trackColor READ trackColor WRITE setTrackColor)
    Q_PROPERTY(QColor mutedColor READ mutedColor WRITE setMutedColor)
public:
    struct Bar {
        QString text;      // the value as the table shows it; "—" for none
        double value = 0;  // <= 0 draws no bar
        bool best = false;
    };
    struct Row {
        QString title;
        QVector<Bar> bars; // one per column, the plan first
    };

    explicit CompareChart(QWidget* parent = nullptr);

    void setChart(const QStringList& columns, const QVector<Row>& rows);
    const QVector<Row>& rows() const { return m_rows; }
    const QStringList& columns() const { return m_columns; }

    QColor planColor() const { return m_plan; }
    void setPlanColor(const QColor& c) { m_plan = c; update(); }
    QColor variantColor() const { return m_variant; }
    void setVariantColor(const QColor& c) { m_variant = c; update(); }
    QColor bestColor() const { return m_best; }
    void setBestColor(const QColor& c) { m_best = c; update(); }
    QColor trackColor() const { return m_track; }
    void setTrackColor(const QColor& c) { m_track = c; update(); }
    QColor mutedColor() const { return m_muted; }
    void setMutedColor(const QColor& c) { m_muted = c; update(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int rowHeight() const;
    int titleHeight() const;

    QStringList m_columns;
    QVector<Row> m_rows;
    QColor m_plan{0x8a, 0x96, 0xa3};
    QColor m_variant{0x1e, 0x88, 0xe5};
    QColor m_best{0x15, 0x65, 0xc0};
    QColor m_track{0xf1, 0xf4, 0xf7};
    QColor m_muted{0x8a, 0x96, 0xa3};
};

// The plan beside its variants: a column each, the plan first, a row for
// each figure with each variant's difference to the plan and the best value
// of the row marked, a chart of the main rows and each variant's problems.
// It computes nothing: showComparison() gives it the document's comparison
// (engine::compareVariants) and it formats it. Variants are added, edited,
// renamed, removed and made the plan here; each edit is announced as the
// whole new list of variants (or the variant to make the plan) for the
// plan document to take.
class ComparePage : public QWidget
{
    Q_OBJECT
public:
    // The rows, in the order shown.
    enum Row { Recording, LiveView, Storage, Disks, Recorders, Uplink, Link, Switches, Cost, RowCount };

    explicit ComparePage(QWidget* parent = nullptr);
    ~ComparePage() override;
    // Builds the page's widgets if they are not built yet.
    void ensureUi();

    // The choices the variant dialog offers come from `catalogue` (may be
    // null: typed values only). It must outlive the page.
    void setCatalogue(const engine::Catalogue* catalogue) { m_catalogue = catalogue; }

    // Shows `plan`'s variants and `columns` (the plan first).
    void showComparison(const engine::Plan& plan, const QVector<engine::ComparisonColumn>& columns);
    // Whether the comparison shown is out of date (the plan changed while
    // the page was hidden); cleared by showComparison.
    void markStale() { m_stale = true; }
    bool isStale() const { return m_stale; }

    // What a cell shows: the value, the difference to the plan ("" for the
    // plan's column and rows without one) and whether it is the row's best.
    // Empty for a row not shown.
    struct Cell {
        QString value;
        QString delta;
        bool best = false;
    };
    Cell cell(Row row, int column) const;
    bool isRowShown(Row row) const;
    int columnCount() const { return m_columns.size(); }
    const CompareChart* chart() const { return m_chart; }
    // The problems listed under a column.
    QStringList problemsShown(int column) const;
    // False for a column that leaves channels unrecorded or cameras
    // unpowered: its figures are struck through and never marked best.
    bool isWorkable(int column) const;

    // The actions of the view, as its buttons and menus run them.
    void addVariant();
    void editVariant(int index);
    void renameVariant(int index);
    void removeVariant(int index);
    void makeThePlan(int index);

signals:
    // The whole new list of variants, the step named `text` ("Add
    // Variant", ...).
    void variantsEdited(const QVector<engine::Variant>& variants, const QString& text);
    // The variant at `index` (of the plan's variants) is to be made the plan.
    void makeVariantThePlan(int index);
    // The page came into view: the comparison may be out of date.
    void shown();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setupUi();
    void fitTableHeight();
    void retranslateUi();
    void rebuild();
    void fillCells();
    QString rowTitle(Row row) const;
    // Names the variants other than the one at `except` have.
    QStringList otherNames(int except) const;
    void showMessage(const QString& title, const QString& text);

    const engine::Catalogue* m_catalogue = nullptr;
    engine::Plan m_plan;
    QVector<engine::ComparisonColumn> m_columns;
    engine::ComparisonTable m_compared;
    bool m_stale = true;

    QVBoxLayout* m_layout = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_intro = nullptr;
    QPushButton* m_addButton = nullptr;
    QScrollArea* m_scroll = nullptr;
    QScrollArea* m_tableScroll = nullptr;
    QWidget* m_table = nullptr;
    QGridLayout* m_grid = nullptr;
    QLabel* m_chartTitle = nullptr;
    CompareChart* m_chart = nullptr;
    QVector<QVector<Cell>> m_cells; // [row][column]
    QVector<bool> m_rowShown;
};
