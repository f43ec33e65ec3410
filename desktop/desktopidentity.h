#pragma once

#include <QIcon>
#include <QString>

// How the program presents itself to the desktop: the id its desktop entry,
// metainfo and icons are named after, and its icon.
namespace DesktopIdentity {

QString applicationId();

// The icon theme's PNG sizes, drawn from the program's SVG by the build.
QIcon programIcon();

// Names the desktop entry and sets the icon of every window; needs the application object.
void apply();

} // namespace DesktopIdentity
