#include "scriptplayer.h"

#include "commandline.h"
#include "curvecanvas.h"
#include "curvecheck.h"
#include "curvedescription.h"
#include "curvemath.h"
#include "curvesession.h"
#include "mainwindow.h"
#include "controlpanel.h"
#include "picturefile.h"
#include "sheetwriter.h"
#include "tabletext.h"

#include <QMouseEvent>

#include <cmath>

namespace {

// A real y is checked only to tell a typo from a point: to within three pixels of the
// start zoom.
constexpr double kCurveTolerance = 0.05;

// A press and a release of the left button at a pixel of the widget, as the window system
// delivers a click.
void click(QWidget *widget, QPointF at)
{
    const QPointF global = widget->mapToGlobal(at);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent event(type, at, global, Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
    }
}

QString number(double value)
{
    return QString::number(value, 'g', 4);
}

} // namespace

QString ScriptPlayer::play(MainWindow &window, const SessionScript &script)
{
    QString error = checkFile(script);
    if (error.isEmpty())
        error = playSteps(window, script);
    if (error.isEmpty())
        error = save(window, script);
    return error;
}

// What "Done" says to the curve, and the order to type where the numbers were typed in
// kelvane-calc's order.
QString ScriptPlayer::curveRefusal(const SessionScript &script)
{
    const CurveProblem problem = checkCurve(script.a, script.b, script.p);
    if (problem == CurveProblem::None)
        return QString();
    const QString message = CurveSession::refusal(problem);
    const QString hint = CommandLine::curveOrderHint(
        {QString::number(script.a), QString::number(script.b), QString::number(script.p)});
    return hint.isEmpty() ? message : message + QStringLiteral(" – ") + hint;
}

// Whatever the name and the mode tell about the file, before anything is played.
QString ScriptPlayer::checkFile(const SessionScript &script)
{
    const QString &file = script.saveFile;
    if (file.isEmpty())
        return QString();
    const std::optional<PictureFile::Format> picture = PictureFile::formatOf(file);
    const bool tables = TableText::formatOf(file).has_value();
    if (!picture && !tables && SheetWriter::formatFor(file))
        return tr("%1 would hold an exercise sheet: give --exercises with the number of exercises.").arg(file);
    if (!picture && !tables)
        return tr("Cannot tell the format of %1: use .png, .svg, .pdf, .csv or .tex.").arg(file);
    if (tables && script.mode != SessionScript::Mode::Tables)
        return tr("%1 would hold the tables: save it with --mode tables.").arg(file);
    if (script.scale && picture != PictureFile::Format::Png)
        return tr("--scale sets the size of a .png picture, not of %1.").arg(file);
    if (script.presentation && tables)
        return tr("--presentation draws a picture bolder; %1 would hold the tables as text.").arg(file);
    if (script.mode == SessionScript::Mode::Tables && !script.hasCurve)
        return tr("The tables are empty until a curve is committed: give --curve a,b,p.");
    return QString();
}

QString ScriptPlayer::playSteps(MainWindow &window, const SessionScript &script)
{
    ControlPanel *panel = window.controlPanel();
    if (script.hasCurve) {
        const CurveProblem problem = panel->enterCurve(QString::number(script.a), QString::number(script.b),
                                                       QString::number(script.p));
        if (problem != CurveProblem::None)
            return curveRefusal(script);
    }

    if (script.mode == SessionScript::Mode::Curves) {
        panel->enterCurvesMode();
        CurveCanvas *canvas = panel->curveCanvas();
        for (const QPointF &pick : script.picks) {
            UnitPoint point;
            QPointF pixel;
            // y grows downwards on the canvas; the script's y grows upwards.
            if (!canvas->clickTarget(pick.x(), pick.y() > 0, point, pixel))
                return tr("No point can be picked at x = %1: the curve has none there, or x is "
                          "off the canvas.").arg(number(pick.x()));
            if (std::fabs(-point.y - pick.y()) > kCurveTolerance)
                return tr("(%1, %2) is not on the curve: at x = %1 its points have y = ±%3.")
                    .arg(number(pick.x()), number(pick.y()), number(std::fabs(point.y)));
            click(canvas, canvas->toWidget(pixel));
        }
        return QString();
    }
    if (script.mode != SessionScript::Mode::FiniteField)
        return QString();

    panel->enterFiniteFieldMode();
    CurveSession &session = panel->session();
    const FieldCurve &curve = session.curve();
    const bool stepsAsked = !script.picks.isEmpty() || script.kpPresses > 0 || script.subgroupPresses > 0;
    if (stepsAsked && curve.p() == 0)
        return tr("The finite-field mode has no points until a curve is committed: give --curve a,b,p.");
    for (const QPointF &pick : script.picks) {
        const int x = int(pick.x());
        const int y = int(pick.y());
        const bool inField = x >= 0 && x < curve.p() && y >= 0 && y < curve.p();
        const int index = inField ? curve.indexOf(makePoint(x, y)) : kNoPoint;
        if (index < 0)
            return tr("(%1, %2) is not a point of %3.")
                .arg(x)
                .arg(y)
                .arg(CurveDescription::equation(script.a, script.b, curve.p()));
        session.pick(index);
    }
    // What "kP" and "Sub-Group" do, refused where the buttons are disabled.
    for (int press = 0; press < script.kpPresses; ++press) {
        if (!session.canStepMultiples())
            return tr("\"kP\" is disabled: pick one point with --select first.");
        session.nextMultiple();
    }
    for (int press = 0; press < script.subgroupPresses; ++press) {
        if (curve.subgroups().empty())
            return tr("The curve has no subgroup of prime order 3 or more: \"Sub-Group\" is disabled.");
        session.nextSubgroupView();
    }
    return QString();
}

QString ScriptPlayer::save(MainWindow &window, const SessionScript &script)
{
    if (script.saveFile.isEmpty())
        return QString();
    if (TableText::formatOf(script.saveFile))
        return window.saveTables(script.saveFile);
    return window.savePicture(script.saveFile, script.scale.value_or(1), script.presentation);
}
