#include "recentcurvesmenu.h"

#include "curvedescription.h"
#include "curvecheck.h"
#include "programsettings.h"

namespace {

const QString kKey = QStringLiteral("recentCurves");

} // namespace

RecentCurvesMenu::RecentCurvesMenu(QWidget *parent)
    : QMenu(tr("Recent Curves"), parent)
{
    setObjectName(QStringLiteral("recentCurvesMenu"));
    menuAction()->setToolTip(tr("Commit a curve you used before, as \"Done\" would"));
    rebuild();
}

QList<RecentCurvesMenu::Curve> RecentCurvesMenu::stored()
{
    QList<Curve> curves;
    for (const QString &entry : ProgramSettings().value(kKey).toStringList()) {
        const QStringList parts = entry.split(QLatin1Char(','));
        if (parts.size() != 3)
            continue;
        bool ok[3] = {};
        const Curve curve{parts[0].toInt(&ok[0]), parts[1].toInt(&ok[1]), parts[2].toInt(&ok[2])};
        if (ok[0] && ok[1] && ok[2] && checkCurve(curve.a, curve.b, curve.p) == CurveProblem::None
            && !curves.contains(curve) && curves.size() < kLength)
            curves << curve;
    }
    return curves;
}

void RecentCurvesMenu::store(const QList<Curve> &curves)
{
    QStringList entries;
    for (const Curve &curve : curves)
        entries << QStringLiteral("%1,%2,%3").arg(curve.a).arg(curve.b).arg(curve.p);
    ProgramSettings().setValue(kKey, entries);
}

void RecentCurvesMenu::add(int a, int b, int p)
{
    QList<Curve> curves = stored();
    const Curve curve{a, b, p};
    curves.removeAll(curve);
    curves.prepend(curve);
    store(curves.mid(0, kLength));
    rebuild();
}

void RecentCurvesMenu::rebuild()
{
    clear();
    const QList<Curve> curves = stored();
    for (int i = 0; i < curves.size(); ++i) {
        const Curve curve = curves[i];
        // The first nine take their number as the shortcut letter.
        const QString number = i < 9 ? QStringLiteral("&%1").arg(i + 1) : QString::number(i + 1);
        QAction *entry = addAction(number + QStringLiteral("  ") + CurveDescription::equation(curve.a, curve.b, curve.p));
        entry->setToolTip(tr("Type a = %1, b = %2 and p = %3 and press \"Done\"").arg(curve.a).arg(curve.b).arg(curve.p));
        connect(entry, &QAction::triggered, this, [this, curve]() { emit curveChosen(curve.a, curve.b, curve.p); });
    }
    addSeparator();
    QAction *clearing = addAction(tr("Clear Menu"));
    clearing->setObjectName(QStringLiteral("clearRecentCurvesAction"));
    clearing->setToolTip(tr("Forget the curves listed here"));
    clearing->setEnabled(!curves.isEmpty());
    connect(clearing, &QAction::triggered, this, [this]() {
        store({});
        rebuild();
    });
    menuAction()->setEnabled(!curves.isEmpty());
}
