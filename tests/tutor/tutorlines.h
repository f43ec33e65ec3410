#pragma once

// What the tutor can show in a practice form's feedback label, for the tests that measure it
// against the label.
#include "tutortext.h"
#include "worksheet.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QStringList>

// Every line of a worksheet's boxes: each slip its rules know (and, for a point, its sign and
// its order), two of them together, a carried error with and without one, the value of
// another box and a value out of range alone, the fallbacks, and every hint as "Hint" shows it.
inline QStringList everyTutorLine(const Worksheet &sheet)
{
    QStringList lines;
    for (const Step &step : sheet.steps()) {
        std::vector<Finding> findings;
        for (const SlipRule &rule : step.slips)
            findings.push_back({rule.slip});
        if (sheet.right(step.box).isPoint()) {
            for (Slip slip : {Slip::NegatedPoint, Slip::SwappedCoordinates})
                findings.push_back({slip});
        }
        for (const Finding &first : findings) {
            for (const Finding &second : findings) {
                if (second.slip != first.slip)
                    lines << TutorText::line(sheet, {Diagnosis::Kind::Slips, step.box, {first, second}, {}, {}});
            }
            lines << TutorText::line(sheet, {Diagnosis::Kind::Carried, step.box, {first}, step.uses, {}});
        }
        for (const Finding &alone : {Finding{Slip::OutOfRange}, Finding{Slip::OtherBox, sheet.steps().back().box}})
            lines << TutorText::line(sheet, {Diagnosis::Kind::Slips, step.box, {alone}, {}, {}});
        lines << TutorText::line(sheet, {Diagnosis::Kind::Carried, step.box, {}, step.uses, {}})
              << TutorText::line(sheet, {Diagnosis::Kind::Recompute, step.box, {}, {}, step.uses})
              << TutorText::line(sheet, {Diagnosis::Kind::Recompute, step.box, {}, step.uses, {}});
        for (const QString &hint : TutorText::hints(sheet, step.box)) {
            lines << QCoreApplication::translate("PracticeTutor", "Hint for %1: %2")
                         .arg(TutorText::boxName(sheet, step.box), hint);
        }
    }
    return lines;
}

// Those of the lines that the label cannot hold, each with the height it needs.
inline QStringList linesTooLongFor(const QLabel *label, const QStringList &lines)
{
    const QFontMetrics metrics(label->font());
    const QRect room = label->contentsRect();
    QStringList tooLong;
    for (const QString &line : lines) {
        const QRect needed = metrics.boundingRect(room, Qt::TextWordWrap, line);
        if (needed.height() > room.height() || needed.width() > room.width())
            tooLong << QStringLiteral("%1 (%2 px): %3").arg(label->objectName()).arg(needed.height()).arg(line);
    }
    return tooLong;
}
