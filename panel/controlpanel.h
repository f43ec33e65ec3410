#pragma once

#include "curvecheck.h"
#include "curvewidget.h"
#include "drawingstyle.h"
#include "picture.h"
#include "scaledplacement.h"
#include "tabletext.h"

#include <QList>
#include <QWidget>

class CurveSession;
class FieldCurve;
class PaintingCanvas;
class CurveCanvas;
class ComputeWindow;
class EncryptWindow;
class FormChooser;
class LadderWindow;
class SameGroupWindow;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;

// The control panel: the curve parameters, the three modes and their widgets. It owns the
// session and the windows that view it beside the canvas: the Detail window, handed the
// session's sum on "Detail", and the Encryption window, whose lessons pick through it.
class ControlPanel : public QWidget
{
    Q_OBJECT

public:
    enum class Mode { Tables, FiniteField, Curves };

    explicit ControlPanel(QWidget *parent = nullptr);
    ~ControlPanel() override;

    Mode mode() const { return currentMode; }

    // How much larger than their own pixels the current mode's canvas is drawn (or the Tables
    // mode as a whole could be): 1 in the smallest window, and as much as the panel's room
    // allows beyond it, keeping proportions. The controls beside it grow with it.
    qreal pictureScale() const { return scaleFactor; }

    // View → "Presentation": the canvases drawn for a projector, and the panel's buttons,
    // boxes and letters half as large again as out of it at the same size.
    void setPresentation(bool on);
    bool isPresenting() const { return presenting; }

    // What the File menu saves. The current mode's picture: the Finite Field canvas, the
    // Curves canvas, or the three tables with their titles, which are empty and not offered
    // before the first accepted "Done". The tables, for any mode once a curve is committed.
    // In the screen's style unless another is asked for (a projector's, for slides).
    bool hasPicture() const;
    Picture picture(const DrawingStyle &style = DrawingStyle::screen()) const;
    bool hasTables() const;
    QList<TitledTable> tables() const;

    // What a script does as the student would (the command line's --curve).
    // "Done" with a, b and p typed into their boxes: why it refused them, if it did.
    CurveProblem enterCurve(const QString &a, const QString &b, const QString &p);
    // The canvases, for clicks where a point is drawn.
    PaintingCanvas *finiteFieldCanvas() const { return fpCanvas; }
    CurveCanvas *curveCanvas() const;

    // The "Encryption & Decryption" window, built on first use: its fonts, pictures and seven
    // point entries are not needed before it opens.
    QWidget *encryptionWindow();
    // Closes it, shown or not, with any message of a refused tab change.
    bool closeEncryption();
    // Closes the "Same Group in Other Forms" and "Montgomery Ladder" windows, if ever opened.
    void closeFormWindows();

    // The committed curve and what is picked and shown on it.
    CurveSession &session() const { return *curveSession; }

    // Room for every mode at once: the widgets are placed at fixed positions.
    QSize minimumSizeHint() const override;

