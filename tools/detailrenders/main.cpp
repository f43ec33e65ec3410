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

void request(ComputeWindow &w, int resX, int resY, int lambda, int invDx, int invDen,
             long long num, int dy, int dx, int x1, int x2, int y1, int y2)
{
    w.show();
    w.setComputation(resX, resY, lambda, invDx, invDen, num, dy, dx, x1, x2, y1, y2);
    w.prepareLayout();
    w.messageLabel->setText("");
    w.stepIndex = 0;
    w.practiceIndex = 0;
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

    // y^2 = x^3 + 2x + 2 over F_17.
    request(w, 10, 6, 2, 1, -1, -1, 2, 1, 5, 6, 1, 3);
    save(w, dir, "sum");
    press(w, "runButton");
    save(w, dir, "run");

    request(w, 6, 3, 13, -1, 9, 77, -1, -1, 5, 5, 1, 1);
    save(w, dir, "doubling");
    press(w, "stepButton");
    type(w, "numEdit", "77");
    press(w, "stepButton");
    type(w, "denEdit", "2");
    press(w, "stepButton");
    save(w, dir, "step");

    request(w, 10, 6, 2, 1, -1, -1, 2, 1, 5, 6, 1, 3);
    press(w, "practiceButton");
    type(w, "dyEdit", "2");
    type(w, "dxEdit", "1");
    type(w, "invDxEdit", "1");
    type(w, "lambdaSumEdit", "3");
    press(w, "practiceButton");
    save(w, dir, "practice");

    request(w, -1, -1, -1, -1, -1, -1, -1, -1, 2, 2, 4, 13);
    save(w, dir, "opposite");

    // The widest explanation a prime up to 17 can give.
    request(w, -1, -1, -1, -1, -1, -1, -1, -1, 16, 16, 4, 13);
    save(w, dir, "opposite-wide");

    request(w, -1, -1, -1, -1, -1, -1, -1, -1, 5, 5, 0, 0);
    save(w, dir, "vertical");
    return 0;
}
