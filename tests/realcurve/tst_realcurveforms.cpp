// The Curves mode's Montgomery and Edwards curves: the row that chooses them, and their
// constructions checked against sums worked out apart from the canvas, in long double: the
// Montgomery chord law on the short Weierstrass model (x = u + A/3), the Edwards sum through
// the birational map to By² = u³ + Au² + u (u = (1 + y)/(1 − y), v = u/x), the circle's
// sum by adding angles.
#include "curvelayer.h"
#include "curvemath.h"
#include "drawingrecorder.h"
#include "explorerfixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include <cmath>

namespace {

struct Exact
{
    long double x = 0;
    long double y = 0; // the curve's own y, growing upwards
};

// P + Q on By² = u³ + Au² + u by the chord rule, or 2P by the tangent.
Exact montgomeryChord(Exact P, Exact Q, long double A, long double B)
{
    const bool doubling = P.x == Q.x && P.y == Q.y;
    const long double lambda = doubling ? (3 * P.x * P.x + 2 * A * P.x + 1) / (2 * B * P.y)
                                        : (Q.y - P.y) / (Q.x - P.x);
    const long double x = B * lambda * lambda - A - P.x - Q.x;
    return {x, lambda * (P.x - x) - P.y};
}

// P + Q on y² = x³ + Ax² + x, through y² = X³ + aX + b with X = x + A/3.
Exact montgomerySum(Exact P, Exact Q, long double A)
{
    const long double shift = A / 3;
    const long double a = 1 - A * A / 3;
    const Exact p{P.x + shift, P.y}, q{Q.x + shift, Q.y};
    const bool doubling = P.x == Q.x && P.y == Q.y;
    const long double lambda = doubling ? (3 * p.x * p.x + a) / (2 * p.y) : (q.y - p.y) / (q.x - p.x);
    const long double X = lambda * lambda - p.x - q.x;
    return {X - shift, lambda * (p.x - X) - p.y};
}

// P + Q on x² + y² = 1 + dx²y² (d ≠ 0), through its Montgomery model.
Exact exactEdwardsSum(Exact P, Exact Q, long double d)
{
    const long double A = 2 * (1 + d) / (1 - d), B = 4 / (1 - d);
    auto toMontgomery = [](Exact E) {
        const long double u = (1 + E.y) / (1 - E.y);
        return Exact{u, u / E.x};
    };
    const Exact M = montgomeryChord(toMontgomery(P), toMontgomery(Q), A, B);
    if (std::fabs(M.x) < 1e-12L && std::fabs(M.y) < 1e-12L)
        return {0, -1}; // (0, 0), of order 2, where x = u/v is 0/0
    return {M.x / M.y, (M.x - 1) / (M.x + 1)};
}

// On the circle (d = 0) the sum adds the angles measured from (0, 1).
Exact circleSum(Exact P, Exact Q)
{
    const long double angle = std::atan2(P.x, P.y) + std::atan2(Q.x, Q.y);
    return {std::sin(angle), std::cos(angle)};
}

// The curve's point at x on the upper or lower half, in its own coordinates.
Exact edwardsPoint(long double x, bool upper, long double d)
{
    const long double y = std::sqrt((1 - x * x) / (1 - d * x * x));
    return {x, upper ? y : -y};
}

Exact montgomeryPoint(long double x, bool upper, long double A)
{
    const long double y = std::sqrt(x * x * x + A * x * x + x);
    return {x, upper ? y : -y};
}

QPointF pixelOf(Exact point, int zoom)
{
    return QPointF(double(400 + point.x * zoom), double(250 - point.y * zoom));
}

// Where the canvas picks at this column, as the curve point the column's x stands for.
long double columnX(const ExplorerFixture &fixture, double x)
{
    return (fixture.column(x) - 400.0L) / fixture.scale();
}

QComboBox *formBox(const ExplorerFixture &fixture)
{
    return fixture.explorer.findChild<QComboBox *>(QStringLiteral("curvesFormBox"));
}

template <typename T>
T *child(const ExplorerFixture &fixture, const char *name)
{
    return fixture.explorer.findChild<T *>(QLatin1String(name));
}

// The form chosen with the keyboard, as a student does: Down or Up on the focused box.
void chooseForm(ExplorerFixture &fixture, int index)
{
    QComboBox *box = formBox(fixture);
    box->setFocus();
    while (box->currentIndex() < index)
        QTest::keyClick(box, Qt::Key_Down);
    while (box->currentIndex() > index)
        QTest::keyClick(box, Qt::Key_Up);
}

void type(ExplorerFixture &fixture, const QString &text)
{
    auto *entry = child<QLineEdit>(fixture, "coefficientEntry");
    entry->selectAll();
    QTest::keyClick(entry, Qt::Key_Backspace);
    QTest::keyClicks(entry, text);
    QTest::keyClick(entry, Qt::Key_Return);
}

void record(ExplorerFixture &fixture, DrawingRecorder &drawing)
{
    QPainter painter(&drawing);
    fixture.canvas->render(painter);
}

// The one disc of this colour, within a pixel of where it belongs.
bool discAt(const DrawingRecorder &drawing, const QColor &colour, QPointF pixel)
{
    const std::vector<DrawingRecorder::Disc> discs = drawing.discsOf(colour);
    return discs.size() == 1 && QLineF(discs.front().centre, pixel).length() <= 1;
}

// How far a pixel lies from the conics of this colour, drawn as polylines or, where a conic is
// a pair of lines, as dashed lines, in pixels.
double pixelsFromConics(const DrawingRecorder &drawing, const QColor &colour, QPointF pixel)
{
    std::vector<QLineF> segments = drawing.dashedLinesOf(colour);
    for (const QPolygonF &line : drawing.polylinesOf(colour)) {
        for (int i = 0; i + 1 < line.size(); ++i)
            segments.emplace_back(line[i], line[i + 1]);
    }
    double nearest = 1e9;
    for (const QLineF &segment : segments) {
        const QPointF d = segment.p2() - segment.p1();
        const double length2 = d.x() * d.x() + d.y() * d.y();
        const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(pixel - segment.p1(), d) / length2, 0.0, 1.0) : 0;
        nearest = std::min(nearest, QLineF(pixel, segment.pointAt(t)).length());
    }
    return nearest;
}

