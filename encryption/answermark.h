#pragma once

class PictureLabel;

// Shows the tick for a right answer or the cross for a wrong one in a label, at the screen's
// density, and names it for screen readers ("right" or "wrong").
void showAnswerMark(PictureLabel *label, bool right);
