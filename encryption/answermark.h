#pragma once

class QLabel;

// Shows the tick for a right answer or the cross for a wrong one in a label,
// and names it for screen readers ("right" or "wrong").
void showAnswerMark(QLabel *label, bool right);
