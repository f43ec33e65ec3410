#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <optional>

class QAbstractItemModel;

// A table of the Tables mode with the title shown above it.
struct TitledTable
{
    QString title;
    const QAbstractItemModel *model = nullptr;
};

// The tables as text for a spreadsheet or a worksheet: each table with its title, its
// column headers and each row after its row header, as the views show them.
class TableText
{
    Q_DECLARE_TR_FUNCTIONS(TableText)

public:
    enum class Format { Csv, Latex };

    // From the file name's extension (.csv, .tex), in any case; none for another.
    static std::optional<Format> formatOf(const QString &fileName);

    // One file, one block per table: its title alone on a line, the header row (an empty
    // corner, then the column headers) and the rows, with an empty line between blocks.
    // Fields are quoted as RFC 4180 asks where they need it.
    static QString csv(const QList<TitledTable> &tables);
    // A complete document that compiles as it is, each table a tabular under its title: the
    // row headers left of a rule and the column headers above one, as in the program.
    static QString latex(const QList<TitledTable> &tables);

    // Writes the tables; the file appears only once written whole. Returns what went wrong,
    // empty on success.
    static QString save(const QList<TitledTable> &tables, const QString &fileName, Format format);
};
