#include "chartaccessible.h"

#include "accessibleitems.h"
#include "attackchart.h"

#include <QChartView>
#include <QLocale>
#include <QScatterSeries>

namespace {

// A cell of the table: one text of one run.
class ChartCell : public AccessibleItem, public QAccessibleTableCellInterface
{
public:
    ChartCell(ChartAccessible *table, QChartView *view, int row, int column, const QString &text)
        : AccessibleItem(view, QAccessible::Cell, text), grid(table), row(row), column(column)
    {
    }

    QAccessibleInterface *parent() const override { return grid; }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface *>(this) : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column; }
    int rowIndex() const override { return row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return grid; }

private:
    ChartAccessible *grid;
    int row;
    int column;
};

QAccessibleInterface *chartFactory(const QString &, QObject *object)
{
    auto *view = qobject_cast<QChartView *>(object);
    if (view && view->objectName() == QLatin1String("measuredView"))
        return new ChartAccessible(view);
    return nullptr;
}

} // namespace

ChartAccessible::ChartAccessible(QChartView *view)
    : QAccessibleWidget(view, QAccessible::Table)
{
}

ChartAccessible::~ChartAccessible() = default;

void ChartAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(chartFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void *ChartAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

std::vector<QStringList> ChartAccessible::rows() const
{
    std::vector<QStringList> found;
    const auto *chart = qobject_cast<const MeasuredChart *>(static_cast<QChartView *>(widget())->chart());
    if (!chart)
        return found;
    // A series a method and thread count, named after them.
    for (const QAbstractSeries *series : chart->series()) {
        const auto *runs = qobject_cast<const QScatterSeries *>(series);
        if (!runs)
            continue;
        for (const QPointF &run : runs->points())
            found.push_back(QStringList{QString::number(qRound(run.x())), runs->name(), QLocale().toString(run.y(), 'g', 3)});
    }
    return found;
}

void ChartAccessible::refresh() const
{
    std::vector<QStringList> now = rows();
    if (now == shown)
        return;
    shown = std::move(now);
    auto *self = const_cast<ChartAccessible *>(this);
    auto *view = static_cast<QChartView *>(widget());
    std::vector<QAccessibleInterface *> made;
    for (int row = 0; row < int(shown.size()); ++row) {
        for (int column = 0; column < kColumns; ++column)
            made.push_back(new ChartCell(self, view, row, column, shown[std::size_t(row)][column]));
    }
    cells.replace(std::move(made));
}

int ChartAccessible::rowCount() const
{
    refresh();
    return int(shown.size());
}

QAccessibleInterface *ChartAccessible::cellAt(int row, int column) const
{
    refresh();
    if (row < 0 || row >= int(shown.size()) || column < 0 || column >= kColumns)
        return nullptr;
    return cells.at(row * kColumns + column);
}

QString ChartAccessible::columnDescription(int column) const
{
    switch (column) {
    case 0:
        return tr("Bits of n");
    case 1:
        return tr("Method");
    case 2:
        return tr("Seconds");
    default:
        return {};
    }
}

int ChartAccessible::childCount() const
{
    refresh();
    return cells.count();
}

QAccessibleInterface *ChartAccessible::child(int index) const
{
    refresh();
    return cells.at(index);
}

int ChartAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    refresh();
    return cells.indexOf(child);
}
