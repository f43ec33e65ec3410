#include "programmain.h"

#include "commandline.h"
#include "desktopidentity.h"
#include "kelvane.h"
#include "scriptplayer.h"

#include <QApplication>

int programMain(int &argc, char **argv, const std::function<void(kelvane &)> &beforeShow)
{
    CommandLine::describeProgram();
    CommandLine commandLine;
    // Help and version need no display, so they are answered before QApplication opens one.
    const CommandLineRequest early =
        commandLine.parse(CommandLine::arguments(argc, argv), CommandLine::Stage::BeforeApplication);
    if (early.endsProgram()) {
        const QCoreApplication console(argc, argv); // names the program in the usage line
        return commandLine.finish(early);
    }
    // A session that only writes a file needs no display: the offscreen platform draws
    // exactly what a screen would show.
    if (early.windowless())
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    const CommandLineRequest request =
        commandLine.parse(QApplication::arguments(), CommandLine::Stage::AfterApplication);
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