// Whether some disc of this colour lies within a pixel of this one.
bool someDiscAt(const DrawingRecorder &drawing, const QColor &colour, QPointF pixel)
{
    for (const DrawingRecorder::Disc &disc : drawing.discsOf(colour))
        if (QLineF(disc.centre, pixel).length() <= 1)
            return true;
    return false;
}

} // namespace

class TestRealCurveForms : public QObject
{
    Q_OBJECT

private slots:
    void formRowFollowsTheChoice_data();
    void formRowFollowsTheChoice();
    void typedCoefficients_data();
    void typedCoefficients();
    void rowFitsBesideTheControls();
    void montgomeryConstructions_data();
    void montgomeryConstructions();
    void edwardsSum_data();
    void edwardsSum();
    void edwardsDoubling_data();
    void edwardsDoubling();
    void edwardsAssociativeLaw();
    void edwardsCurveDrawnWhole_data();
    void edwardsCurveDrawnWhole();
    void newCoefficientsKeepTheForm();
};

void TestRealCurveForms::formRowFollowsTheChoice_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("coefficientShown");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("sliderValue");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("zoom");

    QTest::newRow("Weierstrass, the start: no coefficient") << 0 << false << QString() << 0 << QString()
                                                           << QString() << 60;
    QTest::newRow("Montgomery with A = 3") << 1 << true << "A:" << 30 << "3" << "y² = x³ + 3x² + x" << 60;
    QTest::newRow("Edwards, the rounded square, at 200 pixels a unit")
        << 2 << true << "d:" << 9 << "0.9"
        << "x² + y² = 1 + 0.9x²y²: d > 0 is a square; off the oval sums can divide by zero"
        << 200;
}

