#include "encryptwindow.h"

#include "curvesession.h"
#include "ecdhlesson.h"
#include "ecdsalesson.h"
#include "eddsalesson.h"
#include "elgamallesson.h"
#include "plaintextlesson.h"
#include "pointinput.h"
#include "screenfit.h"
#include "ui_encryptionwindow.h"

#include <QCloseEvent>
#include <QFont>
#include <QLabel>
#include <QShortcut>
#include <QTabBar>

namespace {

// The message window of a refused tab change.
const QRect kRefusalGeometry(300, 400, 500, 80);
constexpr int kRefusalPointSize = 16;
constexpr QFont::Weight kRefusalWeight = QFont::Weight(650); // between DemiBold and Bold

} // namespace

EncryptWindow::EncryptWindow(CurveSession &session, QWidget *parent)
    : QWidget(parent)
    , form(std::make_unique<Ui_encryptionWindow>())
    , session(session)
    , board(session)
{
    form->setupUi(this);
    setWindowTitle(tr("Encryption & Decryption"));
    // The size the form is built at shows every control; a smaller screen scrolls the tabs.
    new ScreenFit(this, size());
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);

    // What each entry holds, for the demonstration and beside the mark; while the student
    // types, the entry's own tip says how to type a point.
    const ElGamalLesson::Entries elGamal{
        placeInput(form->encryptionTab, "qInput", 202, 150, QStringLiteral("Q = dP"),
                   tr("Q = dP: P added to itself d times, the public key that anyone may know")),
        placeInput(form->encryptionTab, "c1Input", 212, 270, QStringLiteral("C1 = kP"),
                   tr("C1 = kP: the first half of the ciphertext")),
        placeInput(form->encryptionTab, "kqInput", 172, 310, QStringLiteral("kQ"),
                   tr("kQ: Q added to itself k times, the mask laid over M")),
        placeInput(form->encryptionTab, "c2Input", 242, 350, QStringLiteral("C2 = M + kQ"),
                   tr("C2 = M + kQ: the second half of the ciphertext, M under its mask")),
        placeInput(form->decryptionTab, "dc1Input", 200, 150, QStringLiteral("dC1"),
                   tr("dC1: C1 added to itself d times, the same point as kQ, since dkP = kdP")),
        placeInput(form->decryptionTab, "negDc1Input", 200, 190, QStringLiteral("−dC1"),
                   tr("−dC1: dC1 with its y negated mod p")),
        placeInput(form->decryptionTab, "mInput", 200, 230, QStringLiteral("M = C2 + (−dC1)"),
                   tr("M = C2 + (−dC1): the message point back")),
    };

    const EcdhLesson::Entries ecdh{
        placeInput(form->ecdhTab, "ecdhAInput", 202, 150, QStringLiteral("A = aP"),
                   tr("A = aP: Alice's public point, which she sends to Bob")),
        placeInput(form->ecdhTab, "ecdhBInput", 202, 230, QStringLiteral("B = bP"),
                   tr("B = bP: Bob's public point, which he sends to Alice")),
        placeInput(form->ecdhTab, "ecdhSAInput", 202, 270, QStringLiteral("S = aB"),
                   tr("S = aB: the shared point as Alice works it out, from Bob's B and her a")),
        placeInput(form->ecdhTab, "ecdhSBInput", 202, 310, QStringLiteral("S = bA"),
                   tr("S = bA: the shared point as Bob works it out, from Alice's A and his b")),
    };
    const EcdsaLesson::Entries ecdsa{
        placeInput(form->ecdsaTab, "ecdsaQInput", 392, 192, QStringLiteral("Q = dG"),
                   tr("Q = dG: the signer's public key, with which anyone can verify")),
        placeInput(form->ecdsaTab, "ecdsaRInput", 77, 192, QStringLiteral("R = kG"),
                   tr("R = kG: the point of the nonce, whose x gives r")),
        placeInput(form->ecdsaTab, "ecdsaXInput", 476, 324, QStringLiteral("X = u1·G + u2·Q"),
                   tr("X = u1·G + u2·Q: the signature passes when x(X) mod n equals r")),
    };

    const EddsaLesson::Entries eddsa{
        placeInput(form->eddsaTab, "eddsaAInput", 77, 192, QStringLiteral("A = sB"),
                   tr("A = sB: the signer's public key, with which anyone can verify")),
        placeInput(form->eddsaTab, "eddsaRInput", 77, 225, QStringLiteral("R = rB"),
                   tr("R = rB: the point of the nonce, half of the signature")),
        placeInput(form->eddsaTab, "eddsaSBInput", 392, 192, QStringLiteral("S·B"),
                   tr("S·B: B added to itself S times")),
        placeInput(form->eddsaTab, "eddsaHAInput", 392, 225, QStringLiteral("h·A"),
                   tr("h·A: the public key added to itself h times")),
        placeInput(form->eddsaTab, "eddsaRhAInput", 392, 258, QStringLiteral("R + h·A"),
                   tr("R + h·A: the signature passes when it is S·B")),
    };

    for (QLineEdit *edit : {form->mtpEdit, form->ptpEdit, form->ktpEdit, form->atpEdit,
                            form->btpEdit, form->jtpEdit, form->xtpEdit, form->ytpEdit})
        edit->setReadOnly(true);

    lessons << new ElGamalLesson(board, *form, elGamal, this)
            << new PlaintextLesson(board, *form, this) << new EcdhLesson(board, *form, ecdh, this)
            << new EcdsaLesson(board, *form, ecdsa, this) << new EddsaLesson(board, *form, eddsa, this);
    lessons[0]->setObjectName(QStringLiteral("elGamalLesson"));
    lessons[1]->setObjectName(QStringLiteral("plaintextLesson"));
    lessons[2]->setObjectName(QStringLiteral("ecdhLesson"));
    lessons[3]->setObjectName(QStringLiteral("ecdsaLesson"));
    lessons[4]->setObjectName(QStringLiteral("eddsaLesson"));

    // Tab runs through the form of the tab shown, top to bottom and left to right; the
    // ECDSA tab signs in its left column and verifies in its right one, so Tab follows the
    // signature to s before its check.
    const Ui_encryptionWindow &f = *form;
    chainFocus(f.tabWidget->tabBar(),
               {f.pSelectButton, f.pracEncButton, f.dEdit, elGamal.q, f.mSelectButton, f.kEdit,
                elGamal.c1, elGamal.kq, elGamal.c2, f.chkEncButton, f.encHintButton,
                f.pracDecButton, elGamal.dc1, elGamal.negDc1, elGamal.m, f.chkDecButton, f.decHintButton,
                f.ptpEdit, f.atpEdit, f.pracTPButton, f.mtpEdit, f.btpEdit, f.ktpEdit,
                f.randomtpButton, f.jtpEdit, f.xtpEdit, f.ytpEdit, f.chkTPButton, f.tpHintButton,
                f.ecdhSelectButton, f.pracEcdhButton, f.ecdhAEdit, ecdh.a, f.ecdhBEdit, ecdh.b,
                ecdh.sa, ecdh.sb, f.chkEcdhButton, f.ecdhHintButton,
                f.ecdsaSelectButton, f.pracEcdsaButton, f.ecdsaDEdit, f.ecdsaHEdit, f.ecdsaKEdit,
                ecdsa.r, f.ecdsaREdit, f.ecdsaKInverseEdit, f.ecdsaSumEdit, f.ecdsaSEdit, ecdsa.q,
                f.ecdsaWEdit, f.ecdsaU1Edit, f.ecdsaU2Edit, ecdsa.x, f.changeHButton,
                f.chkEcdsaButton, f.ecdsaHintButton,
                f.eddsaSelectButton, f.pracEddsaButton, f.eddsaSEdit, f.eddsaMEdit, f.eddsaREdit, eddsa.a, eddsa.r,
                f.eddsaHsEdit, f.eddsaSigEdit, eddsa.sB, eddsa.hA, eddsa.rhA, f.changeMButton, f.chkEddsaButton,
                f.eddsaHintButton});

    connect(form->tabWidget, &QTabWidget::currentChanged, this, &EncryptWindow::encTabChanged);
    // After the board has handed the point to its lesson, the window comes back to the front.
    connect(&session, &CurveSession::pointPickedForLesson, this, [this]() { activateWindow(); });
    // Its examples were drawn on what the session showed; nothing of them stays.
    connect(&session, &CurveSession::restarted, this, &EncryptWindow::closeEncryption);
}

