#pragma once

#include <QStringList>

class QLabel;

// A result label keeps, from the start, the room of the longest text it will show, so that
// nothing around it moves when results appear and the next click lands where it was aimed.
// The texts are set one by one to measure them, each on one line; the label is left empty.
void reserveRoom(QLabel *label, const QStringList &longestTexts);
