// Linked into every test and tool: the process keeps the program's settings in a folder of
// its own, made afresh and removed at the end, so that none reads the developer's settings,
// another test's, or its own from an earlier run; the programs it starts inherit the folder.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {

void usePrivateSettings()
{
    static QTemporaryDir folder;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.path()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(usePrivateSettings)
