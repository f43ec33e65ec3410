#include "translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Where the compiled translations of the program are, one file per language.
const QString kProgramDirectory = QStringLiteral(":/i18n");
const QString kProgramPrefix = QStringLiteral("kelvane_");
// Qt's own texts for its dialogs and for QCommandLineParser.
const QString kQtPrefix = QStringLiteral("qtbase_");
// English carries only its plural forms.
const QString kEnglish = QStringLiteral("en");

bool hasProgramTranslation(const QString &language)
{
    return !language.isEmpty()
           && QFileInfo::exists(QStringLiteral("%1/%2%3.qm").arg(kProgramDirectory, kProgramPrefix, language));
}

} // namespace

Translations::Translations(const QStringList &uiLanguages)
{
    const QString language = programLanguage(uiLanguages);
    // The texts are English already; only the forms that count things ("1 core") need a file.
    if (language.isEmpty()) {
        install(kProgramPrefix + kEnglish, kProgramDirectory);
        return;
    }
    installedLanguage = language;
    install(kProgramPrefix + language, kProgramDirectory);
    install(kQtPrefix + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

Translations::~Translations()
{
    for (const std::unique_ptr<QTranslator> &translator : installed)
        QCoreApplication::removeTranslator(translator.get());
}

QString Translations::programLanguage(const QStringList &uiLanguages)
{
    for (const QString &wanted : uiLanguages) {
        const QString language = QString(wanted).replace(QLatin1Char('-'), QLatin1Char('_'));
        const QString base = language.section(QLatin1Char('_'), 0, 0);
        // The texts are written in English: a student who puts English first reads them so.
        if (base == QLatin1String("en") || base == QLatin1String("C"))
            return QString();
        if (hasProgramTranslation(language))
            return language;
        if (hasProgramTranslation(base))
            return base;
    }
    return QString();
}

// A missing file (Qt's translations are a package of their own) leaves those texts in English.
void Translations::install(const QString &file, const QString &directory)
{
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(file, directory) && QCoreApplication::installTranslator(translator.get()))
        installed.push_back(std::move(translator));
}
