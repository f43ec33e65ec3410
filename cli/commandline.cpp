#include "commandline.h"

#include <QCommandLineParser>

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
    }
    return request;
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
    case CommandLineRequest::Action::Refuse:
        print(stderr, QStringLiteral("%1: %2\n").arg(QCoreApplication::applicationName(), request.error)
                          + tr("Try '%1 --help' for more information.\n").arg(QCoreApplication::applicationName()));
        return kUsageError;
    }
    return kUsageError;
}

QString CommandLine::helpText() const
{
    return parser->helpText();
}

QString CommandLine::versionText()
{
    return QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion();
}