void TestRealCurveForms::formRowFollowsTheChoice()
{
    QFETCH(int, index);
    QFETCH(bool, coefficientShown);
    QFETCH(QString, caption);
    QFETCH(int, sliderValue);
    QFETCH(QString, entry);
    QFETCH(QString, message);
    QFETCH(int, zoom);

    ExplorerFixture fixture;
    QCOMPARE(formBox(fixture)->currentText(), QStringLiteral("Weierstrass"));
    fixture.pickAt(1.3, true);
    chooseForm(fixture, index);
    QCOMPARE(int(fixture.canvas->realCurve().form), index);
    auto *slider = child<QSlider>(fixture, "coefficientSlider");
    QCOMPARE(slider->isVisible(), coefficientShown);
    QCOMPARE(child<QLineEdit>(fixture, "coefficientEntry")->isVisible(), coefficientShown);
    if (coefficientShown) {
        QCOMPARE(child<QLabel>(fixture, "coefficientCaption")->text(), caption);
        QCOMPARE(slider->value(), sliderValue);
        QCOMPARE(child<QLineEdit>(fixture, "coefficientEntry")->text(), entry);
        QVERIFY(!slider->accessibleName().isEmpty());
    }
    QCOMPARE(child<QLabel>(fixture, "formMessage")->text(), message.toHtmlEscaped());
    QCOMPARE(fixture.slider->value(), zoom);
    // A new form starts a new construction.
    QCOMPARE(fixture.button("undoButton")->isEnabled(), index == 0);
}

void TestRealCurveForms::typedCoefficients_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("coefficient"); // what the canvas draws afterwards
    QTest::addColumn<int>("sliderValue");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("refused");  // in red
    QTest::addColumn<bool>("pickable");

    QTest::newRow("A between the tenths") << 1 << "2.57" << 2.57 << 26 << "y² = x³ + 2.57x² + x" << false << true;
    QTest::newRow("A = -1 writes no 1") << 1 << "-1" << -1.0 << -10 << "y² = x³ − x² + x" << false << true;
    QTest::newRow("A = 0") << 1 << "0" << 0.0 << 0 << "y² = x³ + x" << false << true;
    QTest::newRow("A beyond the slider") << 1 << "25" << 25.0 << 100 << "y² = x³ + 25x² + x" << false << true;
    QTest::newRow("A = 2: a node, nothing to pick") << 1 << "2" << 2.0 << 20
                                                << "y² = x³ + 2x² + x has a node at (-1, 0): A should not be 2 or −2"
                                                << true << false;
    QTest::newRow("A = -2: a node at (1, 0)") << 1 << "-2" << -2.0 << -20
                                          << "y² = x³ − 2x² + x has a node at (1, 0): A should not be 2 or −2"
                                          << true << false;
    QTest::newRow("A that is no number") << 1 << "three" << 3.0 << 30 << "Type a number for A" << true << true;
    QTest::newRow("a star for d = -30") << 2 << "-30" << -30.0 << -300
                                        << "x² + y² = 1 − 30x²y²: d < 0 is no square, so no sum divides by zero"
                                        << false << true;
    QTest::newRow("about Ed25519's d") << 2 << "-0.99999" << -0.99999 << -10
                                       << "x² + y² = 1 − 0.99999x²y²: d < 0 is no square, so no sum divides by zero"
                                       << false << true;
    QTest::newRow("d = 0, the circle")
        << 2 << "0" << 0.0 << 0 << "x² + y² = 1, the circle: its sums add the angles from (0, 1), as on a clock"
        << false << true;
    QTest::newRow("d = 1 falls apart into four lines")
        << 2 << "1" << 0.9 << 9 << "d should be below 1: for d = 1 the curve falls apart into four lines" << true
        << true;
    QTest::newRow("d that is no number") << 2 << "" << 0.9 << 9 << "Type a number for d" << true << true;
}

void TestRealCurveForms::typedCoefficients()
{
    QFETCH(int, index);
    QFETCH(QString, typed);
    QFETCH(double, coefficient);
    QFETCH(int, sliderValue);
    QFETCH(QString, message);
    QFETCH(bool, refused);
    QFETCH(bool, pickable);

    ExplorerFixture fixture;
    chooseForm(fixture, index);
    type(fixture, typed);
    const RealCurve &curve = fixture.canvas->realCurve();
    QCOMPARE(index == 1 ? curve.A : curve.d, coefficient);
    QCOMPARE(child<QSlider>(fixture, "coefficientSlider")->value(), sliderValue);
    const QString shown = child<QLabel>(fixture, "formMessage")->text();
    QCOMPARE(shown.contains(QLatin1String("color='red'")), refused);
    QVERIFY2(shown.contains(message.toHtmlEscaped()), qPrintable(shown));
    // A click on the curve picks a point only where the curve has a group law.
    fixture.pickAt(index == 1 ? 0.5 : 0.3, true);
    QCOMPARE(fixture.button("undoButton")->isEnabled(), pickable);
}

