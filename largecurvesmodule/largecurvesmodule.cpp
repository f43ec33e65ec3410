#include "largecurvesmodule.h"

#include "largecurvesfactory.h"

#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>
#include <QWidget>

namespace {

bool isInside(const QString &path, const QString &folder)
{
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    return !canonicalFolder.isEmpty()
        && (QFileInfo(path).canonicalFilePath() + QLatin1Char('/')).startsWith(canonicalFolder + QLatin1Char('/'));
}

} // namespace

QString LargeCurvesModule::fileName()
{
    return QStringLiteral(KELVANE_LARGE_CURVES_MODULE);
}

QStringList LargeCurvesModule::folders()
{
    const QString program = QCoreApplication::applicationDirPath();
    if (isInside(program, QStringLiteral(KELVANE_BUILD_TREE)))
        return {QStringLiteral(KELVANE_BUILT_MODULE_DIR)};
    return {QDir::cleanPath(program + QLatin1Char('/') + QStringLiteral(KELVANE_INSTALLED_MODULE_DIR))};
}

std::unique_ptr<QWidget> LargeCurvesModule::createWindow(QString *failure, const QStringList &searched)
{
    QStringList looked;
    for (const QString &folder : searched) {
        const QString path = QDir(folder).filePath(fileName());
        looked << path;
        if (!QFileInfo(path).isFile())
            continue;
        QPluginLoader loader(path);
        // The window's classes stay in use until the program ends.
        loader.setLoadHints(QLibrary::PreventUnloadHint);
        auto *factory = qobject_cast<LargeCurvesFactory *>(loader.instance());
        if (!factory) {
            const QString reason = loader.isLoaded() ? tr("it is not the module of this Kelvane")
                                                     : loader.errorString();
            *failure = tr("The Large Curves window cannot be opened: its module %1 does not load (%2). "
                          "Installing Kelvane again should mend it.")
                           .arg(QDir::toNativeSeparators(path), reason);
            return nullptr;
        }
        failure->clear();
        return factory->createWindow();
    }
    *failure = tr("The Large Curves window cannot be opened: its module is not installed. Kelvane "
                  "looked for it as %1. Installing Kelvane again should mend it.")
                   .arg(QDir::toNativeSeparators(looked.join(QStringLiteral(", "))));
    return nullptr;
}
