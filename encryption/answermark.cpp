#include "answermark.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>

void showAnswerMark(QLabel *label, bool right)
{
    label->setPixmap(QPixmap(right ? QStringLiteral(":/Kelvane/Resources/tick.png")
                                   : QStringLiteral(":/Kelvane/Resources/cross.png")));
    label->setAccessibleName(right ? QCoreApplication::translate("AnswerMark", "right")
                                   : QCoreApplication::translate("AnswerMark", "wrong"));
    label->show();
}