// At the smallest window the new row sits below the buttons, inside the explorer and within
// the panel's height, its widgets side by side and the form box wide enough for its items.
void TestRealCurveForms::rowFitsBesideTheControls()
{
    ExplorerFixture fixture;
    chooseForm(fixture, 1);
    const QRect buttons = fixture.button("resetButton")->geometry() | child<QWidget>(fixture, "zoomOutLabel")->geometry();
    const char *names[] = {"curvesFormBox", "coefficientCaption", "coefficientSlider", "coefficientEntry",
                           "formMessage"};
    QRect previous;
    for (const char *name : names) {
        const QWidget *widget = child<QWidget>(fixture, name);
        QVERIFY2(widget && widget->isVisible(), name);
        const QRect placed = widget->geometry();
        QVERIFY2(placed.top() > buttons.bottom(), name);
        QVERIFY2(fixture.explorer.rect().contains(placed), name);
        QVERIFY2(previous.isNull() || previous.right() < placed.left(), name);
        previous = placed;
    }
    QVERIFY(formBox(fixture)->sizeHint().width() <= formBox(fixture)->width());
    // The Finite Field mode's widgets reach down to 606: the explorer adds nothing below them.
    QVERIFY(fixture.explorer.height() <= 606);
}

void TestRealCurveForms::montgomeryConstructions_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<double>>("picks"); // x and 1 (upper) or 0 (lower), per pick
    QTest::addColumn<bool>("doubling");

    QTest::newRow("the egg and the branch of A = 3") << "3" << QList<double>{-2.5, 1, 1.5, 1} << false;
    QTest::newRow("one branch for A = 1") << "1" << QList<double>{0.3, 1, 1.5, 1} << false;
    QTest::newRow("the egg and the branch of A = -4") << "-4" << QList<double>{0.15, 0, 4.5, 1} << false;
    QTest::newRow("doubling on the egg") << "3" << QList<double>{-2, 1} << true;
    QTest::newRow("doubling on the egg of a negative A") << "-4" << QList<double>{0.1, 1} << true;
}

void TestRealCurveForms::montgomeryConstructions()
{
    QFETCH(QString, typed);
    QFETCH(QList<double>, picks);
    QFETCH(bool, doubling);

    ExplorerFixture fixture;
    chooseForm(fixture, 1);
    type(fixture, typed);
    if (doubling)
        QTest::mouseClick(fixture.button("doublingButton"), Qt::LeftButton);
    const long double A = fixture.canvas->realCurve().A;
    std::vector<Exact> points;
    for (int i = 0; i + 1 < picks.size(); i += 2) {
        fixture.pickAt(picks[i], picks[i + 1] == 1);
        points.push_back(montgomeryPoint(columnX(fixture, picks[i]), picks[i + 1] == 1, A));
    }
    const Exact sum = montgomerySum(points.front(), points.back(), A);
    DrawingRecorder drawing(QSize(800, 500));
    record(fixture, drawing);
    QVERIFY(drawing.allFinite());
    QVERIFY(discAt(drawing, QColor(Qt::darkYellow), pixelOf(sum, fixture.scale())));
    QVERIFY(discAt(drawing, QColor(Qt::darkBlue), pixelOf({sum.x, -sum.y}, fixture.scale())));
    QCOMPARE(drawing.dashedLinesOf(QColor(Qt::darkGreen)).size(), std::size_t(1));
}

void TestRealCurveForms::edwardsSum_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<double>>("picks"); // x and 1 (upper) or 0 (lower), for P and Q

    QTest::newRow("the rounded square") << "0.9" << QList<double>{-0.7, 0, 0.55, 1};
    QTest::newRow("a star") << "-30" << QList<double>{0.3, 1, -0.6, 0};
    QTest::newRow("both on the upper half") << "-3" << QList<double>{-0.8, 1, 0.2, 1};
    QTest::newRow("the same x on both halves") << "-3" << QList<double>{0.5, 1, 0.5, 0};
    QTest::newRow("the circle") << "0" << QList<double>{0.6, 1, -0.3, 0};
}

