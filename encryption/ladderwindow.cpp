/*
 * Builds the ladder window around a single lesson and ties its life to the curve session. The
 * constructor places the point entries, hands them to the lesson and sets the focus order. open
 * starts from a demonstration, and closing, by whatever route, ends the practice, the pending pick
 * and the session's display.
 */
#include "ladderwindow.h"

#include "curvesession.h"
#include "ladderlesson.h"
#include "pointinput.h"
#include "ui_ladderwindow.h"

#include <QCloseEvent>
#include <QShortcut>

LadderWindow::LadderWindow(CurveSession &session, QWidget *parent)
    : QWidget(parent)
    , form(std::make_unique<Ui_ladderWindow>())
    , session(session)
    , board(session)
{
    form->setupUi(this);
    setWindowTitle(tr("Montgomery Ladder"));
    setFixedSize(size());
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

    LadderLesson::Entries entries{};
    for (int row = 0; row < LadderLesson::kMostBits; ++row) {
        // Rows sit 30 pixels apart, at y = 142, 172 and so on to 262.
        const int y = 142 + 30 * row;
        entries.r0[row] = placePointInput(this, QStringLiteral("ladderR0Input%1").arg(row), 52, y,
                                          tr("R₀ after bit %1").arg(row + 1),
                                          tr("R₀ = mP after this bit, m the bits of k read so far"));
        entries.r1[row] = placePointInput(this, QStringLiteral("ladderR1Input%1").arg(row), 228, y,
                                          tr("R₁ after bit %1").arg(row + 1),
                                          tr("R₁ = (m + 1)P after this bit: always R₀ + P"));
    }
    lesson = new LadderLesson(board, *form, entries, this);
    lesson->setObjectName(QStringLiteral("ladderLesson"));

    const Ui_ladderWindow &f = *form;
    QList<QWidget *> chain{f.pracLadderButton, f.ladderKEdit};
    for (int row = 0; row < LadderLesson::kMostBits; ++row)
        chain << entries.r0[row] << entries.r1[row];
    chain << f.ladderStepButton << f.chkLadderButton << f.ladderHintButton;
    chainFocus(f.ladderSelectButton, chain);

    // The session's signal arrives even while this window is hidden, hence the test.
    connect(&session, &CurveSession::pointPickedForLesson, this, [this]() {
        if (isVisible())
            activateWindow();
    });
    // Its example was drawn on the curve the session had; nothing of it stays.
    connect(&session, &CurveSession::restarted, this, &QWidget::close);
}

// Defined here because unique_ptr needs the complete Ui_ladderWindow to delete it.
LadderWindow::~LadderWindow() = default;

void LadderWindow::open()
{
    // Must precede newExample, whose refresh asks the board whether to blank the answers.
    board.endPractice();
    lesson->newExample();
    show();
    raise();
    activateWindow();
}

void LadderWindow::closeEvent(QCloseEvent *event)
{
    board.endPractice();
    // Otherwise a later click on the grid would still reach the lesson.
    board.dropPick();
    session.reset();
    event->accept();
}
