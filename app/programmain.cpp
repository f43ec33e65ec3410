#include "programmain.h"

#include "commandline.h"
#include "desktopidentity.h"
#include "kelvane.h"
#include "scriptplayer.h"
#include "sheetcommand.h"
#include "translations.h"

#include <QApplication>

int programMain(int &argc, char **argv, const std::function<void(kelvane &)> &beforeShow)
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
    if (early.windowless())
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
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
    kelvane window;
    const QString failure = ScriptPlayer::play(window, request.script);
    if (!failure.isEmpty())
        return CommandLine::fail(failure);
    if (request.windowless())
        return 0;
    if (beforeShow)
        beforeShow(window);
    window.show();
    return app.exec();
}
