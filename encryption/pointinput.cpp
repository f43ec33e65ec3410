#include "pointinput.h"

#include "answermark.h"
#include "picturelabel.h"
#include "pointcoordedit.h"

#include <QPushButton>

PointInput::PointInput(QWidget *parent)
    : QWidget(parent)
    , coordEdit(new PointCoordEdit(this))
    , infButton(new QPushButton(this))
    , markLabel(new PictureLabel(this))
{
    coordEdit->setObjectName(QStringLiteral("coordEdit"));
    coordEdit->setGeometry(0, 3, 100, 24);
    infButton->setObjectName(QStringLiteral("infButton"));
    infButton->setGeometry(100, 3, 30, 24);
    infButton->setText(tr("Inf"));
    infButton->setToolTip(tr("Answer the point at infinity O; press again to bring back the point you typed"));
    markLabel->setObjectName(QStringLiteral("markLabel"));
    markLabel->setGeometry(130, 0, 30, 30);
    markLabel->hide();
    connect(infButton, &QPushButton::clicked, this, &PointInput::setInf);
}

void PointInput::setInf()
{
    isInf = !isInf;
    // The stored coordinates survive, so a second press brings them back.
    if (isInf)
        coordEdit->showInfinity();
    else
        coordEdit->refreshText();
}

void PointInput::setSpokenName(const QString &name)
{
    coordEdit->setAccessibleName(name);
}

void PointInput::showPoint(int x, int y)
{
    coordEdit->setPoint(x, y);
    coordEdit->setReadOnly(true);
    coordEdit->setToolTip(QString());
    coordEdit->setAccessibleDescription(toolTip());
    markLabel->hide();
    infButton->hide();
}

void PointInput::resetForPractice()
{
    coordEdit->clearPoint();
    coordEdit->setReadOnly(false);
    coordEdit->setToolTip(tr("Type x, then comma or Right, then y; Inf for the point at infinity."));
    coordEdit->setAccessibleDescription(toolTip() + QLatin1Char('\n') + coordEdit->toolTip());
    isInf = false;
    infButton->show();
    markLabel->hide();
}

Verdict PointInput::checkPoint(int x, int y)
{
    const Verdict verdict = coordEdit->judgePoint(x, y);
    showAnswerMark(markLabel, verdict, coordEdit->accessibleName());
    return verdict;
}

std::optional<CurvePoint> PointInput::typedPoint() const
{
    // Judged against O, an entry is right exactly when it shows "INF".
    if (coordEdit->judgePoint(kInfinity, 0) == Verdict::Right)
        return makePoint(kInfinity, 0);
    if (coordEdit->judgePoint(0, 0) == Verdict::NoNumber)
        return std::nullopt;
    return makePoint(coordEdit->xFieldValue(), coordEdit->yFieldValue());
}

QLineEdit *PointInput::editor() const
{
    return coordEdit;
}

QList<QWidget *> PointInput::focusStops() const
{
    return {coordEdit, infButton};
}
