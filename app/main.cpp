#include "commandline.h"
#include "desktopidentity.h"
#include "kelvane.h"
#include "translations.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    CommandLine::describeProgram();
    const QStringList arguments = CommandLine::arguments(argc, argv);
    // Help and version need no display, so they are answered before QApplication opens one.
    if (CommandLine().parse(arguments, CommandLine::Stage::BeforeApplication).endsProgram()) {
        const QCoreApplication console(argc, argv); // names the program in the usage line
        const Translations translations;
        // Read again, now that the texts can be in the student's language.
        CommandLine commandLine;
        return commandLine.finish(commandLine.parse(arguments, CommandLine::Stage::BeforeApplication));
    }

    QApplication app(argc, argv);
    const Translations translations;
    CommandLine commandLine;
    const CommandLineRequest request =
        commandLine.parse(QApplication::arguments(), CommandLine::Stage::AfterApplication);
    if (request.endsProgram())
        return commandLine.finish(request);

    DesktopIdentity::apply();
    kelvane window;
    window.show();
    return app.exec();
}