EncryptWindow::~EncryptWindow()
{
    // The tab widget may report a change while its pages go; nobody listens then.
    disconnect(form->tabWidget, nullptr, this, nullptr);
    delete refusalWindow;
}

PointInput *EncryptWindow::placeInput(QWidget *page, const char *name, int x, int y,
                                      const QString &spokenName, const QString &toolTip)
{
    return placePointInput(page, QString::fromLatin1(name), x, y, spokenName, toolTip);
}

void EncryptWindow::open()
{
    board.endPractice();
    for (Lesson *lesson : lessons)
        lesson->newExample();
    show();
}

bool EncryptWindow::closeEncryption()
{
    // A message window has no parent; left open it would keep the program running.
    if (refusalWindow)
        refusalWindow->close();
    return close();
}

void EncryptWindow::closeEvent(QCloseEvent *event)
{
    board.endPractice();
    session.reset();
    event->accept();
}

void EncryptWindow::encTabChanged(int curr)
{
    if (!board.practiceUnsolved()) {
        board.endPractice();
        board.dropPick();
        return;
    }
    // Snaps back; the nested call sees curr == lessonMode and stops there.
    const int practiceTab = board.lessonMode();
    form->tabWidget->setCurrentIndex(practiceTab);
    if (curr != practiceTab)
        refuseTabChange();
}

// One message at a time: a further refusal brings the open one back to the front.
void EncryptWindow::refuseTabChange()
{
    if (refusalWindow && refusalWindow->isVisible()) {
        refusalWindow->showNormal();
        refusalWindow->raise();
        refusalWindow->activateWindow();
        return;
    }
    refusalWindow = new QLabel(tr("<font color='red'>Please finish this practice first!</font>"));
    refusalWindow->setAttribute(Qt::WA_DeleteOnClose);
    QFont font(QStringLiteral("Courier"), kRefusalPointSize);
    font.setWeight(kRefusalWeight);
    refusalWindow->setFont(font);
    refusalWindow->setGeometry(kRefusalGeometry);
    refusalWindow->show();
}
