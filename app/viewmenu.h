#pragma once

#include <QMenu>

class QAction;

// View: how the canvases show what they show. "Labels" adds letters beside the points that the
// colours mark; it is remembered from one run to the next. "Presentation" (F11 or Ctrl+Shift+P)
// fills the screen for a projector, for this run only.
class ViewMenu : public QMenu
{
    Q_OBJECT

public:
    explicit ViewMenu(QWidget *parent = nullptr);

    QAction *labelsAction() const { return labels; }
    QAction *presentationAction() const { return presentation; }

signals:
    void labelsToggled(bool shown);

private:
    QAction *labels = nullptr;
    QAction *presentation = nullptr;
};