// P, Q, the sum in dark yellow and −(Q+P) in dark blue where the sums worked out apart put
// them, the neutral element marked, and the conic through P, Q, −(Q+P) and (0, −1).
void TestRealCurveForms::edwardsSum()
{
    QFETCH(QString, typed);
    QFETCH(QList<double>, picks);

    ExplorerFixture fixture;
    chooseForm(fixture, 2);
    type(fixture, typed);
    const long double d = fixture.canvas->realCurve().d;
    fixture.pickAt(picks[0], picks[1] == 1);
    fixture.pickAt(picks[2], picks[3] == 1);
    const Exact P = edwardsPoint(columnX(fixture, picks[0]), picks[1] == 1, d);
    const Exact Q = edwardsPoint(columnX(fixture, picks[2]), picks[3] == 1, d);
    const Exact sum = d == 0 ? circleSum(P, Q) : exactEdwardsSum(P, Q, d);
    const Exact third{-sum.x, sum.y};
    const int zoom = fixture.scale();

    DrawingRecorder drawing(QSize(800, 500));
    record(fixture, drawing);
    QVERIFY(drawing.allFinite());
    QVERIFY(discAt(drawing, QColor(Qt::darkYellow), pixelOf(sum, zoom)));
    QVERIFY(discAt(drawing, QColor(Qt::darkBlue), pixelOf(third, zoom)));
    QVERIFY(discAt(drawing, QColor(Qt::red), pixelOf({0, 1}, zoom)));
    QCOMPARE(drawing.textsOf(QColor(Qt::red)), QStringList{QStringLiteral("O")});
    QCOMPARE(drawing.textsOf(QColor(Qt::darkYellow)), QStringList{QStringLiteral("(Q+P)")});
    QVERIFY(discAt(drawing, QColor(Qt::darkGreen), pixelOf({0, -1}, zoom)));
    for (const Exact &onConic : {P, Q, third, Exact{0, -1}})
        QVERIFY(pixelsFromConics(drawing, QColor(Qt::darkGreen), pixelOf(onConic, zoom)) <= 1.5);
    // −(Q+P) mirrored in the y-axis is the sum: a horizontal cyan line between them.
    const std::vector<QLineF> mirror = drawing.dashedLinesOf(QColor(Qt::cyan));
    QCOMPARE(mirror.size(), std::size_t(1));
    QVERIFY(std::fabs(mirror.front().y1() - pixelOf(sum, zoom).y()) <= 1);
    QVERIFY(std::fabs(mirror.front().y2() - pixelOf(sum, zoom).y()) <= 1);
}

void TestRealCurveForms::edwardsDoubling_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("x");
    QTest::addColumn<bool>("upper");

    QTest::newRow("on the rounded square's shoulder") << "0.9" << 0.96 << true;
    QTest::newRow("on a star") << "-30" << -0.4 << false;
    QTest::newRow("a point on the axis is like any other") << "-3" << 1.0 << true;
}

void TestRealCurveForms::edwardsDoubling()
{
    QFETCH(QString, typed);
    QFETCH(double, x);
    QFETCH(bool, upper);

    ExplorerFixture fixture;
    chooseForm(fixture, 2);
    type(fixture, typed);
    QTest::mouseClick(fixture.button("doublingButton"), Qt::LeftButton);
    const long double d = fixture.canvas->realCurve().d;
    fixture.pickAt(x, upper);
    const Exact P = edwardsPoint(columnX(fixture, x), upper, d);
    const Exact doubled = exactEdwardsSum(P, P, d);
    const int zoom = fixture.scale();
    DrawingRecorder drawing(QSize(800, 500));
    record(fixture, drawing);
    QVERIFY(discAt(drawing, QColor(Qt::darkYellow), pixelOf(doubled, zoom)));
    QVERIFY(discAt(drawing, QColor(Qt::darkBlue), pixelOf({-doubled.x, doubled.y}, zoom)));
    QCOMPARE(drawing.textsOf(QColor(Qt::darkYellow)), QStringList{QStringLiteral("2P")});
    for (const Exact &onConic : {P, Exact{-doubled.x, doubled.y}, Exact{0, -1}})
        QVERIFY(pixelsFromConics(drawing, QColor(Qt::darkGreen), pixelOf(onConic, zoom)) <= 1.5);
}

