#pragma once

#include "fieldcurve.h"
#include "formlaws.h"
#include "xonlyladder.h"

#include <QHash>
#include <QVector>
#include <QWidget>

#include <memory>

class PictureLabel;
class PracticeTutor;
class Worksheet;
class QLabel;
class QLineEdit;
enum class Box;
enum class Verdict;

namespace Ui {
class ComputeWindow;
}

// The "Detail Computation" window: one sum or doubling walked through value by value: on
// y² = x³ + ax + b with the pictures of its formulas, on an Edwards curve by its one sum
// formula, on a Montgomery curve as the x-only step of the ladder.
class ComputeWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ComputeWindow(QWidget *parent = nullptr);
    ~ComputeWindow() override;

    // Shows one sum or doubling from its start: the widgets of the case its P and Q ask
    // for, every box empty and closed, no message. With the curve the steps are on, the
    // tutor says what went wrong in a box and gives hints; without it only marks are shown.
    void showComputation(const SumSteps &steps, const FieldCurve &curve = FieldCurve());
    // The same for P + Q (or 2P) on an Edwards curve, and the x-only doubling of P and sum
    // P + Q on a Montgomery curve.
    void showEdwardsSum(const FieldCurve &curve, const EdwardsSumSteps &steps, CurvePoint P, CurvePoint Q);
    void showXOnlySum(const FieldCurve &curve, const XOnlySum &sum, CurvePoint P, CurvePoint Q);

    // How far "Step" and "Practice" have gone: 0 before the first press; Step's box k is
    // open at k, and all are right at one past the last; Practice is 1 once begun.
    int stepPosition() const { return stepIndex; }
    int practicePosition() const { return practiceIndex; }

public slots:
    void computeR();
    void stepMode();
    void practiceMode();

private:
    // Which operation P and Q ask for; each case has its own widgets.
    enum CaseKind {
        NoCase = -1,
        SumCase = 0,             // P + Q with x1 != x2
        DoublingCase = 1,        // 2P with y1 != 0
        OppositeCase = 2,        // P + (-P)
        VerticalTangentCase = 3, // 2P with y1 = 0
        EdwardsCase = 4,         // P + Q or 2P on an Edwards curve
        XOnlyCase = 5,           // the x-only step on a Montgomery curve
    };
    // Bit set of the cases in which a widget is shown.
    using Cases = unsigned;

    // One value of the walk-through: the box it is typed into, the value it must equal,
    // the tick or cross beside it and the step it is to the tutor.
    struct Answer {
        QLineEdit *box;
        long long expected;
        PictureLabel *mark;
        Box step;
    };

    void registerCaseWidgets();
    // The rows of the Edwards and x-only walks: a formula and its box each.
    void createFormRows();
    void beginFormCase(CaseKind kind, const QString &title, const QString &given);
    void addFormRow(const QString &formula, long long expected, Box step);
    // The tutor's line, score and Hint under a walk of another form.
    void showFormTutor();
    // A tick or cross label to the right of each box, shown with it.
    void addMarks();
    // The tutor of Step and Practice, on the case's boxes.
    void startTutor(const QVector<Answer> &answers);
    // The tutor's worksheet of the case shown.
    Worksheet worksheet() const;
    void mark(const Answer &answer, Verdict verdict);
    // Return in a box presses whichever of "Step" and "Practice" has begun.
    void pressRunningMode();
    CaseKind decideCase() const;
    void resetWidgets();
    // Empty, read-only and disabled: no box takes input until a mode opens it.
    void closeAllBoxes();
    void showCaseWidgets();
    void fillPointTexts();

    // The values of the current case in the order they are asked for; empty without buttons.
    QVector<Answer> walkThrough() const;
    void openBoxes(const QVector<Answer> &answers, bool onlyFirst);
    void showWrong(Verdict verdict);

    std::unique_ptr<Ui::ComputeWindow> ui;
    QVector<QPair<QWidget *, Cases>> caseWidgets;
    QHash<QLineEdit *, PictureLabel *> marks;
    PracticeTutor *tutor = nullptr;

    SumSteps computation;
    QLabel *formTitle = nullptr;
    QLabel *formGiven = nullptr;
    QVector<QPair<QLabel *, QLineEdit *>> formRows;
    QVector<long long> formExpected;
    QVector<Box> formSteps;
    CurvePoint formP{kInvalidPoint, 0};
    CurvePoint formQ{kInvalidPoint, 0};
    XOnlySum formXOnly;
    FieldCurve curve;
    int stepIndex = 0;
    int practiceIndex = 0;

    CaseKind caseKind = NoCase;
    // Keeps one press from running through several positions at once.
    bool pressHandled = false;
};
