#include "tabletext.h"

#include <QProcess>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// A one-cell table whose title, headers and cell all read text.
std::unique_ptr<QStandardItemModel> tableOf(const QString &text)
{
    auto model = std::make_unique<QStandardItemModel>(1, 1);
    model->setHorizontalHeaderItem(0, new QStandardItem(text));
    model->setVerticalHeaderItem(0, new QStandardItem(text));
    model->setItem(0, 0, new QStandardItem(text));
    return model;
}

// What goes wrong with text that is not escaped: a tabular cut short by & or \\, a comment
// that swallows the rest of a row, math mode that never ends.
const QStringList kAwkwardTexts = {
    "50% & more", "a_b", "#1", "{x}", "$5", "x^2", "~p", "back\\slash", "1 < 2 > 0 | 3",
    "Table d'addition", "Réciproques", "Additionstabelle für F_17"};

} // namespace

// The tables as text: fields quoted for a spreadsheet, text escaped for LaTeX, and a LaTeX
// document that compiles.
class TestTableText : public QObject
{
    Q_OBJECT

private slots:
    void csvQuotesWhatASpreadsheetWouldSplit_data();
    void csvQuotesWhatASpreadsheetWouldSplit();
    void csvSeparatesTheTablesByEmptyLines();
    void latexEscapesWhatLatexWouldRead_data();
    void latexEscapesWhatLatexWouldRead();
    void latexDocumentCompiles();
};

void TestTableText::csvQuotesWhatASpreadsheetWouldSplit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::newRow("a number stands as it is") << "16" << "16";
    QTest::newRow("a row header as the program shows it") << "-p" << "-p";
    QTest::newRow("a comma would split the field") << "a, b" << "\"a, b\"";
    QTest::newRow("a quote is doubled inside quotes") << "say \"16\"" << "\"say \"\"16\"\"\"";
    QTest::newRow("a line break would end the row") << "two\nlines" << "\"two\nlines\"";
}

void TestTableText::csvQuotesWhatASpreadsheetWouldSplit()
{
    QFETCH(QString, text);
    QFETCH(QString, field);
    const auto model = tableOf(text);
    const QString csv = TableText::csv({{text, model.get()}});
    // Title; corner and column header; row header and cell.
    QCOMPARE(csv, field + "\n," + field + "\n" + field + "," + field + "\n");
}

void TestTableText::csvSeparatesTheTablesByEmptyLines()
{
    const auto first = tableOf(QStringLiteral("1"));
    const auto second = tableOf(QStringLiteral("2"));
    QCOMPARE(TableText::csv({{QStringLiteral("One"), first.get()}, {QStringLiteral("Two"), second.get()}}),
             QStringLiteral("One\n,1\n1,1\n\nTwo\n,2\n2,2\n"));
}

void TestTableText::latexEscapesWhatLatexWouldRead_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escaped");
    QTest::newRow("numbers and the row headers stay") << "1/p" << "1/p";
    QTest::newRow("percent and ampersand") << "50% & more" << "50\\% \\& more";
    QTest::newRow("underscore, hash, braces, dollar")
        << "a_b #{x} $5" << "a\\_b \\#\\{x\\} \\$5";
    QTest::newRow("circumflex, tilde, backslash")
        << "x^2 ~p \\" << "x\\textasciicircum{}2 \\textasciitilde{}p \\textbackslash{}";
    QTest::newRow("signs the default font prints as others") << "1 < 2 > 0 | 3" << "1 $<$ 2 $>$ 0 $|$ 3";
}

void TestTableText::latexEscapesWhatLatexWouldRead()
{
    QFETCH(QString, text);
    QFETCH(QString, escaped);
    const auto model = tableOf(text);
    const QString latex = TableText::latex({{text, model.get()}});
    QVERIFY2(latex.contains("\\textbf{" + escaped + "}"), qPrintable(latex));
    QVERIFY2(latex.contains(" & " + escaped + " \\\\\n\\hline\n" + escaped + " & " + escaped + " \\\\\n"),
             qPrintable(latex));
}

// pdflatex reads every awkward text without an error and sets each one-cell table in a
// tabular of its own.
void TestTableText::latexDocumentCompiles()
{
    const QString pdflatex = QStandardPaths::findExecutable(QStringLiteral("pdflatex"));
    QVERIFY2(!pdflatex.isEmpty(), "pdflatex (texlive-latex-base) is installed by scripts/bootstrap");
    std::vector<std::unique_ptr<QStandardItemModel>> models;
    QList<TitledTable> tables;
    for (const QString &text : kAwkwardTexts) {
        models.push_back(tableOf(text));
        tables << TitledTable{text, models.back().get()};
    }
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QCOMPARE(TableText::save(tables, folder.filePath(QStringLiteral("tables.tex")), TableText::Format::Latex),
             QString());

    QProcess latex;
    latex.setWorkingDirectory(folder.path());
    // TeX writes its font caches under HOME; keep them in the temporary folder.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), folder.path());
    latex.setProcessEnvironment(environment);
    latex.start(pdflatex, {"-interaction=nonstopmode", "-halt-on-error", "-no-shell-escape", "tables.tex"});
    QVERIFY(latex.waitForFinished(60000));
    const QString log = QString::fromLocal8Bit(latex.readAllStandardOutput());
    QVERIFY2(latex.exitCode() == 0, qPrintable(log.right(2000)));
    QVERIFY2(!log.contains(QLatin1String("Warning")), qPrintable(log.right(2000)));
    QVERIFY(QFileInfo(folder.filePath(QStringLiteral("tables.pdf"))).size() > 0);
}

QTEST_GUILESS_MAIN(TestTableText)
#include "tst_tabletext.moc"
