#pragma once

#include "typedanswer.h"

class PictureLabel;

class QString;

// Shows the tick for a right answer or the cross for a wrong one, or one without a number, in
// a label, at the screen's density, and names it for screen readers ("right", "wrong" or
// "no number"), described by the name of the box it marks ("C1 = kP").
void showAnswerMark(PictureLabel *label, Verdict verdict, const QString &box);
