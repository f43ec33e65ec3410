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
    coordEdit->setToolTip(offersInfinity ? tr("Type x, then comma or Right, then y; Inf for the point at infinity.")
                                         : tr("Type x, then comma or Right, then y."));
    coordEdit->setAccessibleDescription(toolTip() + QLatin1Char('\n') + coordEdit->toolTip());
    isInf = false;
    infButton->setVisible(offersInfinity);
    markLabel->hide();
}

void PointInput::setInfinityOffered(bool offered)
{
    offersInfinity = offered;
    // The mark takes the button's place beside the coordinates.
    markLabel->move(offered ? 130 : 100, 0);
    if (!offered)
        infButton->hide();
}

bool PointInput::infinityOffered() const
{
    return offersInfinity;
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

PointInput *placePointInput(QWidget *page, const QString &name, int x, int y, const QString &spokenName,
                            const QString &toolTip)
{
    constexpr int kWidth = 170;
    constexpr int kHeight = 30;
    auto *input = new PointInput(page);
    input->setObjectName(name);
    input->setGeometry(x, y, kWidth, kHeight);
    input->setToolTip(toolTip);
    input->setSpokenName(spokenName);
    return input;
}

void chainFocus(QWidget *first, const QList<QWidget *> &controls)
{
    QWidget *previous = first;
    for (QWidget *control : controls) {
        const auto *entry = qobject_cast<PointInput *>(control);
        for (QWidget *stop : entry ? entry->focusStops() : QList<QWidget *>{control}) {
            QWidget::setTabOrder(previous, stop);
            previous = stop;
        }
    }
}
