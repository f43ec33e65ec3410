#include "tablepicture.h"

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

// The colours of a table view in a light theme, fixed so that a picture looks the same
// whatever the theme of the screen it was made on.
const QColor kCellBackground(255, 255, 255);
const QColor kHeaderBackground(239, 239, 239);
const QColor kGridLine(208, 208, 208);
const QColor kFrame(160, 160, 160);
const QColor kText(0, 0, 0);

// Space between the title and the table, and around texts in their boxes.
constexpr int kTitleGap = 4;
constexpr int kTextMargin = 3;

QFont enlarged(QFont font, const DrawingStyle &style)
{
    if (font.pointSizeF() > 0)
        font.setPointSizeF(style.size(font.pointSizeF()));
    else
        font.setPixelSize(style.pixelSize(font.pixelSize()));
    return font;
}

} // namespace

TablePicture::TablePicture(const QString &title, const QAbstractItemModel *model,
                           const QFont &designedFont, QSize designedCell, const DrawingStyle &style)
    : title(title), model(model), font(enlarged(designedFont, style)),
      cell(qRound(style.size(designedCell.width())), qRound(style.size(designedCell.height()))), style(style)
{
    // The headers as large as the letters and cells they head.
    const QFontMetrics metrics(font);
    titleHeight = metrics.height() + style.pixelSize(kTitleGap);
    int widest = 0;
    for (int row = 0; row < model->rowCount(); ++row)
        widest = qMax(widest, metrics.horizontalAdvance(headerText(Qt::Vertical, row)));
    const int margin = style.pixelSize(kTextMargin);
    rowHeaderWidth = qMax(cell.width(), widest + 4 * margin);
    columnHeaderHeight = qMax(cell.height(), metrics.height() + 2 * margin);
}

// In the picture's pixels: one for a hairline.
qreal TablePicture::lineWidth() const
{
    return std::max<qreal>(1, style.lineWidth(0));
}

QSize TablePicture::size() const
{
    const int width = rowHeaderWidth + model->columnCount() * cell.width();
    const int height = columnHeaderHeight + model->rowCount() * cell.height();
    const int titleWidth = QFontMetrics(font).horizontalAdvance(title);
    return QSize(qMax(width, titleWidth), titleHeight + height);
}

QString TablePicture::headerText(Qt::Orientation orientation, int section) const
{
    return model->headerData(section, orientation, Qt::DisplayRole).toString();
}

void TablePicture::drawCell(QPainter &painter, const QRect &box, const QString &text,
                            bool header, Qt::Alignment alignment) const
{
    painter.fillRect(box, header ? kHeaderBackground : kCellBackground);
    painter.setPen(style.pen(kGridLine, 0, painter));
    // The right and bottom edges, inside the box; the left and top ones belong to the neighbours.
    const qreal inset = lineWidth() / 2;
    painter.drawLine(QPointF(box.right() + 1 - inset, box.top()), QPointF(box.right() + 1 - inset, box.bottom() + 1));
    painter.drawLine(QPointF(box.left(), box.bottom() + 1 - inset), QPointF(box.right() + 1, box.bottom() + 1 - inset));
    if (text.isEmpty())
        return;
    painter.setPen(kText);
    const int margin = style.pixelSize(kTextMargin);
    painter.drawText(box.adjusted(margin, 0, -margin, 0), int(alignment), text);
}

void TablePicture::draw(QPainter &painter, QPoint topLeft) const
{
    painter.save();
    painter.setFont(font);
    painter.setPen(kText);
    painter.drawText(QRect(topLeft, QSize(size().width(), titleHeight - style.pixelSize(kTitleGap))),
                     int(Qt::AlignLeft | Qt::AlignVCenter), title);

    const QPoint origin = topLeft + QPoint(0, titleHeight);
    const int columns = model->columnCount();
    const int rows = model->rowCount();
    // Aligned as the view aligns them: column headers centred, row headers and cells left.
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    drawCell(painter, QRect(origin, QSize(rowHeaderWidth, columnHeaderHeight)), QString(), true,
             Qt::AlignCenter);
    for (int column = 0; column < columns; ++column) {
        const QRect box(origin + QPoint(rowHeaderWidth + column * cell.width(), 0),
                        QSize(cell.width(), columnHeaderHeight));
        drawCell(painter, box, headerText(Qt::Horizontal, column), true, Qt::AlignCenter);
    }
    for (int row = 0; row < rows; ++row) {
        const int y = columnHeaderHeight + row * cell.height();
        drawCell(painter, QRect(origin + QPoint(0, y), QSize(rowHeaderWidth, cell.height())),
                 headerText(Qt::Vertical, row), true, left);
        for (int column = 0; column < columns; ++column) {
            const QRect box(origin + QPoint(rowHeaderWidth + column * cell.width(), y), cell);
            drawCell(painter, box, model->index(row, column).data(Qt::DisplayRole).toString(),
                     false, left);
        }
    }
    painter.setPen(style.pen(kFrame, 0, painter));
    painter.setBrush(Qt::NoBrush);
    // Through the outermost pixels, over the grid lines of the last row and column.
    const qreal width = lineWidth();
    painter.drawRect(QRectF(QPointF(origin) + QPointF(width / 2, width / 2),
                            QSizeF(rowHeaderWidth + columns * cell.width() - width,
                                   columnHeaderHeight + rows * cell.height() - width)));
    painter.restore();
}
