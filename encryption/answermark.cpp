#include "answermark.h"

#include "picturelabel.h"

#include <QCoreApplication>

void showAnswerMark(PictureLabel *label, Verdict verdict, const QString &box)
{
    const bool right = verdict == Verdict::Right;
    label->setPicture(right ? QStringLiteral(":/Kelvane/Resources/tick.png")
                            : QStringLiteral(":/Kelvane/Resources/cross.png"));
    switch (verdict) {
    case Verdict::Right:
        label->setAccessibleName(QCoreApplication::translate("AnswerMark", "right"));
        break;
    case Verdict::Wrong:
        label->setAccessibleName(QCoreApplication::translate("AnswerMark", "wrong"));
        break;
    case Verdict::NoNumber:
        label->setAccessibleName(QCoreApplication::translate("AnswerMark", "no number"));
        break;
    }
    label->setAccessibleDescription(box);
    label->show();
}
