#pragma once

#include "exercise.h"

#include <QCoreApplication>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QCommandLineParser;

// What the command line has the session do, in this order, as a student would: type the
// curve and press "Done", enter a mode, click points, press "kP" or "Sub-Group". Then the
// window opens as this left it, or, with a file to save, the file is written instead.
struct SessionScript
{
    enum class Mode { Tables, FiniteField, Curves };

    bool hasCurve = false;
    int a = 0;
    int b = 0;
    int p = 0;
    Mode mode = Mode::Tables;
    // Grid points (whole numbers) in the Finite Field mode; in the Curves mode real
    // coordinates, x naming the point and the sign of y its branch.
    QList<QPointF> picks;
    int kpPresses = 0;
    int subgroupPresses = 0;
    QString saveFile;
    std::optional<int> scale; // of a PNG picture; 1 when not given
    // View → "Presentation": the window opens in it, or the picture is saved as it draws it.
    bool presentation = false;
};

// --exercises: a sheet of exercises with their answer key for the script's curve, written to
// the script's file instead of playing anything on the window.
struct SheetOrder
{
    int count = 0;
    std::vector<ExerciseKind> kinds;   // each once; empty for every kind the curve allows
    std::optional<std::uint32_t> seed; // drawn at random without it
    std::optional<SheetKey> key;       // the format's own choice without it
    std::optional<MoodleQuestions> moodle; // Cloze without it; only for a Moodle bank
};

// What the command line asks of the program. Options that preset or script a
// session add their fields here, and an action of their own where they end the
// program without a window.
struct CommandLineRequest
{
    enum class Action {
        Start,          // nothing that ends the program: open the window as usual
        ShowHelp,
        ShowFullHelp,   // the help with Qt's own options, which only the application object knows
        ShowVersion,
        Refuse,         // an argument the program cannot use; error says which
        WriteExercises, // the sheet is written to --save, without a window
    };

    Action action = Action::Start;
    QString error;
    // Played on the window's widgets when the action is Start; its curve and file are the
    // sheet's when there is one.
    SessionScript script;
    std::optional<SheetOrder> sheet;

    bool endsProgram() const { return action != Action::Start; }
    // The session writes its file and ends without a window, so that it needs no display.
    bool windowless() const { return sheet || !script.saveFile.isEmpty(); }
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
        BeforeApplication, // the raw arguments: answers only what needs no display, refuses
                           // the program's own options' mistakes and tells whether the
                           // session is windowless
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
    // Prints what stopped a session's script or its sheet and returns the exit status for it.
    static int fail(const QString &error);
    // Prints what a sheet written without a window has to say: the output on success,
    // the error otherwise. Returns the exit status.
    static int conclude(const QString &output, const QString &error);

    QString helpText() const;
    static QString versionText();

    // For a curve refused as typed: if its numbers, read in kelvane-calc's order p,a,b[,gx,gy],
    // make a curve "Done" takes, the sentence that shows the order to type; otherwise empty.
    static QString curveOrderHint(const QStringList &numbers);

private:
    static int say(const QString &text);
    QString readRequest(CommandLineRequest &request) const;
    QString readCurve(SessionScript &script) const;
    QString readSheet(CommandLineRequest &request) const;
    QString readScript(SessionScript &script) const;
    QString readPicks(SessionScript &script) const;
    QString readPresses(SessionScript &script) const;

    std::unique_ptr<QCommandLineParser> parser;
};
