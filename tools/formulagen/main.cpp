// Draws the formula pictures and the tick and cross marks that Kelvane compiles in.
//
// Run by hand after changing a picture, from the source root:
//   make build && QT_QPA_PLATFORM=offscreen build/tools/formulagen/formulagen resources
// It writes resources/formulars/*.png and resources/Resources/*.png, each also at two and three
// times the pixels (name@2x.png, name@3x.png) for screens scaled to 150 % and more; commit them.
// A second argument names a contact sheet, every picture on white at 1x and 4x, for review.
// The build never runs it, so the pictures do not depend on the fonts of the build machine.

#include <QDir>
#include <QHash>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// A laid-out piece of formula: its extent around the baseline and how to draw it
// with its left end at x on the given baseline.
struct Box
{
    qreal width = 0;
    qreal ascent = 0;
    qreal descent = 0;
    std::function<void(QPainter &, qreal x, qreal baseline)> draw = [](QPainter &, qreal, qreal) {};
};

constexpr qreal kScriptScale = 0.7;

QFont mathFont(qreal pixelSize, bool italic)
{
    QFont font(QStringLiteral("Times"));
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

Box glyphs(const QString &text, qreal size, bool italic)
{
    const QFont font = mathFont(size, italic);
    const QFontMetricsF metrics(font);
    const QRectF ink = metrics.tightBoundingRect(text);
    Box box;
    // Italic letters lean past their advance; leave room so neighbours do not touch.
    box.width = metrics.horizontalAdvance(text) + (italic ? size * 0.08 : 0);
    box.ascent = qMax<qreal>(-ink.top(), size * 0.45);
    box.descent = qMax<qreal>(ink.bottom(), 0);
    box.draw = [font, text](QPainter &painter, qreal x, qreal baseline) {
        painter.setFont(font);
        painter.drawText(QPointF(x, baseline), text);
    };
    return box;
}

Box space(qreal width)
{
    Box box;
    box.width = width;
    return box;
}

Box row(const std::vector<Box> &parts)
{
    Box box;
    for (const Box &part : parts) {
        box.width += part.width;
        box.ascent = qMax(box.ascent, part.ascent);
        box.descent = qMax(box.descent, part.descent);
    }
    box.draw = [parts](QPainter &painter, qreal x, qreal baseline) {
        for (const Box &part : parts) {
            part.draw(painter, x, baseline);
            x += part.width;
        }
    };
    return box;
}

// A base with an optional subscript and superscript stacked to its right.
Box scripted(const Box &base, const Box *sub, const Box *sup, qreal size)
{
    const qreal subDrop = size * 0.22;
    const qreal supRise = size * 0.38;
    Box box;
    const qreal scriptWidth = qMax(sub ? sub->width : 0, sup ? sup->width : 0);
    box.width = base.width + scriptWidth;
    box.ascent = qMax(base.ascent, sup ? sup->ascent + supRise : 0);
    box.descent = qMax(base.descent, sub ? sub->descent + subDrop : 0);
    const Box subCopy = sub ? *sub : Box();
    const Box supCopy = sup ? *sup : Box();
    const bool hasSub = sub, hasSup = sup;
    box.draw = [=](QPainter &painter, qreal x, qreal baseline) {
        base.draw(painter, x, baseline);
        if (hasSub)
            subCopy.draw(painter, x + base.width, baseline + subDrop);
        if (hasSup)
            supCopy.draw(painter, x + base.width, baseline - supRise);
    };
    return box;
}

Box parse(const QString &markup, qreal size);

// One token after '_' or '^': a single character or a {group}.
QString scriptToken(const QString &markup, int &i)
{
    if (markup.at(i) == QLatin1Char('{')) {
        const int close = markup.indexOf(QLatin1Char('}'), i);
        const QString group = markup.mid(i + 1, close - i - 1);
        i = close + 1;
        return group;
    }
    return markup.mid(i++, 1);
}

// A line of formula: letters italic, digits and operators upright, spaces around
// operators as typed, x_1 a subscript, x^2 a superscript, x_1^2 both, ^{...} a group.
Box parse(const QString &markup, qreal size)
{
    std::vector<Box> parts;
    int i = 0;
    while (i < markup.size()) {
        const QChar c = markup.at(i++);
        if (c == QLatin1Char(' ')) {
            parts.push_back(space(size * 0.22));
            continue;
        }
        Box base = glyphs(QString(c), size, c.isLetter());
        std::vector<Box> scripts(2);
        bool has[2] = {false, false};
        while (i < markup.size() && (markup.at(i) == QLatin1Char('_') || markup.at(i) == QLatin1Char('^'))) {
            const int which = markup.at(i) == QLatin1Char('_') ? 0 : 1;
            ++i;
            scripts[which] = parse(scriptToken(markup, i), size * kScriptScale);
            has[which] = true;
        }
        if (has[0] || has[1])
            base = scripted(base, has[0] ? &scripts[0] : nullptr, has[1] ? &scripts[1] : nullptr, size);
        parts.push_back(base);
    }
    return row(parts);
}

qreal ruleWidth(qreal size) { return qMax<qreal>(1.0, size / 16); }
// Height of the fraction bar and of the minus sign above the baseline.
qreal mathAxis(qreal size) { return size * 0.27; }

Box fraction(const Box &numerator, const Box &denominator, qreal size)
{
    const qreal gap = size * 0.12;
    const qreal rule = ruleWidth(size);
    const qreal overhang = size * 0.12;
    const qreal axis = mathAxis(size);
    Box box;
    box.width = qMax(numerator.width, denominator.width) + 2 * overhang;
    box.ascent = axis + rule / 2 + gap + numerator.ascent + numerator.descent;
    box.descent = qMax<qreal>(0, denominator.ascent + denominator.descent + gap + rule / 2 - axis);
    box.draw = [=](QPainter &painter, qreal x, qreal baseline) {
        const qreal barY = baseline - axis;
        painter.fillRect(QRectF(x + overhang / 2, barY - rule / 2, box.width - overhang, rule), Qt::black);
        numerator.draw(painter, x + (box.width - numerator.width) / 2,
                       barY - rule / 2 - gap - numerator.descent);
        denominator.draw(painter, x + (box.width - denominator.width) / 2,
                         barY + rule / 2 + gap + denominator.ascent);
    };
    return box;
}

Box radical(const Box &body, qreal size)
{
    const qreal rule = ruleWidth(size);
    const qreal gap = size * 0.12;
    const qreal signWidth = size * 0.55;
    const qreal pad = size * 0.1;
    Box box;
    box.width = signWidth + body.width + 2 * pad;
    box.ascent = body.ascent + gap + rule;
    box.descent = body.descent + size * 0.05;
    box.draw = [=](QPainter &painter, qreal x, qreal baseline) {
        const qreal top = baseline - box.ascent + rule / 2;
        const qreal bottom = baseline + box.descent;
        QPainterPath sign;
        sign.moveTo(x + pad * 0.5, baseline - mathAxis(size) * 0.9);
        sign.lineTo(x + signWidth * 0.3, baseline - mathAxis(size) * 1.2);
        sign.lineTo(x + signWidth * 0.55, bottom);
        sign.lineTo(x + signWidth, top);
        sign.lineTo(x + box.width, top);
        painter.save();
        painter.setPen(QPen(Qt::black, rule, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(sign);
        painter.restore();
        body.draw(painter, x + signWidth + pad, baseline);
    };
    return box;
}

// A formula builder for a given font pixel size.
using Formula = std::function<Box(qreal size)>;

Formula line(const QString &markup)
{
    return [markup](qreal size) { return parse(markup, size); };
}

Formula sequence(const std::vector<Formula> &parts)
{
    return [parts](qreal size) {
        std::vector<Box> boxes;
        for (const Formula &part : parts)
            boxes.push_back(part(size));
        return row(boxes);
    };
}

Formula over(const QString &numerator, const QString &denominator)
{
    return [=](qreal size) { return fraction(parse(numerator, size), parse(denominator, size), size); };
}

Formula root(const QString &body)
{
    return [body](qreal size) { return radical(parse(body, size), size); };
}

// The pixel densities written: the picture itself, then name@2x.png and name@3x.png.
constexpr int kDensities[] = {1, 2, 3};

QImage transparentImage(int width, int height, int density = 1)
{
    QImage image(width * density, height * density, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

constexpr qreal kMargin = 1;

// The largest font size at which the formula fits the picture.
qreal fittingSize(const Formula &formula, int width, int height)
{
    constexpr qreal kLargest = 24;
    constexpr qreal kSmallest = 6;
    qreal size = kLargest;
    for (; size > kSmallest; size -= 0.25) {
        const Box box = formula(size);
        if (box.width <= width - 2 * kMargin && box.ascent + box.descent <= height - 2 * kMargin)
            break;
    }
    return size;
}

// The picture width the formula needs at a font size.
int neededWidth(const Formula &formula, qreal size)
{
    return int(std::ceil(formula(size).width + 2 * kMargin));
}

// Renders the formula at a font size, centred, with density pixels per picture pixel. The
// layout is unhinted, so the denser pictures are the same drawing with finer pixels.
QImage render(const Formula &formula, qreal size, int width, int height, int density)
{
    const Box box = formula(size);
    QImage image = transparentImage(width, height, density);
    QPainter painter(&image);
    painter.scale(density, density);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setPen(Qt::black);
    const qreal x = (width - box.width) / 2;
    const qreal baseline = (height - box.ascent - box.descent) / 2 + box.ascent;
    box.draw(painter, x, baseline);
    return image;
}

// Black ink at 256 levels of coverage: a palette image that keeps the antialiasing,
// which a generic conversion to 8 bits would threshold away.
QImage blackInkPalette(const QImage &image)
{
    QImage indexed(image.size(), QImage::Format_Indexed8);
    QList<QRgb> palette;
    for (int alpha = 0; alpha < 256; ++alpha)
        palette << qRgba(0, 0, 0, alpha);
    indexed.setColorTable(palette);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            indexed.setPixel(x, y, uint(qAlpha(image.pixel(x, y))));
    }
    return indexed;
}

QImage tick(int density)
{
    QImage image = transparentImage(30, 30, density);
    QPainter painter(&image);
    painter.scale(density, density);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 160, 0), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF stroke[] = {{5, 16}, {12, 23}, {25, 7}};
    painter.drawPolyline(stroke, 3);
    return image;
}

QImage cross(int density)
{
    QImage image = transparentImage(30, 30, density);
    QPainter painter(&image);
    painter.scale(density, density);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(210, 0, 0), 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(7, 7), QPointF(23, 23));
    painter.drawLine(QPointF(23, 7), QPointF(7, 23));
    return image;
}

QImage contactSheet(const std::vector<QImage> &images)
{
    constexpr int kZoom = 4;
    constexpr int kGap = 8;
    int width = 0, height = kGap;
    for (const QImage &image : images) {
        width = qMax(width, image.width() * (1 + kZoom) + 3 * kGap);
        height += image.height() * kZoom + kGap;
    }
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    int y = kGap;
    for (const QImage &image : images) {
        painter.drawImage(kGap, y, image);
        const QRect zoomed(2 * kGap + image.width(), y, image.width() * kZoom, image.height() * kZoom);
        painter.drawImage(zoomed, image);
        painter.setPen(Qt::lightGray);
        painter.drawRect(zoomed.adjusted(-1, -1, 0, 0));
        y += zoomed.height() + kGap;
    }
    return sheet;
}

bool save(const QImage &image, const QString &path)
{
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

// folder/name.png at density 1, folder/name@2x.png at 2, and so on.
QString picturePath(const QDir &out, const QString &folder, const QString &name, int density)
{
    const QString suffix = density == 1 ? QString() : QStringLiteral("@%1x").arg(density);
    return out.filePath(QStringLiteral("%1/%2%3.png").arg(folder, name, suffix));
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    if (!out.mkpath(QStringLiteral("formulars")) || !out.mkpath(QStringLiteral("Resources"))) {
        std::fprintf(stderr, "cannot create the output folders\n");
        return 1;
    }

    // A picture either fits its formula into a given size, or, with sizeOf, draws it at the
    // font size of another picture and is as wide as that needs.
    struct Picture { const char *name; Formula formula; int width; int height; const char *sizeOf = nullptr; };
    const QString minus = QString(QChar(0x2212));
    auto m = [&](QString text) { return text.replace(QLatin1Char('-'), minus); };
    const Picture pictures[] = {
        {"lambda1", sequence({line(u"λ = "_qs), over(m("y_2 - y_1"), m("x_2 - x_1")), line(" =")}), 143, 46},
        {"lambda2", sequence({line(u"λ = "_qs), over("3x_1^2 + a", "2y_1"), line(" =")}), 144, 56},
        {"x1", line(m(u"X = λ^2 - x_1 - x_2 ="_qs)), 197, 25},
        {"x2", line(m(u"X = λ^2 - 2x_1 ="_qs)), 158, 25},
        {"y", line(m(u"Y = -y_1 + λ(x_1 - x) ="_qs)), 232, 24},
        {"invse1", sequence({over("1", m("x_2 - x_1")), line(" :")}), 86, 52},
        {"x12", line("3x_1^2 + a :"), 84, 27},
        {"x121", line(m("x_2 - x_1 :")), 83, 14},
        // Shows the inverse of 2y1, which is the value its box holds; as legible as the
        // numerator's picture above it.
        {"y12", line(m("(2y_1)^{-1} :")), 0, 27, "x12"},
        {"y121", line(m("y_2 - y_1 :")), 80, 15},
        {"yTP", sequence({line("y = "), root("x^3 + ax + b"), line(" =")}), 190, 28},
    };

    bool ok = true;
    std::vector<QImage> drawn;
    QHash<QString, qreal> sizes;
    for (const Picture &picture : pictures) {
        const qreal size = picture.sizeOf ? sizes.value(QLatin1String(picture.sizeOf))
                                          : fittingSize(picture.formula, picture.width, picture.height);
        sizes.insert(QLatin1String(picture.name), size);
        const int width = picture.sizeOf ? neededWidth(picture.formula, size) : picture.width;
        const Box box = picture.formula(size);
        if (box.ascent + box.descent > picture.height - 2 * kMargin) {
            std::fprintf(stderr, "%s does not fit %d px at %.2f px\n", picture.name, picture.height, size);
            ok = false;
        }
        std::printf("%s: %d x %d at %.2f px\n", picture.name, width, picture.height, size);
        for (int density : kDensities) {
            QImage image = render(picture.formula, size, width, picture.height, density);
            if (qstrcmp(picture.name, "yTP") == 0)
                image = blackInkPalette(image);
            ok &= save(image, picturePath(out, QStringLiteral("formulars"),
                                          QLatin1String(picture.name), density));
            if (density == 1)
                drawn.push_back(image);
        }
    }
    for (int density : kDensities) {
        const QImage marks[] = {tick(density), cross(density)};
        ok &= save(marks[0], picturePath(out, QStringLiteral("Resources"), QStringLiteral("tick"), density));
        ok &= save(marks[1], picturePath(out, QStringLiteral("Resources"), QStringLiteral("cross"), density));
        if (density == 1)
            drawn.insert(drawn.end(), std::begin(marks), std::end(marks));
    }
    if (argc > 2)
        ok &= save(contactSheet(drawn), QString::fromLocal8Bit(argv[2]));
    return ok ? 0 : 1;
}
