#pragma once

#include <QtGlobal>

// The texts right of the grid, as printf formats translated in the canvas's context.
// The canvas measures them too, to be wide enough for the widest.
namespace InformationText {

inline const char *const kMultiple = QT_TRANSLATE_NOOP("PaintingCanvas", "P:(%d, %d)\n%dP:(%d, %d)");
inline const char *const kMultipleAtInfinity = QT_TRANSLATE_NOOP("PaintingCanvas", "P:(%d, %d)\n%dP: inf");
inline const char *const kSubgroup = QT_TRANSLATE_NOOP("PaintingCanvas", "Subgroup\nP=(%2i,%2i)\nOrder %2i");
inline const char *const kAllSubgroups = QT_TRANSLATE_NOOP("PaintingCanvas", "All\nPrime-order\nSubgroups");

} // namespace InformationText