// Both conics, through P + Q and R and through Q + R and P, meet the curve at −((P+Q)+R).
void TestRealCurveForms::edwardsAssociativeLaw()
{
    ExplorerFixture fixture;
    chooseForm(fixture, 2);
    QTest::mouseClick(fixture.button("associateButton"), Qt::LeftButton);
    const long double d = fixture.canvas->realCurve().d;
    const double picks[3][2] = {{-0.85, 1}, {0.2, 1}, {0.9, 0}};
    Exact points[3];
    for (int i = 0; i < 3; ++i) {
        fixture.pickAt(picks[i][0], picks[i][1] == 1);
        points[i] = edwardsPoint(columnX(fixture, picks[i][0]), picks[i][1] == 1, d);
    }
    const Exact sum = exactEdwardsSum(exactEdwardsSum(points[0], points[1], d), points[2], d);
    const Exact other = exactEdwardsSum(points[0], exactEdwardsSum(points[1], points[2], d), d);
    QVERIFY(std::fabs(sum.x - other.x) < 1e-9L && std::fabs(sum.y - other.y) < 1e-9L);
    const Exact meeting{-sum.x, sum.y};
    const int zoom = fixture.scale();
    DrawingRecorder drawing(QSize(800, 500));
    record(fixture, drawing);
    QVERIFY(pixelsFromConics(drawing, QColor(Qt::magenta), pixelOf(meeting, zoom)) <= 1.5);
    QVERIFY(pixelsFromConics(drawing, QColor(Qt::green), pixelOf(meeting, zoom)) <= 1.5);
    QVERIFY(pixelsFromConics(drawing, QColor(Qt::magenta), pixelOf(points[2], zoom)) <= 1.5);
    QVERIFY(pixelsFromConics(drawing, QColor(Qt::green), pixelOf(points[0], zoom)) <= 1.5);
    QVERIFY(someDiscAt(drawing, QColor(Qt::darkBlue), pixelOf(sum, zoom)));
    QVERIFY(someDiscAt(drawing, QColor(Qt::darkBlue), pixelOf(meeting, zoom)));
    QVERIFY(drawing.textsOf(QColor(Qt::darkBlue)).contains(QStringLiteral("(P+Q)+R = P+(Q+R)")));
}

void TestRealCurveForms::edwardsCurveDrawnWhole_data()
{
    QTest::addColumn<double>("d");
    QTest::addColumn<bool>("outerBranches");

    QTest::newRow("the rounded square and its four branches") << 0.9 << true;
    QTest::newRow("a star, whole") << -30.0 << false;
}

// At 200 pixels a unit the oval reaches the axis at x = ±1, where it runs vertically: the
// samples along x lie far apart there, and the ones along y fill in. Drawn as lines for SVG
// and PDF, its halves meet at ±1 and never across a pole of the branches beyond.
void TestRealCurveForms::edwardsCurveDrawnWhole()
{
    QFETCH(double, d);
    QFETCH(bool, outerBranches);
    RealCurve curve;
    curve.form = CurveForm::Edwards;
    curve.d = d;
    const QColor black(Qt::black);
    for (const bool asLines : {false, true}) {
        QImage image(800, 500, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            if (asLines) {
                CurveLayer::drawAsLines(painter, curve, 200, QPoint(400, 250), image.rect());
            } else {
                CurveLayer layer;
                layer.draw(painter, curve, 200, QPoint(400, 250), image.rect(), DrawingStyle::screen());
            }
        }
        // Every row near the axis has a curve pixel near x = ±1.
        for (int row = 240; row <= 260; ++row) {
            QVERIFY2(countColour(image, QRect(190, row, 20, 1), black) > 0, qPrintable(QString::number(row)));
            QVERIFY2(countColour(image, QRect(590, row, 20, 1), black) > 0, qPrintable(QString::number(row)));
        }
        QCOMPARE(countColour(image, QRect(0, 0, 120, 40), black) > 0, outerBranches);
        // Nothing stands in the gap between the oval and the branches beyond it.
        QCOMPARE(countColour(image, QRect(606, 150, 194, 200), black), 0);
    }
}

void TestRealCurveForms::newCoefficientsKeepTheForm()
{
    ExplorerFixture fixture;
    chooseForm(fixture, 2);
    fixture.pickAt(0.3, true);
    fixture.explorer.setCurve(2, 2);
    QCOMPARE(fixture.canvas->realCurve().form, CurveForm::Edwards);
    QVERIFY(!fixture.button("undoButton")->isEnabled());
    chooseForm(fixture, 0);
    QCOMPARE(fixture.canvas->realCurve().a, 2);
    QCOMPARE(fixture.canvas->realCurve().b, 2);
    QCOMPARE(fixture.slider->value(), 60);
}

QTEST_MAIN(TestRealCurveForms)
#include "tst_realcurveforms.moc"
