#pragma once

#include <QWidget>

class FieldCurve;
class PaintingCanvas;
class CurveWidget;
class ComputeWindow;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;

// The control panel: the curve parameters, the three modes and their widgets.
class MyWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MyWidget(QWidget *parent = nullptr);
    ~MyWidget() override;

    // Closes the encryption window of the canvas, shown or not.
    bool closeEncryption();

    // Why "Done" refuses a, b and p, as the red text it shows; empty when it takes them.
    static QString curveRefusal(int a, int b, int p);
    // The curve of the last accepted "Done"; p = 0 before the first.
    FieldCurve committedCurve() const;

    // Room for every mode at once: the widgets are placed at fixed positions.
    QSize minimumSizeHint() const override;

    // Builds the "Detail Computation" and "Encryption & Decryption" windows if they are not
    // built yet. The panel does it itself once its first frame is up, so that they cost the
    // start nothing and open at once; whichever is wanted earlier is built then.
    void prepareWindows();

signals:
    // "Done" has taken a curve.
    void curveCommitted();

protected:
    bool event(QEvent *event) override;

public slots:
    void case1();
    void case2();
    void case3();
    void setundoDisable();
    void setundoEnable();
    void setDetailEnable();
    void setDetailDisable();
    void setKPEnable();
    void setKPDisable();
    void setDoubleAddEnable();
    void setDoubleAddDisable();
    void doubleAndAdd();
    void setCoe();
    void showDetail();
    void resett();

private:
    void createWidgets();
    void connectWidgets();
    void hideAll();
    void showAndEnable(const QList<QWidget *> &widgets);
    QList<QWidget *> modeWidgets() const;
    void showTable(QTableView *view, QStandardItemModel *model);
    void reject(const QString &message);
    ComputeWindow *detail();

    QPushButton *makeButton(const QString &name, const QString &text, int pointSize, const QRect &geometry);
    QLabel *makeLabel(const QString &name, const QString &text, const QRect &geometry);
    QLineEdit *makeEntry(const QString &name, const QRect &geometry);
    QTableView *makeView(const QString &name, const QRect &geometry);

    // The committed curve parameters; p = 0 until the first accepted "Done".
    int a = -1;
    int b = 0;
    int p = 0;

    ComputeWindow *detailWindow = nullptr;
    bool windowsScheduled = false;

    QPushButton *doneButton = nullptr;
    QLabel *paramMessage = nullptr;

    QPushButton *detailButton = nullptr;
    QPushButton *unselectButton = nullptr;
    QPushButton *kPButton = nullptr;
    QPushButton *subGroupButton = nullptr;
    QPushButton *encryptionButton = nullptr;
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
    CurveWidget *explorer = nullptr;

    QTableView *addView = nullptr;
    QTableView *mulView = nullptr;
    QTableView *invView = nullptr;
};
