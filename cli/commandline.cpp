#include "commandline.h"

#include "exercisegenerator.h"

#include <QCommandLineParser>

#include <algorithm>

#include <cstdio>

namespace {

void print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

} // namespace

CommandLine::CommandLine()
    : parser(std::make_unique<QCommandLineParser>())
{
    parser->setApplicationDescription(
        tr("Kelvane teaches the arithmetic behind elliptic-curve cryptography."));
    // Qt's own options are single-dash words (-platform, -style); read them as such,
    // not as bundles of one-letter options.
    parser->setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser->addHelpOption();
    parser->addVersionOption();

    QStringList kinds;
    for (ExerciseKind kind : allExerciseKinds())
        kinds << QLatin1String(exerciseKindName(kind));
    parser->addOptions({
        {QStringLiteral("exercises"),
         tr("Writes a sheet of <count> exercises with their answer key on the --curve to the --save file, "
            "without a window."),
         tr("count")},
        {QStringLiteral("kinds"),
         tr("The kinds of exercise, separated by commas: %1. Default: every kind the curve allows.")
             .arg(kinds.join(QStringLiteral(", "))),
         tr("list")},
        {QStringLiteral("seed"), tr("The same seed gives the same sheet. Default: a random one, printed on the sheet."),
         tr("number")},
        {QStringLiteral("curve"), tr("The curve y^2 = x^3 + ax + b over F_p, checked as \"Done\" checks it."),
         tr("a,b,p")},
        {QStringLiteral("save"), tr("The file to write: .pdf, .html, or .xml for a Moodle question bank."),
         tr("file")},
    });
}

CommandLine::~CommandLine() = default;

void CommandLine::describeProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("kelvane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KELVANE_VERSION));
}

QStringList CommandLine::arguments(int argc, char *argv[])
{
    QStringList list;
    for (int i = 0; i < argc; ++i)
        list << QString::fromLocal8Bit(argv[i]);
    return list;
}

CommandLineRequest CommandLine::parse(const QStringList &arguments, Stage stage)
{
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
    // Options that only go with --exercises are refused without a display too.
    request.withoutWindow = parser->isSet(QStringLiteral("exercises")) || parser->isSet(QStringLiteral("kinds"))
        || parser->isSet(QStringLiteral("seed"));
    // An option unknown here may still be one of Qt's own.
    if (stage == Stage::BeforeApplication)
        return request;

    if (!parsed) {
        request.action = CommandLineRequest::Action::Refuse;
        request.error = parser->errorText();
    } else if (parser->isSet(QStringLiteral("help-all"))) {
        request.action = CommandLineRequest::Action::ShowFullHelp;
    } else if (!parser->positionalArguments().isEmpty()) {
        request.action = CommandLineRequest::Action::Refuse;
        request.error = tr("Unexpected argument '%1'.").arg(parser->positionalArguments().constFirst());
    } else {
        parseExercises(request);
    }
    return request;
}

void CommandLine::parseExercises(CommandLineRequest &request) const
{
    const auto refuse = [&request](const QString &error) {
        request.action = CommandLineRequest::Action::Refuse;
        request.error = error;
    };
    if (!parser->isSet(QStringLiteral("exercises"))) {
        for (const char *option : {"kinds", "seed", "curve", "save"}) {
            if (parser->isSet(QLatin1String(option)))
                return refuse(tr("--%1 goes with --exercises.").arg(QLatin1String(option)));
        }
        return;
    }

    bool ok = false;
    const QString count = parser->value(QStringLiteral("exercises"));
    request.exerciseCount = count.toInt(&ok);
    if (!ok || request.exerciseCount < 1 || request.exerciseCount > kMaxExercises)
        return refuse(tr("--exercises takes a number from 1 to %1, not '%2'.").arg(kMaxExercises).arg(count));

    if (!parser->isSet(QStringLiteral("curve")))
        return refuse(tr("--exercises needs the curve, as --curve a,b,p."));
    const QString curveText = parser->value(QStringLiteral("curve"));
    const QStringList coefficients = curveText.split(QLatin1Char(','));
    CommandLineRequest::Curve curve;
    ok = coefficients.size() == 3;
    if (ok)
        curve.a = coefficients[0].trimmed().toInt(&ok);
    if (ok)
        curve.b = coefficients[1].trimmed().toInt(&ok);
    if (ok)
        curve.p = coefficients[2].trimmed().toInt(&ok);
    if (!ok)
        return refuse(tr("--curve takes a,b,p as three integers, such as 2,2,17, not '%1'.").arg(curveText));
    request.curve = curve;

    if (!parser->isSet(QStringLiteral("save")))
        return refuse(tr("--exercises needs the file to write, as --save FILE (.pdf, .html or .xml)."));
    request.savePath = parser->value(QStringLiteral("save"));

    if (parser->isSet(QStringLiteral("kinds"))) {
        QStringList known;
        for (ExerciseKind kind : allExerciseKinds())
            known << QLatin1String(exerciseKindName(kind));
        for (const QString &name : parser->value(QStringLiteral("kinds")).split(QLatin1Char(','))) {
            const std::optional<ExerciseKind> kind = exerciseKindFromName(name.trimmed().toStdString());
            if (!kind)
                return refuse(tr("Unknown exercise kind '%1'. The kinds are %2.")
                                  .arg(name.trimmed(), known.join(QStringLiteral(", "))));
            if (std::find(request.exerciseKinds.begin(), request.exerciseKinds.end(), *kind)
                == request.exerciseKinds.end())
                request.exerciseKinds.push_back(*kind);
        }
    }

    if (parser->isSet(QStringLiteral("seed"))) {
        const QString seed = parser->value(QStringLiteral("seed"));
        const uint value = seed.trimmed().toUInt(&ok);
        if (!ok)
            return refuse(tr("--seed takes a whole number from 0 to 4294967295, not '%1'.").arg(seed));
        request.seed = value;
    }
    request.action = CommandLineRequest::Action::WriteExercises;
}

int CommandLine::finish(const CommandLineRequest &request)
{
    switch (request.action) {
    case CommandLineRequest::Action::Start:
        return 0;
    case CommandLineRequest::Action::ShowHelp:
        print(stdout, helpText());
        return 0;
    case CommandLineRequest::Action::ShowVersion:
        print(stdout, versionText() + QLatin1Char('\n'));
        return 0;
    case CommandLineRequest::Action::ShowFullHelp:
        // No public call gives this text; process() prints it and exits.
        parser->process(QCoreApplication::arguments());
        return 0;
    case CommandLineRequest::Action::WriteExercises: // written by the caller, which knows the writers
    case CommandLineRequest::Action::Refuse:
        print(stderr, QStringLiteral("%1: %2\n").arg(QCoreApplication::applicationName(), request.error)
                          + tr("Try '%1 --help' for more information.\n").arg(QCoreApplication::applicationName()));
        return kUsageError;
    }
    return kUsageError;
}

int CommandLine::conclude(const QString &output, const QString &error)
{
    if (!error.isEmpty()) {
        print(stderr, QStringLiteral("%1: %2\n").arg(QCoreApplication::applicationName(), error));
        return kUsageError;
    }
    print(stdout, output + QLatin1Char('\n'));
    return 0;
}

QString CommandLine::helpText() const
{
    return parser->helpText();
}

QString CommandLine::versionText()
{
    return QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion();
}
