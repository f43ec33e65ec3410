#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class PointInput;
class QLabel;
class QLineEdit;
class QColor;
class QPainter;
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
    // For the main window's close: the encryption window and any refused-tab message.
    bool closeEncryption();

    // The intermediate values of the current sum, for the detail window.
    void getDetail(int &x3, int &y3, int &lambda, int &invAdd, int &invDbl,
                   int &numAdd, long long &numDbl, int &denAdd) const;

    // Index of P_i + P_j in the point table; -1 for infinity, -2 when invalid.
    int addByIndex(int i, int j) const;
    // Position in the subgroup list of the prime-order subgroup holding index, or -1.
    int findSubgroup(int index) const;

    // The "Encryption & Decryption" window that the canvas owns, built on first use:
    // its fonts, pictures and seven point entries are not needed before it opens.
    QWidget *encryptionWindow();

    // Draws the whole canvas; paintEvent and offscreen renders both use it.
    void render(QPainter &painter) const;
    using QWidget::render;
    // The text shown right of the grid.
    QString informationText() const;
    // Number of plotted points and the pixel position of one of them.
    int plottedPointCount() const;
    QPoint plottedPoint(int index) const;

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
    enum MarkerState { kNormal = 0, kSelected = 1, kResult = 2 }; // blue, red, yellow
    int pointState[kTableSize] = {};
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

    // Selection and sums (canvasselection.cpp).
    int hitTest(QPointF position) const;
    int indexAtPixel(int pixelX, int pixelY) const;
    void selectPoint(int index);
    void startMultiplesRun(int index);
    void computeSum();
    void clearDemonstrations();

    // Multiples and subgroups (canvassubgroups.cpp).
    QList<int> multiplesOf(int start) const;
    void computeSubgroups();
    QString overlayText() const;

    // Painting (canvaspainting.cpp).
    void drawGridLine(QPainter &painter, float x1, float y1, float x2, float y2,
                      const QColor &colour) const;
    void drawArrow(QPainter &painter, float x1, float y1, float x2, float y2,
                   const QColor &colour) const;
    void drawDot(QPainter &painter, float x, float y, const QColor &colour) const;
    void drawLabel(QPainter &painter, float x, float y, float w, float h,
                   Qt::Alignment alignment, int pixelSize, const QString &text,
                   const QColor &colour) const;
    void drawArrowBetween(QPainter &painter, int from, int to, const QColor &colour) const;
    int drawCycle(QPainter &painter, int start, int anchor, const QColor &colour) const;
    void drawFrame(QPainter &painter) const;
    void drawInfinityLabels(QPainter &painter) const;
    void drawGrid(QPainter &painter) const;
    void drawMarkers(QPainter &painter) const;
    void drawSubgroupOverlay(QPainter &painter) const;
    void drawInformation(QPainter &painter) const;
    void drawMultiplesChain(QPainter &painter) const;
    // Before the first accepted "Done" there is no curve to plot: say where one comes from.
    void drawNoCurveHint(QPainter &painter) const;

    // Encryption window lessons (encryptionlessons.cpp, plaintextlesson.cpp).
public:
    // Sets the plaintext lesson's m, k and p, finds j, x and y and shows the
    // example; false (and nothing changes) when k·(m + 1) >= p or no j in
    // [0, k - 1] works. "Random New" draws until this succeeds.
    bool setTPExample(int m, int k, int p);

private:
    void setupEncryptionWindow();
    // The window's form, the window built first if need be.
    Ui_encryptionWindow &encryptionForm();
    void connectEncryptionWindow();
    void newEncExample();
    void refreshEncLessons();
    void refreshEncryptionTab();
    void refreshDecryptionTab();
    // Waits for the student to pick P (which = 1) or M (which = 2) on the canvas.
    void startLessonPick(int which);
    // Hands a point picked on the canvas to the lesson waiting for it (encSelect 1 or 2).
    void completeLessonPick(int index);
    void setLessonKey(const QLineEdit *edit, QLabel *alert, const QString &rangeMessage, int &key);
    // Point index of count·base by repeated addition; base itself for count <= 1.
    int lessonMultiple(int count, int base) const;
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
    // The message of a refused tab change, while it is open.
    QPointer<QLabel> refusalWindow;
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
