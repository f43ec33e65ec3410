// Renders the detail window in each of its cases to PNG files, for looking at by hand:
//   make build && QT_QPA_PLATFORM=offscreen build/tools/detailrenders/detailrenders [directory]
// writes detail-sum.png, detail-doubling.png, detail-opposite.png, detail-opposite-wide.png,
// detail-vertical.png,
// detail-step.png, detail-practice.png and detail-run.png (default directory /tmp).

#include "computewindow.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// P + Q on y^2 = x^3 + 2x + 2 over F_17, or on the curve given.
void request(ComputeWindow &w, CurvePoint P, CurvePoint Q, const FieldCurve &curve = FieldCurve(2, 2, 17))
{
    w.show();
    w.showComputation(curve.sumSteps(P, Q));
}

void press(ComputeWindow &w, const char *name)
{
    QTest::mouseClick(w.findChild<QPushButton *>(name), Qt::LeftButton);
}

void type(ComputeWindow &w, const char *box, const char *text)
{
    QTest::keyClicks(w.findChild<QLineEdit *>(box), text);
}

void save(ComputeWindow &w, const QString &dir, const char *name)
{
    const QString path = dir + "/detail-" + name + ".png";
    if (!w.grab().save(path))
        qWarning("could not write %s", qPrintable(path));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString("/tmp");

    ComputeWindow w(nullptr);
    w.setWindowTitle("Detail Computation");
    w.setGeometry(100, 100, 400, 640);

    request(w, makePoint(5, 1), makePoint(6, 3));
    save(w, dir, "sum");
    press(w, "runButton");
    save(w, dir, "run");

    request(w, makePoint(5, 1), makePoint(5, 1));
    save(w, dir, "doubling");
    press(w, "stepButton");
    type(w, "numEdit", "77");
    press(w, "stepButton");
    type(w, "denEdit", "2");
    press(w, "stepButton");
    save(w, dir, "step");

    request(w, makePoint(5, 1), makePoint(6, 3));
    press(w, "practiceButton");
    type(w, "dyEdit", "2");
    type(w, "dxEdit", "1");
    type(w, "invDxEdit", "1");
    type(w, "lambdaSumEdit", "3");
    press(w, "practiceButton");
    save(w, dir, "practice");

    request(w, makePoint(5, 1), makePoint(5, 16));
    save(w, dir, "opposite");

    // The widest explanation a prime up to 17 can give.
    request(w, makePoint(16, 4), makePoint(16, 13));
    save(w, dir, "opposite-wide");

    request(w, makePoint(0, 0), makePoint(0, 0), FieldCurve(1, 0, 7));
    save(w, dir, "vertical");
    return 0;
}
