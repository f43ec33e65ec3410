#pragma once

#include <QCoreApplication>
#include <QString>

class CurveSession;

// What is picked and shown on the Finite Field grid, in a line for the status bar, in the
// words of the text beside the grid: "P = (5, 1)", "P = (5, 1), Q = (6, 3), P + Q = (10, 6)",
// "2P = (6, 3)", "P + Q = O", the multiples run, the walk, the subgroup view or a lesson's
// request; empty when nothing is.
class SessionStatus
{
    Q_DECLARE_TR_FUNCTIONS(SessionStatus)

public:
    static QString describe(const CurveSession &session);

private:
    static QString sum(const CurveSession &session);
    static QString singlePick(const CurveSession &session);
    static QString subgroups(const CurveSession &session);
    static QString ladder(const CurveSession &session);
};
