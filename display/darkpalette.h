#pragma once

#include <QPalette>

// The colours of a typical dark desktop theme: light text on dark windows. Kelvane itself
// takes whatever palette the desktop gives it; the screenshots and the tests use this one to
// see the program as students with a dark desktop see it.
QPalette darkPalette();
