#pragma once

#include <QPixmap>

class QColor;
class QString;

// The compiled-in pictures come at three densities: name.png, name@2x.png and name@3x.png.
// These pick the one a screen of the given device pixel ratio needs and fit it to exactly that
// many device pixels, so that the picture is as sharp as the text beside it. The pixmap keeps
// the picture's own size in device-independent pixels.
QPixmap sharpPixmap(const QString &path, qreal devicePixelRatio);

// A picture drawn in black ink on a transparent background, redrawn in the given colour: the
// ink's coverage is kept and its colour replaced, so that a formula reads on a dark window as
// on a light one.
QPixmap inkPixmap(const QString &path, const QColor &ink, qreal devicePixelRatio);
