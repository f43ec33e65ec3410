#include "tabletext.h"

#include "wholefile.h"

#include <QAbstractItemModel>
#include <QFileInfo>

#include <functional>

namespace {

using Escape = std::function<QString(const QString &)>;

QString header(const QAbstractItemModel &model, Qt::Orientation orientation, int section)
{
    return model.headerData(section, orientation, Qt::DisplayRole).toString();
}

// Every row of a table as its fields, the header row first: corner, column headers; then
// each row header with its cells.
QList<QStringList> rowsOf(const QAbstractItemModel &model, const Escape &escape)
{
    QList<QStringList> rows;
    QStringList top{escape(QString())};
    for (int column = 0; column < model.columnCount(); ++column)
        top << escape(header(model, Qt::Horizontal, column));
    rows << top;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList fields{escape(header(model, Qt::Vertical, row))};
        for (int column = 0; column < model.columnCount(); ++column)
            fields << escape(model.index(row, column).data(Qt::DisplayRole).toString());
        rows << fields;
    }
    return rows;
}

QString csvField(const QString &text)
{
    static const QString special = QStringLiteral(",\"\r\n");
    for (const QChar c : text) {
        if (special.contains(c)) {
            QString quoted = text;
            quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
            return QLatin1Char('"') + quoted + QLatin1Char('"');
        }
    }
    return text;
}

// The characters LaTeX reads as commands in text, and those its default font encoding
// prints as other signs, written so that they print as themselves.
QString latexText(const QString &text)
{
    QString escaped;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            escaped += QLatin1String("\\textbackslash{}");
            break;
        case '^':
            escaped += QLatin1String("\\textasciicircum{}");
            break;
        case '~':
            escaped += QLatin1String("\\textasciitilde{}");
            break;
        case '{': case '}': case '$': case '&': case '#': case '_': case '%':
            escaped += QLatin1Char('\\') + c;
            break;
        case '<': case '>': case '|':
            escaped += QLatin1Char('$') + c + QLatin1Char('$');
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

QString latexTable(const TitledTable &table)
{
    const QAbstractItemModel &model = *table.model;
    QString text = QStringLiteral("\\noindent\\textbf{%1}\\par\\smallskip\n").arg(latexText(table.title));
    text += QStringLiteral("\\noindent\\begin{tabular}{r|%1}\n")
                .arg(QString(model.columnCount(), QLatin1Char('r')));
    const QList<QStringList> rows = rowsOf(model, latexText);
    for (int row = 0; row < rows.size(); ++row) {
        text += rows[row].join(QLatin1String(" & ")) + QLatin1String(" \\\\\n");
        if (row == 0)
            text += QLatin1String("\\hline\n");
    }
    return text + QLatin1String("\\end{tabular}\n");
}

} // namespace

std::optional<TableText::Format> TableText::formatOf(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("csv"))
        return Format::Csv;
    if (suffix == QLatin1String("tex"))
        return Format::Latex;
    return std::nullopt;
}

QString TableText::csv(const QList<TitledTable> &tables)
{
    QStringList blocks;
    for (const TitledTable &table : tables) {
        QString block = csvField(table.title) + QLatin1Char('\n');
        for (const QStringList &fields : rowsOf(*table.model, csvField))
            block += fields.join(QLatin1Char(',')) + QLatin1Char('\n');
        blocks << block;
    }
    return blocks.join(QLatin1Char('\n'));
}

QString TableText::latex(const QList<TitledTable> &tables)
{
    QStringList bodies;
    for (const TitledTable &table : tables)
        bodies << latexTable(table);
    // Narrow columns, so that the 18 columns of F_17 fit the width of the page.
    return QStringLiteral("\\documentclass{article}\n"
                          "\\usepackage[utf8]{inputenc}\n"
                          "\\setlength{\\tabcolsep}{3pt}\n"
                          "\\pagestyle{empty}\n"
                          "\\begin{document}\n"
                          "%1"
                          "\\end{document}\n")
        .arg(bodies.join(QLatin1String("\\bigskip\n\n")));
}

QString TableText::save(const QList<TitledTable> &tables, const QString &fileName, Format format)
{
    const QByteArray text = (format == Format::Csv ? csv(tables) : latex(tables)).toUtf8();
    return WholeFile::write(fileName, [&text](QIODevice &device) {
        return device.write(text) == text.size();
    });
}
