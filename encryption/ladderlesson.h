#pragma once

#include "fieldcurve.h"
#include "lesson.h"
#include "xonlyladder.h"

class Ui_ladderWindow;

// The "Montgomery Ladder" window's lesson: kP by the Montgomery ladder, from (R₀, R₁) = (O, P) along the bits of k,
// one addition R₀ + R₁ and one doubling for every bit, whichever it is; on a Montgomery
// curve also x-only, as X25519 computes it. Beside it the double-and-add of the same k, whose
// doublings and additions spell the bits out, and why that matters against timing and power
// analysis. "Step" shows each pair on the grid.
class LadderLesson : public Lesson
{
    Q_OBJECT

public:
    static constexpr int kMostBits = 5;
    static constexpr int kLargestK = (1 << kMostBits) - 1;

    struct Entries
    {
        PointInput *r0[kMostBits]; // R₀ after each bit
        PointInput *r1[kMostBits]; // R₁ after each bit
    };

    LadderLesson(LessonBoard &board, const Ui_ladderWindow &form, const Entries &entries,
                 QObject *parent = nullptr);

    void newExample() override;

public slots:
    void selectLadderP();
    void setLadderK();
    void stepLadder();
    void practiceLadder();
    void checkAnsLadder();

protected:
    void refresh() override;

private:
    PracticeForm practiceForm() const;
    QList<Answer> answers() const;
    bool takePoint(CurvePoint point);
    void compute();
    QString doubleAndAddText() const;
    void showRows(bool practice);

    const Ui_ladderWindow &form;
    Entries entries;

    bool hasExample = false;
    CurvePoint base{kInvalidPoint, 0};
    int order = 0;
    int k = 1;
    std::vector<LadderStep> steps;
    std::vector<XLadderStep> xOnly;
    int shownStep = -1;
    PracticeTutor *tutor = nullptr;
};
