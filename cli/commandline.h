#pragma once

#include "exercise.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QCommandLineParser;

// What the command line asks of the program. Options that preset or script a
// session add their fields here, and an action of their own where they end the
// program without a window.
struct CommandLineRequest
{
    enum class Action {
        Start,        // nothing that ends the program: open the window as usual
        ShowHelp,
        ShowFullHelp, // the help with Qt's own options, which only the application object knows
        ShowVersion,
        Refuse,       // an argument the program cannot use; error says which
        WriteExercises, // --exercises: a sheet written to --save, without a window
    };

    // The curve of --curve a,b,p, as "Done" would take it.
    struct Curve
    {
        int a = 0;
        int b = 0;
        int p = 0;
    };

    Action action = Action::Start;
    QString error;
    // Known before the application object is built, which then needs no display.
    bool withoutWindow = false;

    std::optional<Curve> curve; // --curve
    QString savePath;           // --save, the format from its extension

    int exerciseCount = 0;                   // --exercises
    std::vector<ExerciseKind> exerciseKinds; // --kinds, each once; empty for every kind the curve allows
    std::optional<std::uint32_t> seed;       // --seed; drawn at random without it

    bool endsProgram() const { return action != Action::Start; }
};

// The program's command line, read by QCommandLineParser in two stages: Qt's own
// options (-platform, -style, …) stay among the arguments until the application
// object takes them out, and a QApplication needs a display to be created at all.
class CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    // Exit status for arguments the program cannot use.
    static constexpr int kUsageError = 2;

    enum class Stage {
        BeforeApplication, // the raw arguments: answers only what needs no display
        AfterApplication,  // what the application object left: anything unknown is an error
    };

    CommandLine();
    ~CommandLine();

    // The name and version that --version and --help show.
    static void describeProgram();
    static QStringList arguments(int argc, char *argv[]);

    CommandLineRequest parse(const QStringList &arguments, Stage stage);
    // Prints what a request that ends the program has to say and returns its exit status.
    // ShowFullHelp is printed by Qt itself, which then ends the process.
    int finish(const CommandLineRequest &request);

    // Prints what a request that ran without a window has to say: the output on success,
    // the error otherwise. Returns the exit status.
    static int conclude(const QString &output, const QString &error);

    QString helpText() const;
    static QString versionText();

private:
    void parseExercises(CommandLineRequest &request) const;

    std::unique_ptr<QCommandLineParser> parser;
};
