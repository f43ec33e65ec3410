#include "fieldtables.h"

#include "modarith.h"

#include <QStandardItemModel>

namespace {

QStandardItem *header(int value)
{
    return new QStandardItem(QString::number(value));
}

QStandardItem *cell(const QString &text)
{
    auto *item = new QStandardItem(text);
    item->setEditable(false);
    return item;
}

QStandardItem *cell(int value)
{
    return cell(QString::number(value));
}

constexpr int kAdditiveRow = 0;
constexpr int kMultiplicativeRow = 1;

} // namespace

QStandardItemModel *FieldTables::addition(int p, QObject *parent)
{
    auto *model = new QStandardItemModel(parent);
    for (int i = 0; i < p; ++i) {
        model->setHorizontalHeaderItem(i, header(i));
        model->setVerticalHeaderItem(i, header(i));
        for (int j = 0; j < p; ++j)
            model->setItem(i, j, cell(addMod(i, j, p)));
    }
    return model;
}

QStandardItemModel *FieldTables::multiplication(int p, QObject *parent)
{
    auto *model = new QStandardItemModel(parent);
    for (int l = 1; l < p; ++l) {
        model->setHorizontalHeaderItem(l - 1, header(l));
        model->setVerticalHeaderItem(l - 1, header(l));
        for (int m = 1; m < p; ++m)
            model->setItem(l - 1, m - 1, cell(mulMod(l, m, p)));
    }
    return model;
}

QStandardItemModel *FieldTables::inverses(int p, QObject *parent)
{
    auto *model = new QStandardItemModel(parent);
    // Setting the header of row 1 creates both rows, so they exist even for p = 0.
    model->setVerticalHeaderItem(kMultiplicativeRow, new QStandardItem(tr("1/p")));
    model->setVerticalHeaderItem(kAdditiveRow, new QStandardItem(tr("-p")));
    for (int x = 0; x < p; ++x) {
        model->setHorizontalHeaderItem(x, header(x));
        const int inverse = solveMod(1, x, p);
        model->setItem(kMultiplicativeRow, x, cell(inverse > 0 ? QString::number(inverse) : QString()));
        model->setItem(kAdditiveRow, x, cell(subMod(0, x, p)));
    }
    return model;
}
