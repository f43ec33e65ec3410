/*
 * Turns the arguments into a CommandLineRequest and prints the answers that need no window.
 * parse() runs once on the raw arguments and once on what Qt leaves of them; both times
 * readRequest() checks the options and branches to a sheet of exercises or to a scripted session.
 * The read functions return an error text, empty on success, and fill the request as they go, so a
 * refused request may be half filled. Later checks lean on earlier results: the curve is read
 * before the sheet, the mode before the picks, the picks before the presses. Printing goes through
 * say() and fail(), which give the exit status.
 */
#include "commandline.h"

#include "curvecheck.h"
#include "exercisegenerator.h"

#include <QCommandLineParser>
#include <QLocale>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// False when the text did not arrive (a full disk, a closed pipe).
bool print(std::FILE *stream, const QString &text)
{
    // Cleared so that say() can read errno after a failure without picking up an older one.
    errno = 0;
    const bool written = std::fputs(text.toLocal8Bit().constData(), stream) >= 0;
    // fputs may only fill the buffer, so a full disk can first show at the flush. The flush stands
    // first in the expression so that it runs even when fputs has failed.
    return std::fflush(stream) == 0 && written && !std::ferror(stream);
}

// A control character typed into an argument (a newline from a script's variable, an escape)
// shows as an escape of its own, so the error stays one line: \n, \t, \r, \x1b.
QString visible(const QString &text)
{
    QString shown;
    for (const QChar c : text) {
        // Everything but control characters passes unchanged, halves of a surrogate pair included,
        // as their category is a different one.
        if (c.category() != QChar::Other_Control) {
            shown += c;
            continue;
        }
        switch (c.unicode()) {
        case '\n': shown += QLatin1String("\\n"); break;
        case '\t': shown += QLatin1String("\\t"); break;
        case '\r': shown += QLatin1String("\\r"); break;
        // Two hexadecimal digits padded with a zero: a bell, code 7, becomes \x07.
        default: shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        }
    }
    return shown;
}

// The names without their dashes. Each one registers its option, looks it up and fills the --%1 of
// the shared messages, but some messages and help texts spell the name out and have to be changed
// along with it.
const QString kCurve = QStringLiteral("curve");
const QString kMode = QStringLiteral("mode");
const QString kSelect = QStringLiteral("select");
const QString kKp = QStringLiteral("kp");
const QString kSubgroup = QStringLiteral("subgroup");
const QString kSave = QStringLiteral("save");
const QString kScale = QStringLiteral("scale");
const QString kPresentation = QStringLiteral("presentation");
const QString kExercises = QStringLiteral("exercises");
const QString kKinds = QStringLiteral("kinds");
const QString kSeed = QStringLiteral("seed");
const QString kKey = QStringLiteral("key");
const QString kMoodle = QStringLiteral("moodle");

// More presses than any walk of the plotted curves needs; the bound keeps a typo from
// keeping the program busy.
constexpr int kMostPresses = 1000;

// The words accepted after --mode. The refusal in readScript() and the help text list them by
// hand, so a new entry has to be added there too; the same goes for the two tables below.
const std::pair<const char *, SessionScript::Mode> kModeNames[] = {
    {"tables", SessionScript::Mode::Tables},
    {"finite-field", SessionScript::Mode::FiniteField},
    {"curves", SessionScript::Mode::Curves},
};

const std::pair<const char *, SheetKey> kKeyNames[] = {
    {"separate", SheetKey::Separate},
    {"included", SheetKey::Included},
    {"none", SheetKey::None},
};

const std::pair<const char *, MoodleQuestions> kMoodleNames[] = {
    {"cloze", MoodleQuestions::Cloze},
    {"short-answer", MoodleQuestions::ShortAnswer},
};

// "a,b" or "a,b,c": the fields between the commas, exactly count of them.
std::optional<QStringList> fields(const QString &text, int count)
{
    // Empty fields are kept: "2,,17" still counts as three and fails later, when its middle is
    // read as a number, while "2,2,17," counts as four and fails here.
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != count)
        return std::nullopt;
    return parts;
}

