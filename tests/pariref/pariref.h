#pragma once

// PARI/GP as the independent reference for the attacks: a script goes to
// `gp -q` and its printed lines come back. Tests only.

#include <QString>
#include <QStringList>

namespace pariref {

// The lines gp prints for the script; fails the process when gp is missing or
// the script has an error, since a check that silently did not run is no check.
QStringList run(const QString &script);

} // namespace pariref
