#pragma once

#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

struct _AtspiAccessible;
struct _AtspiEvent;
struct _AtspiEventListener;

// One object of another program as the accessibility bus shows it to a screen reader: its
// role, name, description and states, its text, its actions and its children. Every call asks
// the program afresh; nothing is cached between calls.
class AccessibleNode
{
public:
    using Match = std::function<bool(const AccessibleNode &)>;

    AccessibleNode() = default;
    bool isNull() const { return !object; }

    QString name() const;
    QString description() const;
    // As AT-SPI names roles: "push button", "text", "table", "label", "page tab", …
    QString role() const;
    bool isShowing() const;
    bool isEnabled() const;
    bool isChecked() const;

    // The text of the text interface, empty where there is none.
    QString text() const;
    // Replaces the text of an editable text, as a screen reader's typing does.
    bool setText(const QString &text) const;
    // The current value of a slider or spin box.
    double value() const;
    bool setValue(double value) const;

    // The cell of a table, headers not counted.
    AccessibleNode cell(int row, int column) const;

    QStringList actions() const;
    // Does the action of that name ("Press", "Toggle", …); false when there is none.
    bool doAction(const QString &action) const;

    QList<AccessibleNode> children() const;
    // The first showing object with the role and name, depth first below this one.
    AccessibleNode find(const QString &role, const QString &name) const;
    // The menu item of that name below this one, in a menu open or closed.
    AccessibleNode menuItem(const QString &name) const;
    // Every showing object below this one that matches; the objects below a match, and below
    // one that prune matches, are not searched.
    QList<AccessibleNode> findAll(const Match &match, const Match &prune = {}) const;

    // "push button 'Done'": for messages.
    QString describe() const;

private:
    friend class AccessibleProgram;
    explicit AccessibleNode(_AtspiAccessible *owned);

    std::shared_ptr<_AtspiAccessible> object;
};

// The real program, started with its accessibility always on and with a settings folder of
// its own, as the accessibility bus shows it. The bus itself starts on the D-Bus session
// when this connects, before the program starts, so that the program finds it at once.
class AccessibleProgram
{
public:
    static constexpr int kTimeoutMs = 20000;

    AccessibleProgram();
    ~AccessibleProgram();
    AccessibleProgram(const AccessibleProgram &) = delete;
    AccessibleProgram &operator=(const AccessibleProgram &) = delete;

    // Starts the program and waits until its main window shows on the bus.
    bool start(const QStringList &arguments = {});
    // The folder the program keeps its settings in (XDG_CONFIG_HOME).
    QString configFolder() const { return config.path(); }

    AccessibleNode application() const;
    // The showing top-level window of that title, once it shows.
    AccessibleNode window(const QString &title, int timeoutMs = kTimeoutMs) const;
    bool isRunning() const { return process.state() != QProcess::NotRunning; }
    bool waitForExit(int timeoutMs = kTimeoutMs);

    // From now on, the names that objects of the program take as they change, in order: what
    // a screen reader is told as it happens, without looking.
    void listenToNameChanges();
    const QStringList &announcedNames() const { return announced; }

private:
    static void heard(_AtspiEvent *event, void *program);

    QStringList announced;
    _AtspiEventListener *listener = nullptr;
    QTemporaryDir config;
    QProcess process;
};

// The node that find gives, once it is not null (null after the time-out).
AccessibleNode waitForNode(const std::function<AccessibleNode()> &find,
                           int timeoutMs = AccessibleProgram::kTimeoutMs);
// The first showing descendant of parent with that role and name, once it shows.
AccessibleNode waitForNode(const AccessibleNode &parent, const QString &role, const QString &name,
                           int timeoutMs = AccessibleProgram::kTimeoutMs);
// The same once it is enabled, too: a button to press, a box to type in.
AccessibleNode waitForEnabled(const AccessibleNode &parent, const QString &role, const QString &name,
                              int timeoutMs = AccessibleProgram::kTimeoutMs);