std::optional<int> wholeNumber(const QString &text)
{
    bool ok = false;
    // Base 10 is fixed, so "010" is ten and "0x11" is refused. Text that is no number, or one
    // beyond the range of int, clears ok.
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<double> realNumber(const QString &text)
{
    bool ok = false;
    // The C locale keeps the decimal point a point whatever the user's language; a decimal comma
    // would clash with the comma between x and y.
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    // Qt also reads "inf" and "nan" as numbers, which are no coordinates, hence the test for a
    // finite value.
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

QString kindNames()
{
    // Built from the list of kinds itself, so that the help and the refusal of an unknown kind
    // keep up with it.
    QStringList names;
    for (ExerciseKind kind : allExerciseKinds())
        names << QLatin1String(exerciseKindName(kind));
    return names.join(QStringLiteral(", "));
}

} // namespace

CommandLine::CommandLine()
    : parser(std::make_unique<QCommandLineParser>())
{
    parser->setApplicationDescription(
        tr("Kelvane teaches the arithmetic behind elliptic-curve cryptography.\n"
           "Pictures and tables are saved without a window as in\n"
           "  kelvane --curve 2,2,17 --mode finite-field --select 5,1 --select 6,3 --save sum.svg\n"
           "and exercise sheets with their answer key as in\n"
           "  kelvane --exercises 20 --curve 2,2,17 --kinds sum,ecdsa --seed 7 --save sheet.pdf"));
    // Qt's own options are single-dash words (-platform, -style); read them as such,
    // not as bundles of one-letter options.
    parser->setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // parse() asks for these two by their long names, "help" and "version". addHelpOption() also
    // brings the --help-all that parse() answers in its second stage.
    parser->addHelpOption();
    parser->addVersionOption();
    parser->addOptions({
        {kCurve,
         tr("Commit the curve y^2 = x^3 + ax + b over F_p, as \"Done\" does (e.g. 2,2,17); with "
            "--exercises, the curve of the sheet."),
         tr("a,b,p")},
        {kMode, tr("Enter a mode: tables (the default), finite-field or curves."), tr("mode")},
        {kSelect,
         tr("Pick a point as a click does; up to twice. In the finite-field mode x and y are whole "
            "numbers; in the curves mode real ones, x naming the point and the sign of y its "
            "branch (y is checked to within 0.05)."),
         tr("x,y")},
        {kKp, tr("Press \"kP\" N times after one --select (finite-field mode)."), tr("N")},
        {kSubgroup, tr("Press \"Sub-Group\" N times (finite-field mode)."), tr("N")},
        {kSave,
         tr("Save the picture of the mode (.png, .svg, .pdf) or the tables (.csv, .tex, tables "
            "mode) to the file and end, without a window; with --exercises, the sheet (.pdf, "
            ".html, or .xml for a Moodle question bank). Without --save the window opens as "
            "the other options left it."),
         tr("file")},
        {kScale, tr("Save a .png picture at 1 (the default), 2 or 4 times the screen's size."),
         tr("N")},
        {kPresentation,
         tr("Open the window in View → Presentation, full screen for a projector; with --save, save "
            "the picture as the presentation draws it, its lines at least two pixels wide and its "
            "letters half as large again.")},
        {kExercises,
         tr("Write a sheet of <count> exercises with their answer key on the --curve to the --save "
            "file, without a window. Only --curve, --save, --kinds, --seed, --key and --moodle go with it."),
         tr("count")},
        {kKinds,
         tr("The kinds of exercise, separated by commas: %1. Default: every kind the curve allows.")
             .arg(kindNames()),
         tr("list")},
        {kSeed, tr("The same seed gives the same sheet. Default: a random one, printed on the sheet."),
         tr("number")},
        {kKey,
         tr("Where the answer key of a .pdf or .html sheet goes: separate, in a file of its own beside "
            "the sheet (sheet-key.html beside sheet.html); included, on pages after the exercises; or "
            "none. Default: separate for .html, included for .pdf."),
         tr("place")},
        {kMoodle,
         tr("How a .xml Moodle bank asks: cloze, one question per exercise with a box for every number of "
            "every step (the default); or short-answer, one question for the result, taking every common "
            "way of writing a point."),
         tr("style")},
    });
}

// Defined here because the header only declares QCommandLineParser, and unique_ptr needs the
// complete type to delete it.
CommandLine::~CommandLine() = default;

void CommandLine::describeProgram()
{
    // Both setters are static and work before an application object exists. The help, the version
    // line and the prefix of each error read these values back, so this has to run before any of
    // them is printed.
    QCoreApplication::setApplicationName(QStringLiteral("kelvane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KELVANE_VERSION));
}

QStringList CommandLine::arguments(int argc, char *argv[])
{
    // The program's own name in argv[0] stays in the list, since QCommandLineParser::parse() takes
    // the first entry for it and skips it.
    QStringList list;
    for (int i = 0; i < argc; ++i)
        list << QString::fromLocal8Bit(argv[i]);
    return list;
}

CommandLineRequest CommandLine::parse(const QStringList &arguments, Stage stage)
{
    // An unknown option makes this false, yet the known ones are still recorded. The result is
    // therefore kept and judged only in the second stage.
    const bool parsed = parser->parse(arguments);
    CommandLineRequest request;
    // Version before help, as QCommandLineParser::process() answers them.
    if (parser->isSet(QStringLiteral("version"))) {
        request.action = CommandLineRequest::Action::ShowVersion;
        return request;
    }
    if (parser->isSet(QStringLiteral("help"))) {
        request.action = CommandLineRequest::Action::ShowHelp;
        return request;
    }
    // An option unknown here may still be one of Qt's own; the program's own options can be
    // judged already, so that a mistake in them is told without a display.
    if (stage == Stage::BeforeApplication) {
        // Stray words and unknown options are let through at this stage: in "-platform offscreen"
        // the parser knows neither word. A valid sheet leaves the action at Start here; the caller
        // learns from windowless() that no display is needed.
        request.error = readRequest(request);
        if (!request.error.isEmpty())
            request.action = CommandLineRequest::Action::Refuse;
        return request;
    }

    // By now Qt has taken its own options out, so whatever is still unknown is a mistake. It is
    // told before the program's options are read again.
    if (!parsed) {
        request.action = CommandLineRequest::Action::Refuse;
        request.error = parser->errorText();
    } else if (parser->isSet(QStringLiteral("help-all"))) {
        request.action = CommandLineRequest::Action::ShowFullHelp;
    } else if (!parser->positionalArguments().isEmpty()) {
        request.action = CommandLineRequest::Action::Refuse;
        request.error = tr("Unexpected argument '%1'.").arg(parser->positionalArguments().constFirst());
    } else if (const QString error = readRequest(request); !error.isEmpty()) {
        request.action = CommandLineRequest::Action::Refuse;
        request.error = error;
    } else if (request.sheet) {
        // Set only in this stage, after the stray arguments have been ruled out.
        request.action = CommandLineRequest::Action::WriteExercises;
    }
    return request;
}

// Everything that can be judged without the curve's points; the rest is found out as the
// script is played or the sheet made.
QString CommandLine::readRequest(CommandLineRequest &request) const
{
    // value() returns the last of repeated values, so without this test an earlier one would be
    // dropped silently. --select is left out because it may come twice, and --presentation because
    // it takes no value.
    for (const QString &name :
         {kCurve, kMode, kKp, kSubgroup, kSave, kScale, kExercises, kKinds, kSeed, kKey, kMoodle}) {
        if (parser->values(name).size() > 1)
            return tr("--%1 can be given only once.").arg(name);
    }
    // An empty name is a script's unset variable, not a wish for the window.
    if (parser->isSet(kSave) && parser->value(kSave).trimmed().isEmpty())
        return tr("--save needs the name of the file to write, and the one given is empty.");
    // Read before the branch, as the curve serves a sheet and a session alike, and readSheet()
    // asks whether there is one.
    if (const QString error = readCurve(request.script); !error.isEmpty())
        return error;
    if (parser->isSet(kExercises))
        return readSheet(request);
    // Options that only shape a sheet are refused rather than ignored when no sheet is ordered.
    for (const QString &name : {kKinds, kSeed, kKey, kMoodle}) {
        if (parser->isSet(name))
            return tr("--%1 goes with --exercises.").arg(name);
    }
    return readScript(request.script);
}

QString CommandLine::readCurve(SessionScript &script) const
{
    // No curve is no error here: hasCurve stays false, and readSheet() is the one to insist on it.
    if (!parser->isSet(kCurve))
        return QString();
    const QString text = parser->value(kCurve);
    const std::optional<QStringList> parts = fields(text, 3);
    std::optional<int> values[3];
    // With a wrong number of fields the loop does not run and the values stay empty, so the one
    // test below catches both a bad count and a bad number.
    for (int i = 0; parts && i < 3; ++i)
        values[i] = wholeNumber((*parts)[i]);
    if (!values[0] || !values[1] || !values[2]) {
        const QString refusal = tr("--curve takes three whole numbers a,b,p, as in 2,2,17, not '%1'.").arg(text);
        // Split afresh without a count, because the hint also reads five numbers: "17,2,2,5,1"
        // fails as a,b,p, but its first three, read as p,a,b, give the hint --curve 2,2,17.
        const QString hint = curveOrderHint(text.split(QLatin1Char(',')));
        return hint.isEmpty() ? refusal : refusal + QLatin1Char(' ') + hint;
    }
    // Whether the numbers make a usable curve is not judged here: "17,2,2" is taken as a = 17, b =
    // 2, p = 2.
    script.hasCurve = true;
    script.a = *values[0];
    script.b = *values[1];
    script.p = *values[2];
    return QString();
}

// A sheet is made from the curve alone: what would be played on the window has no part in it.
QString CommandLine::readSheet(CommandLineRequest &request) const
{
    // Refused before anything else of the sheet is read, so that a mixed command line is told
    // about the mix and not about a detail.
    for (const QString &name : {kMode, kSelect, kKp, kSubgroup, kScale, kPresentation}) {
        if (parser->isSet(name))
            return tr("--%1 plays a session in the window and cannot be combined with --exercises, "
                      "which writes a sheet for the --curve.")
                .arg(name);
    }

    SheetOrder sheet;
    const QString count = parser->value(kExercises);
    const std::optional<int> number = wholeNumber(count);
    // In the message the typed text is filled in last, so that a "%1" inside it is not taken for a
    // place to fill.
    if (!number || *number < 1 || *number > kMaxExercises)
        return tr("--exercises takes a number from 1 to %1, not '%2'.").arg(kMaxExercises).arg(count);
    sheet.count = *number;

    if (!request.script.hasCurve)
        return tr("--exercises needs the curve, as --curve a,b,p.");
    if (!parser->isSet(kSave))
        return tr("--exercises needs the file to write, as --save FILE (.pdf, .html or .xml).");
    // The sheet shares the script's file field, which windowless() also looks at. readRequest()
    // has already refused a blank name.
    request.script.saveFile = parser->value(kSave);

    if (parser->isSet(kKinds)) {
        for (const QString &name : parser->value(kKinds).split(QLatin1Char(','))) {
            const std::optional<ExerciseKind> kind = exerciseKindFromName(name.trimmed().toStdString());
            if (!kind)
                return tr("Unknown exercise kind '%1'. The kinds are %2.").arg(name.trimmed(), kindNames());
            // A kind named twice is kept once, at its first place: "sum,ecdsa,sum" gives sum,
            // ecdsa. Without --kinds the list stays empty, which stands for every kind the curve
            // allows.
            if (std::find(sheet.kinds.begin(), sheet.kinds.end(), *kind) == sheet.kinds.end())
                sheet.kinds.push_back(*kind);
        }
    }

    if (parser->isSet(kSeed)) {
        const QString seed = parser->value(kSeed);
        bool ok = false;
        // A minus sign or a value above 2^32 - 1 clears ok. Seed 0 is a seed like any other; only
        // an absent option leaves the field empty for a random one.
        const uint value = seed.trimmed().toUInt(&ok);
        if (!ok)
            return tr("--seed takes a whole number from 0 to 4294967295, not '%1'.").arg(seed);
        sheet.seed = value;
    }

    if (parser->isSet(kKey)) {
        const QString name = parser->value(kKey);
        // The match is exact, with no trimming and no change of case, so "Included" is refused.
        const auto known = std::find_if(std::begin(kKeyNames), std::end(kKeyNames),
                                        [&name](const auto &entry) { return name == QLatin1String(entry.first); });
        if (known == std::end(kKeyNames))
            return tr("Unknown place '%1' for --key: use separate, included or none.").arg(name);
        sheet.key = known->second;
    }

    if (parser->isSet(kMoodle)) {
        const QString name = parser->value(kMoodle);
        const auto known = std::find_if(std::begin(kMoodleNames), std::end(kMoodleNames),
                                        [&name](const auto &entry) { return name == QLatin1String(entry.first); });
        if (known == std::end(kMoodleNames))
            return tr("Unknown style '%1' for --moodle: use cloze or short-answer.").arg(name);
        sheet.moodle = known->second;
    }
    // Assigned last, so that a request carries a sheet only when all its options have passed.
    request.sheet = sheet;
    return QString();
}

QString CommandLine::readScript(SessionScript &script) const
{
    if (parser->isSet(kMode)) {
        const QString name = parser->value(kMode);
        bool known = false;
        for (const auto &[modeName, mode] : kModeNames) {
            if (name == QLatin1String(modeName)) {
                script.mode = mode;
                known = true;
            }
        }
        if (!known)
            return tr("Unknown mode '%1': use tables, finite-field or curves.").arg(name);
    }
    // The picks come after the mode, which decides how their coordinates are read, and before the
    // presses, because --kp counts the picks already stored.
    QString error = readPicks(script);
    if (error.isEmpty())
        error = readPresses(script);
    if (!error.isEmpty())
        return error;
    // Without --save this is empty, which means that the window opens.
    script.saveFile = parser->value(kSave);
    if (parser->isSet(kScale)) {
        const std::optional<int> scale = wholeNumber(parser->value(kScale));
        if (!scale || (*scale != 1 && *scale != 2 && *scale != 4))
            return tr("--scale takes 1, 2 or 4, not '%1'.").arg(parser->value(kScale));
        if (script.saveFile.isEmpty())
            return tr("--scale sets the size of a saved picture: it needs --save.");
        // Stored only when given, so that an explicit 1 can still be told from no --scale at all.
        script.scale = scale;
    }
    script.presentation = parser->isSet(kPresentation);
    return QString();
}

QString CommandLine::readPicks(SessionScript &script) const
{
    const QStringList picks = parser->values(kSelect);
    if (picks.isEmpty())
        return QString();
    // The limit is kept here because the test for repeated options in readRequest() passes over
    // --select.
    if (picks.size() > 2)
        return tr("--select can be given at most twice.");
    // Tables is also the mode when --mode is absent, so a lone --select ends here.
    if (script.mode == SessionScript::Mode::Tables)
        return tr("--select picks points in the finite-field or curves mode: add --mode.");
    const bool grid = script.mode == SessionScript::Mode::FiniteField;
    for (const QString &text : picks) {
        const std::optional<QStringList> parts = fields(text, 2);
        // Both stay empty when the field count or either number is wrong, so a single test below
        // covers each case.
        std::optional<double> x, y;
        if (parts && grid) {
            // Read as whole numbers, so "5.5,1" is refused instead of being rounded to a grid
            // point; a double holds any int exactly.
            if (const std::optional<int> gridX = wholeNumber((*parts)[0]))
                x = *gridX;
            if (const std::optional<int> gridY = wholeNumber((*parts)[1]))
                y = *gridY;
        } else if (parts) {
            x = realNumber((*parts)[0]);
            y = realNumber((*parts)[1]);
        }
        if (!x || !y)
            return grid ? tr("--select takes two whole numbers x,y in the finite-field mode, as in 5,1, not '%1'.").arg(text)
                        : tr("--select takes two numbers x,y in the curves mode, as in -1.2,0.9, not '%1'.").arg(text);
        // Whether the point lies on the curve is not looked at here; only the form of the numbers
        // has been checked.
        script.picks << QPointF(*x, *y);
    }
    return QString();
}

QString CommandLine::readPresses(SessionScript &script) const
{
    const bool kp = parser->isSet(kKp);
    const bool subgroup = parser->isSet(kSubgroup);
    if (!kp && !subgroup)
        return QString();
    // With both options given, the number of --kp is judged first, and the clash is told only if
    // that number is good.
    const QString name = kp ? kKp : kSubgroup;
    const std::optional<int> presses = wholeNumber(parser->value(name));
    // 0 is accepted and equals the default count, but the rules on mode and picks below still
    // apply to it.
    if (!presses || *presses < 0 || *presses > kMostPresses)
        return tr("--%1 takes a whole number from 0 to %2, not '%3'.")
            .arg(name).arg(kMostPresses).arg(parser->value(name));
    if (kp && subgroup)
        return tr("--kp and --subgroup cannot be combined: \"Sub-Group\" ends the multiples of P.");
    if (script.mode != SessionScript::Mode::FiniteField)
        return tr("--%1 presses a button of the finite-field mode: add --mode finite-field.").arg(name);
    // Needs readPicks() to have run: before it the list is empty and every --kp would be refused.
    if (kp && script.picks.size() != 1)
        return tr("--kp needs exactly one --select: \"kP\" walks the multiples of the picked P.");
    if (subgroup && !script.picks.isEmpty())
        return tr("--subgroup cannot be combined with --select: \"Sub-Group\" clears the picked points.");
    (kp ? script.kpPresses : script.subgroupPresses) = *presses;
    return QString();
}

int CommandLine::finish(const CommandLineRequest &request)
{
    switch (request.action) {
    case CommandLineRequest::Action::Start:
        // Nothing is printed, and the caller goes on to open the window.
        return 0;
    case CommandLineRequest::Action::ShowHelp:
        return say(helpText());
    case CommandLineRequest::Action::ShowVersion:
        return say(versionText() + QLatin1Char('\n'));
    case CommandLineRequest::Action::ShowFullHelp:
        // No public call gives this text; process() prints it and exits.
        parser->process(QCoreApplication::arguments());
        return 0;
    case CommandLineRequest::Action::WriteExercises: // written by the caller, which knows the writers
    case CommandLineRequest::Action::Refuse:
        fail(request.error);
        // This pointer to the help belongs to refused arguments only; fail() on its own, as
        // conclude() uses it, leaves it out.
        print(stderr, tr("Try '%1 --help' for more information.\n").arg(QCoreApplication::applicationName()));
        return kUsageError;
    }
    // Each enumerator returns above; this answers for a value outside the enum.
    return kUsageError;
}

int CommandLine::fail(const QString &error)
{
    // The whole message goes through visible() because it may quote an argument; the closing
    // newline is added outside it and stays a real one. Giving both texts to a single arg() call
    // keeps a "%2" in either from being filled in.
    print(stderr, QStringLiteral("%1: %2\n").arg(QCoreApplication::applicationName(), visible(error)));
    return kUsageError;
}

int CommandLine::conclude(const QString &output, const QString &error)
{
    // An error outranks the output, which is then not printed.
    if (!error.isEmpty())
        return fail(error);
    return say(output + QLatin1Char('\n'));
}

// Text on standard output that does not arrive is a failure, told on standard error.
int CommandLine::say(const QString &text)
{
    if (print(stdout, text))
        return 0;
    // Copied at once, before building the message can change errno. It is 0 when the stream failed
    // without a system reason, and the message then names none.
    const int reason = errno;
    return fail(reason ? tr("Cannot write to standard output: %1").arg(QString::fromLocal8Bit(std::strerror(reason)))
                       : tr("Cannot write to standard output."));
}

// Numbers typed in kelvane-calc's order p,a,b (with a base point after them, perhaps): when
// "Done" takes them read so, the order to type.
QString CommandLine::curveOrderHint(const QStringList &numbers)
{
    // Three numbers are p,a,b and five have the base point after them; the last two are not
    // examined.
    if (numbers.size() != 3 && numbers.size() != 5)
        return QString();
    const std::optional<int> p = wholeNumber(numbers[0]), a = wholeNumber(numbers[1]), b = wholeNumber(numbers[2]);
    // checkCurve() takes a,b,p, so the numbers are reordered for it: "17,2,2" is tested as 2,2,17.
    // No hint is given unless that reading passes, so that the user is not sent from one refused
    // curve to another.
    if (!p || !a || !b || checkCurve(*a, *b, *p) != CurveProblem::None)
        return QString();
    // Each arg() fills every place with its number, so the three values appear both in the
    // explanation and in the option to type.
    return tr("kelvane takes a,b,p, where kelvane-calc takes p,a,b: for a = %1, b = %2 and p = %3 give "
              "--curve %1,%2,%3.")
        .arg(*a)
        .arg(*b)
        .arg(*p);
}

QString CommandLine::helpText() const
{
    return parser->helpText();
}

QString CommandLine::versionText()
{
    // Has no newline of its own; finish() adds it when printing.
    return QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion();
}
