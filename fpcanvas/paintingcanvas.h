#pragma once

#include <QList>
#include <QWidget>

class PointInput;
class Ui_encryptionWindow;

// The "Finite Field" mode: the points of y² = x³ + ax + b over F_p on a grid,
// selection and sums, the multiples run and the subgroup browser. It also owns
// the "Encryption & Decryption" window and the state of its lessons.
class PaintingCanvas : public QWidget
{
    Q_OBJECT

public:
    class EncryptWindow;

    explicit PaintingCanvas(QWidget *parent = nullptr);
    ~PaintingCanvas() override;

    // Re-enumerates the points of the curve a, b, p and clears every demonstration.
    // Returns the number of subgroups of prime order q >= 3.
    int rebuildCurve();
    bool closeEncryption();

    // The intermediate values of the current sum, for the detail window.
    void getDetail(int &x3, int &y3, int &lambda, int &invAdd, int &invDbl,
                   int &numAdd, long long &numDbl, int &denAdd) const;

    // Index of P_i + P_j in the point table; -1 for infinity, -2 when invalid.
    int addByIndex(int i, int j) const;
    // Position in the subgroup list of the prime-order subgroup holding index, or -1.
    int findSubgroup(int index) const;

    // The "Encryption & Decryption" window that the canvas owns.
    QWidget *encryptionWindow() const;

    // Curve parameters, written by the control panel before rebuildCurve.
    int a = 0;
    int b = 0;
    int p = 0;
    // Pixel positions of the selected P (slot 0) and Q (slot 1).
    int selX[2] = {0, 0};
    int selY[2] = {0, 0};

signals:
    void detailEnable();
    void detailDisable();
    void kPEnable();
    void kPDisable();
    void undoDisable();
    void undoEnable();

public slots:
    void reSet();
    void unDo();
    void showNext();
    void showNextSubGroup();
    void showEncryption();

    // Encryption window lessons.
    void randomTPExample();
    void encTabChanged(int curr);
    void selectEncP();
    void selectEncM();
    void setEncK();
    void setEncD();
    void practiceEnc();
    void checkAnsEnc();
    void practiceDec();
    void checkAnsDec();
    void practiceTP();
    void checkAnsTP();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Point table: pixel positions (60 + 30x, 550 - 30y) in x-then-y order.
    static constexpr int kTableSize = 100;
    int pointX[kTableSize] = {};
    int pointY[kTableSize] = {};
    int pointState[kTableSize] = {}; // 0 normal, 1 selected, 2 result
    int pointCount = 0;

    int clickCount = 0;
    float markerSize = 10.0f;
    float tickBoxWidth = 30.0f;
    float tickBoxHeight = 50.0f;

    // Multiples run of a selected P.
    int kpLast = -1;
    int kpBase = -1;
    int kpCount = 0;
    int kpChain[kTableSize];

    // Prime-order subgroups: each list holds G, 2G, ..., (q - 1)G.
    QList<QList<int>> subgroups;
    char infoText[100] = {};
    bool sumAtInfinity = false;
    int subgroupCursor = -1;
    bool showSubgroups = false;

    // Encryption window lessons (encryptionlessons.cpp, plaintextlesson.cpp).
public:
    // Sets the plaintext lesson's m, k and p and shows the example, as
    // "Random New" would with these draws; false (and nothing changes) when
    // p < 1 or no j in [0, k - 1] works. For tests and screenshots.
    bool setTPExample(int m, int k, int p);

private:
    void setupEncryptionWindow();
    void connectEncryptionWindow();
    void newEncExample();
    void refreshEncLessons();
    void refreshEncryptionTab();
    void refreshDecryptionTab();
    // Hands a point picked on the canvas to the lesson waiting for it (encSelect 1 or 2).
    void completeLessonPick(int index);
    // Point index of count·base by repeated addition; base itself for count <= 1.
    int lessonMultiple(int count, int base) const;
    // Index of the table entry at grid (x, y), or -2.
    int lessonPointAt(int x, int y) const;
    // Grid coordinates of a table index; -1 outside the table.
    int lessonX(int index) const;
    int lessonY(int index) const;
    // Shows or checks the point of a lesson index; -1 is the point at infinity.
    void showLessonPoint(PointInput *input, int index) const;
    bool checkLessonPoint(PointInput *input, int index) const;
    // The first j in [0, k - 1] for which x = m·k + j makes x³ + ax + b a
    // square modulo p, with that x and y; -1 when there is none.
    int findTPPoint(int m, int k, int p, int &x, int &y) const;
    void refreshTPLesson();

    Ui_encryptionWindow *encForm = nullptr;
    EncryptWindow *encWindow = nullptr;
    PointInput *qInput = nullptr;
    PointInput *c1Input = nullptr;
    PointInput *kqInput = nullptr;
    PointInput *c2Input = nullptr;
    PointInput *dc1Input = nullptr;
    PointInput *negDc1Input = nullptr;
    PointInput *mInput = nullptr;
    int encSelect = -1; // -1 window hidden, 0 idle, 1 picking P, 2 picking M
    int lessonMode = -1;

    // ElGamal lesson: point indices into the table, -1 for infinity.
    int encP = 0;
    int encM = 0;
    int encD = 1;
    int encK = 1;
    int encOrder = 0;
    int encQ = 0;
    int encC1 = 0;
    int encKQ = 0;
    int encC2 = 0;
    int encDC1 = 0;
    int encNegDC1 = 0;

    // Plaintext-to-point lesson.
    int tpM = 0;
    int tpP = 0;
    int tpK = 0;
    int tpJ = 0;
    int tpX = 0;
    int tpY = 0;
};
