// How the time to write an exercise sheet's PDF grows with the sheet: the time per
// exercise for 20, 200 and 1000 exercises, and its ratio to the 20-exercise sheet's.
// Laying out in one pass keeps the ratios near 1; a layout that goes over the pages
// again for every exercise makes them grow with the sheet. The HTML and the Moodle
// bank are measured alike.
//   bench_sheetwriter [rounds]   (alternating rounds of every size, medians; 5 by default)

#include "exercisegenerator.h"
#include "fieldcurve.h"
#include "sheetwriter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kSizes[] = {20, 200, 1000};

// A sheet of every kind on y² = x³ + 2x + 2 over F_17; beyond what one sheet holds, sheets
// of other seeds follow one another, as a teacher's term of them would.
ExerciseSheet sheetOf(int count)
{
    const FieldCurve curve(2, 2, 17);
    ExerciseSheet sheet;
    for (std::uint32_t seed = 1; int(sheet.exercises.size()) < count; ++seed) {
        const int part = std::min(kMaxExercises, count - int(sheet.exercises.size()));
        const ExerciseSheet next = generateSheet(curve, {allExerciseKinds(), part, seed});
        if (sheet.exercises.empty())
            sheet = next;
        else
            sheet.exercises.insert(sheet.exercises.end(), next.exercises.begin(), next.exercises.end());
    }
    return sheet;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;
    const QTemporaryDir folder;

    struct Format
    {
        const char *name;
        SheetFormat format;
    };
    const Format formats[] = {{"PDF", SheetFormat::Pdf}, {"HTML", SheetFormat::Html}, {"Moodle XML", SheetFormat::MoodleXml}};
    std::vector<ExerciseSheet> sheets;
    for (int size : kSizes)
        sheets.push_back(sheetOf(size));

    for (const Format &format : formats) {
        const QString path = folder.filePath(QStringLiteral("sheet.") + SheetWriter::suffix(format.format));
        std::vector<std::vector<double>> perExercise(std::size(kSizes));
        for (int round = 0; round < rounds; ++round) {
            for (std::size_t size = 0; size < std::size(kSizes); ++size) {
                QElapsedTimer timer;
                timer.start();
                QString error;
                if (!SheetWriter::write(sheets[size], format.format, path, &error)) {
                    std::fprintf(stderr, "%s\n", qPrintable(error));
                    return 1;
                }
                perExercise[size].push_back(double(timer.nsecsElapsed()) / 1e6 / kSizes[size]);
            }
        }
        const double base = median(perExercise[0]);
        for (std::size_t size = 0; size < std::size(kSizes); ++size) {
            const double time = median(perExercise[size]);
            std::printf("%-10s %4d exercises: %7.3f ms per exercise, %6.2f x the 20-exercise sheet's\n",
                        format.name, kSizes[size], time, time / base);
        }
    }
    return 0;
}
