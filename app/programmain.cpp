#include "programmain.h"

#include "commandline.h"
#include "desktopidentity.h"
#include "mainwindow.h"
#include "scriptplayer.h"
#include "sheetcommand.h"
#include "translations.h"

#include <QApplication>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

QtMessageHandler qtMessages = nullptr;

// Qt's own words when it cannot open a window (no platform plugin of that name, no display to
// connect to) go to standard error as Qt writes them, and the program ends with the status of
// a bad argument instead of a core dump.
void reportFailedStart(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    qtMessages(type, context, message);
    if (type == QtFatalMsg)
        std::_Exit(CommandLine::kUsageError);
}

// The arguments without a platform named on the command line, which would win over the
// offscreen one a windowless session draws on.
std::vector<char *> withoutPlatform(int argc, char **argv)
{
    std::vector<char *> kept;
    for (int i = 0; i < argc; ++i) {
        if ((std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) && i + 1 < argc) {
            ++i;
            continue;
        }
        kept.push_back(argv[i]);
    }
    kept.push_back(nullptr);
    return kept;
}

} // namespace

int programMain(int &argc, char **argv, const std::function<void(MainWindow &)> &beforeShow)
{
    CommandLine::describeProgram();
    const QStringList arguments = CommandLine::arguments(argc, argv);
    // Help, version and mistakes in the program's own options need no display, so they are
    // answered before QApplication opens one.
    const CommandLineRequest early = CommandLine().parse(arguments, CommandLine::Stage::BeforeApplication);
    if (early.endsProgram()) {
        const QCoreApplication console(argc, argv); // names the program in the usage line
        const Translations translations;
        // Read again, now that the texts can be in the student's language.
        CommandLine commandLine;
        return commandLine.finish(commandLine.parse(arguments, CommandLine::Stage::BeforeApplication));
    }
    // A session that only writes a file needs no display: the offscreen platform draws
    // exactly what a screen would show.
    std::vector<char *> windowlessArguments;
    int windowlessCount = 0;
    if (early.windowless()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        windowlessArguments = withoutPlatform(argc, argv);
        windowlessCount = int(windowlessArguments.size()) - 1;
    }
    int &applicationCount = early.windowless() ? windowlessCount : argc;
    char **applicationArguments = early.windowless() ? windowlessArguments.data() : argv;

    qtMessages = qInstallMessageHandler(reportFailedStart);
    QApplication app(applicationCount, applicationArguments);
    qInstallMessageHandler(qtMessages);
    const Translations translations;
    CommandLine commandLine;
    const CommandLineRequest request =
        commandLine.parse(QApplication::arguments(), CommandLine::Stage::AfterApplication);
    if (request.action == CommandLineRequest::Action::WriteExercises) {
        const SheetCommandResult result = writeExerciseSheet(request);
        return CommandLine::conclude(result.output, result.error);
    }
    if (request.endsProgram())
        return commandLine.finish(request);

    DesktopIdentity::apply();
    MainWindow window;
    const QString failure = ScriptPlayer::play(window, request.script);
    if (!failure.isEmpty())
        return CommandLine::fail(failure);
    if (request.windowless())
        return 0;
    if (beforeShow)
        beforeShow(window);
    window.show();
    if (request.script.presentation)
        window.setPresenting(true);
    return app.exec();
}
