#pragma once

#include <QCoreApplication>

class QObject;
class QStandardItemModel;

// The arithmetic of F_p as item models, one per table of the Tables mode.
// Every cell is read-only; p = 0 gives empty tables.
class FieldTables
{
    Q_DECLARE_TR_FUNCTIONS(FieldTables)

public:
    // p × p, cell (i, j) = i + j.
    static QStandardItemModel *addition(int p, QObject *parent);
    // (p − 1) × (p − 1) over the nonzero elements, cell (i, j) = (i + 1)(j + 1).
    static QStandardItemModel *multiplication(int p, QObject *parent);
    // 2 × p: row "-p" the additive inverse of each x, row "1/p" its
    // multiplicative inverse (empty under 0).
    static QStandardItemModel *inverses(int p, QObject *parent);
};
