#pragma once

#include <QMenu>

class QAction;

// View: how the canvases show what they show. "Labels" adds letters beside the points that the
// colours mark; it is remembered from one run to the next.
class ViewMenu : public QMenu
{
    Q_OBJECT

public:
    explicit ViewMenu(QWidget *parent = nullptr);

    QAction *labelsAction() const { return labels; }

signals:
    void labelsToggled(bool shown);

private:
    QAction *labels = nullptr;
};
