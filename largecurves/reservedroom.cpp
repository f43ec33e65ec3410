#include "reservedroom.h"

#include <QLabel>

void reserveRoom(QLabel *label, const QStringList &longestTexts)
{
    // Measured on one line: a label that wraps breaks only a text longer than these.
    const bool wraps = label->wordWrap();
    label->setWordWrap(false);
    QSize room = label->minimumSize();
    for (const QString &text : longestTexts) {
        label->setText(text);
        room = room.expandedTo(label->sizeHint());
    }
    label->clear();
    label->setWordWrap(wraps);
    label->setMinimumSize(room);
}