    // Builds the "Detail Computation" and "Encryption & Decryption" windows if they are not
    // built yet. The panel does it itself once its first frame is up, so that they cost the
    // start nothing and open at once; whichever is wanted earlier is built then.
    void prepareWindows();

signals:
    // The mode or the committed curve changed, and with them what hasPicture and hasTables say.
    void exportsChanged();
    // The committed curve and its group, for the status bar; empty until the first "Done".
    void curveDescriptionChanged(const QString &text);
    // What the current mode has to say about the pointer or the picked points; empty on
    // every mode entry.
    void modeStatusChanged(const QString &text);
    // The panel has built its two windows after its first frame; the main window builds its
    // own after them.
    void windowsPrepared();

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

public slots:
    void enterTablesMode();
    void enterFiniteFieldMode();
    void enterCurvesMode();
    void doubleAndAdd();
    void commitCurve();
    void showDetail();
    void showOtherForms();
    void showLadder();
    void showEncryption();
    void resetFiniteField();
    // Hands a mode's status text (the pointer on the real curve) on to the status bar.
    void showModeStatus(const QString &text);

private:
    void createWidgets();
    void describeWidgets();
    void connectWidgets();
    void orderFocus();
    void enterMode(Mode mode);
    qreal controlScale() const;
    CurveWidget::Buttons curvesButtons() const;
    QSize modeReference() const;
    qreal centredLeft(QSize reference, qreal factor) const;
    void layoutMode();
    void layoutFiniteField();
    void layoutCurves();
    void layoutTablesMode();
    qreal wholeTablesFit() const;
    void sizeCells(QTableView *view, qreal factor);
    void followMode(qreal pictureFactor, qreal controlFactor, qreal left);
    void placeMessage();
    Picture tablesPicture(const DrawingStyle &style) const;
    void hideAll();
    void showAndEnable(const QList<QWidget *> &widgets);
    QList<QWidget *> modeWidgets() const;
    // The Finite Field buttons, top to bottom: where the focus goes when one disables itself.
    QList<QWidget *> finiteFieldColumn() const;
    // The session's can… properties on the Finite Field buttons.
    void followSession();
    void makeDoubleAddAvailable(bool available);
    // What is picked and shown, for the status bar while the grid is.
    void showFieldStatus();
    // The k box of "Double and Add": its whole number from 1 on, or why it is refused, in red.
    struct TypedK
    {
        long long value = 0;
        QString refusal;
    };
    static TypedK readK(const QString &typed);
    void showTable(QTableView *view, QStandardItemModel *model);
    // "Done": commits what the three boxes say, or shows why not.
    CurveProblem commitTyped();
    void reject(const QString &message);
    ComputeWindow *detail();

    QPushButton *makeButton(const QString &name, const QString &text, int pointSize, const QRect &geometry);
    QLabel *makeLabel(const QString &name, const QString &text, const QRect &geometry);
    QLineEdit *makeEntry(const QString &name, const QRect &geometry);
    QTableView *makeView(const QString &name, const QRect &geometry);

    CurveSession *curveSession = nullptr;

    ComputeWindow *detailWindow = nullptr;
    EncryptWindow *lessonsWindow = nullptr;
    SameGroupWindow *sameGroupWindow = nullptr;
    LadderWindow *ladderWindow = nullptr;
    bool windowsScheduled = false;

    Mode currentMode = Mode::Tables;
    // The union of the modes' widgets as built, before anything grew with the window: the
    // panel's size in the smallest main window, where every mode is drawn at its own pixels
    // and from which larger panels magnify.
    QSize baseSize;
    qreal scaleFactor = 1;
    // The current mode's controls: how much larger than built, and where the mode starts.
    qreal modeControls = 1;
    qreal modeLeft = 0;
    bool presenting = false;
    // Every widget's own place and font, from which larger panels magnify.
    ScaledPlacement placement;
    // The tables' letters as built, for their pictures whatever the window shows.
    QFont baseTableFont;

    QPushButton *doneButton = nullptr;
    QLabel *paramMessage = nullptr;

    QPushButton *detailButton = nullptr;
    QPushButton *otherFormsButton = nullptr;
    QPushButton *unselectButton = nullptr;
    QPushButton *kPButton = nullptr;
    QPushButton *subGroupButton = nullptr;
    QPushButton *encryptionButton = nullptr;
    QPushButton *ladderButton = nullptr;
    QPushButton *fpResetButton = nullptr;
    QLabel *kCaption = nullptr;
    QLineEdit *kEntry = nullptr;
    QPushButton *doubleAddButton = nullptr;
    QLabel *doubleAddMessage = nullptr;

    QLineEdit *aEntry = nullptr;
    QLineEdit *bEntry = nullptr;
    QLineEdit *pEntry = nullptr;
    QLabel *aCaption = nullptr;
    QLabel *bCaption = nullptr;
    QLabel *pCaption = nullptr;

    QLabel *addTitle = nullptr;
    QLabel *mulTitle = nullptr;
    QLabel *invTitle = nullptr;

    PaintingCanvas *fpCanvas = nullptr;
    FormChooser *formChooser = nullptr;
    CurveWidget *explorer = nullptr;
    // The a and b of the last accepted "Done", which the Curves mode draws over the real numbers;
    // before the first, y² = x³ − x.
    int typedA = -1;
    int typedB = 0;

    QTableView *addView = nullptr;
    QTableView *mulView = nullptr;
    QTableView *invView = nullptr;
};
