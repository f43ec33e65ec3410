#include "programmain.h"

#include "commandline.h"
#include "desktopidentity.h"
#include "kelvane.h"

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

    QApplication app(argc, argv);
    const CommandLineRequest request =
        commandLine.parse(QApplication::arguments(), CommandLine::Stage::AfterApplication);
    if (request.endsProgram())
        return commandLine.finish(request);

    DesktopIdentity::apply();
    kelvane window;
    if (beforeShow)
        beforeShow(window);
    window.show();
    return app.exec();
}
