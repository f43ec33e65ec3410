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
    // Encryption window lessons (encryptionlessons.cpp).
    void setupEncryptionWindow();
    void newEncExample();
    void refreshEncLessons();
    // Hands a point picked on the canvas to the lesson waiting for it (encSelect 1 or 2).
    void completeLessonPick(int index);

    Ui_encryptionWindow *encForm = nullptr;
    EncryptWindow *encWindow = nullptr;
    int encSelect = -1;
    int lessonMode = -1;
};
