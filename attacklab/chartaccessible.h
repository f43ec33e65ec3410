#pragma once

#include "accessibleitems.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QStringList>

#include <vector>

class QChartView;

// The chart of the measured runs as a screen reader reads it: a table, a row a run, with the
// bits of n, the method (and its threads) and the seconds it took, as the chart's points show them.
class ChartAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
    Q_DECLARE_TR_FUNCTIONS(ChartAccessible)

public:
    explicit ChartAccessible(QChartView *view);
    ~ChartAccessible() override;

    // Installs the factory that gives the attack lab's view of its runs this interface; once is enough.
    static void install();

    QAccessible::Role role() const override { return QAccessible::Table; }
    void *interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override;
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface *> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override;
    int columnCount() const override { return kColumns; }
    QString rowDescription(int) const override { return {}; }
    int rowCount() const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

    static constexpr int kColumns = 3;

private:
    // The runs as the chart plots them, each row its three texts; the cells are made anew when
    // they change.
    std::vector<QStringList> rows() const;
    void refresh() const;

    mutable std::vector<QStringList> shown;
    mutable AccessibleItems cells;
};
