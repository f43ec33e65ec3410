#pragma once

#include <QStringList>
#include <QUrl>
#include <QWidget>

#include <deque>
#include <memory>
#include <optional>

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

    // The text's size in points: Ctrl+wheel, Ctrl++ and Ctrl+- change it within bounds a page
    // stays readable in, Ctrl+0 brings back the size it opened with.
    qreal textSize() const;
    qreal smallestTextSize() const;
    qreal largestTextSize() const;
    // How many pages Back can go to; the oldest are forgotten beyond a screenful of them.
    int backCount() const { return int(readBefore.size()); }
    static constexpr int kMostPagesBack = 50;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A page read, and how far down.
    struct Visit
    {
        QUrl url;
        int scroll = 0;
    };
    Visit here() const;
    void leaving();
    void arrived(const QUrl &url);
    void goBack();
    void zoomBy(int steps);
    void resetZoom();

    std::unique_ptr<Ui::HelpWindow> ui;
    // Back walks these, newest last. The browser's own history grows with every page for as
    // long as the window lives, so it is kept to the page shown.
    std::deque<Visit> readBefore;
    std::optional<Visit> left;
    qreal openingTextSize = 0;
    int wheelTurned = 0; // of a notch, for touchpads that turn by less
};
