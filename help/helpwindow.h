#pragma once

#include <QStringList>
#include <QUrl>
#include <QWidget>

#include <memory>

namespace Ui {
class HelpWindow;
}

// "Kelvane Help": a short guide to each mode, shown from pages compiled in per language.
class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    explicit HelpWindow(QWidget *parent = nullptr);
    ~HelpWindow() override;

    // Shows a page ("tables", "finite-field", "curves", "large-curves"), at an anchor of it if one is given,
    // in the first of the student's languages that has pages, else in English.
    void showPage(const QString &page, const QString &anchor = QString());
    QUrl currentPage() const;

    // The pages' folder for the first of these languages ("de-DE", "fr") that has one, else "en".
    static QString pageLanguage(const QStringList &uiLanguages);
    static QUrl pageUrl(const QString &language, const QString &page, const QString &anchor = QString());

private:
    std::unique_ptr<Ui::HelpWindow> ui;
};
