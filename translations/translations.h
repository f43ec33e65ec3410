#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QTranslator;

// The program's texts and Qt's own (dialog buttons, the command line's usage) in the
// student's language, installed in the running application for as long as this lives.
// The program is written in English, so an English or C locale loads only the English plural
// forms ("with its one core", "with all 2 cores"), which a text that counts needs in every language.
class Translations
{
public:
    explicit Translations(const QStringList &uiLanguages = QLocale().uiLanguages());
    ~Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // The translation installed ("de", "fr"), empty for English.
    QString language() const { return installedLanguage; }

    // The first of these languages ("de-DE", "fr") that the program is translated to, looked
    // for as de_DE and then as de; empty when English or C comes first, or none has one.
    static QString programLanguage(const QStringList &uiLanguages);

private:
    void install(const QString &file, const QString &directory);

    QString installedLanguage;
    std::vector<std::unique_ptr<QTranslator>> installed;
};
