#pragma once

#include "lesson.h"

class Ui_encryptionWindow;

// The PlaintextToPoint tab: a plaintext number m becomes the point with x = m·k + j
// for the first j that makes x³ + ax + b, reduced modulo p, the square of a whole
// number. A simplified embedding with integers: the lesson draws m, k and p (its own
// modulus, not the curve's prime, and not tested for being prime) and takes a and b
// from the curve.
class PlaintextLesson : public Lesson
{
    Q_OBJECT

public:
    PlaintextLesson(LessonBoard &board, const Ui_encryptionWindow &form, QObject *parent = nullptr);

    void newExample() override;

    // Sets m, k and p, finds j, x and y and shows the example; false (and nothing
    // changes) when k·(m + 1) >= p or no j in [0, k - 1] works. "Random New"
    // draws until this succeeds.
    bool setTPExample(int m, int k, int p);

public slots:
    void randomTPExample();
    void practiceTP();
    void checkAnsTP();

protected:
    void refresh() override;

private:
    PracticeForm practiceForm() const;
    QList<Answer> answers() const;

    const Ui_encryptionWindow &form;
    PracticeTutor *tutor = nullptr;
    int tpM = 0;
    int tpP = 0;
    int tpK = 0;
    int tpJ = 0;
    int tpX = 0;
    int tpY = 0;
};
