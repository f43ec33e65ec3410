// libatspi's headers first: they name struct members after Qt's keyword macros.
#include <atspi/atspi.h>

#include "accessibleprogram.h"

#include <QDeadlineTimer>
#include <QProcessEnvironment>
#include <QTest>

namespace {

// A GError the call may leave, freed whatever happens.
struct Error
{
    GError *error = nullptr;
    ~Error()
    {
        if (error)
            g_error_free(error);
    }
    GError **operator&() { return &error; }
};

QString take(gchar *text)
{
    const QString result = QString::fromUtf8(text);
    g_free(text);
    return result;
}

// An interface of the object (AtspiText, AtspiAction, …), released when it goes.
template<typename Interface>
std::unique_ptr<Interface, void (*)(gpointer)> interfaceOf(Interface *object)
{
    return {object, g_object_unref};
}

bool hasState(AtspiAccessible *object, AtspiStateType state)
{
    AtspiStateSet *states = atspi_accessible_get_state_set(object);
    if (!states)
        return false;
    const bool present = atspi_state_set_contains(states, state);
    g_object_unref(states);
    return present;
}

} // namespace

AccessibleNode::AccessibleNode(AtspiAccessible *owned)
    : object(owned, [](AtspiAccessible *node) {
          if (node)
              g_object_unref(node);
      })
{
    if (!owned)
        object.reset();
}

QString AccessibleNode::name() const
{
    Error error;
    return object ? take(atspi_accessible_get_name(object.get(), &error)) : QString();
}

QString AccessibleNode::description() const
{
    Error error;
    return object ? take(atspi_accessible_get_description(object.get(), &error)) : QString();
}

QString AccessibleNode::role() const
{
    if (!object)
        return {};
    Error error;
    return take(atspi_role_get_name(atspi_accessible_get_role(object.get(), &error)));
}

bool AccessibleNode::isShowing() const
{
    return object && hasState(object.get(), ATSPI_STATE_SHOWING);
}

bool AccessibleNode::isEnabled() const
{
    return object && hasState(object.get(), ATSPI_STATE_ENABLED);
}

bool AccessibleNode::isChecked() const
{
    return object && hasState(object.get(), ATSPI_STATE_CHECKED);
}

QString AccessibleNode::text() const
{
    if (!object)
        return {};
    const auto text = interfaceOf(atspi_accessible_get_text_iface(object.get()));
    if (!text)
        return {};
    Error error;
    return take(atspi_text_get_text(text.get(), 0, -1, &error));
}

bool AccessibleNode::setText(const QString &content) const
{
    if (!object)
        return false;
    const auto editable = interfaceOf(atspi_accessible_get_editable_text_iface(object.get()));
    Error error;
    return editable
        && atspi_editable_text_set_text_contents(editable.get(), content.toUtf8().constData(), &error);
}

double AccessibleNode::value() const
{
    if (!object)
        return 0;
    const auto value = interfaceOf(atspi_accessible_get_value_iface(object.get()));
    Error error;
    return value ? atspi_value_get_current_value(value.get(), &error) : 0;
}

bool AccessibleNode::setValue(double newValue) const
{
    if (!object)
        return false;
    const auto value = interfaceOf(atspi_accessible_get_value_iface(object.get()));
    Error error;
    return value && atspi_value_set_current_value(value.get(), newValue, &error);
}

AccessibleNode AccessibleNode::cell(int row, int column) const
{
    if (!object)
        return {};
    const auto table = interfaceOf(atspi_accessible_get_table_iface(object.get()));
    Error error;
    return table ? AccessibleNode(atspi_table_get_accessible_at(table.get(), row, column, &error))
                 : AccessibleNode();
}

QStringList AccessibleNode::actions() const
{
    QStringList names;
    if (!object)
        return names;
    const auto action = interfaceOf(atspi_accessible_get_action_iface(object.get()));
    if (!action)
        return names;
    Error error;
    const int count = atspi_action_get_n_actions(action.get(), &error);
    for (int i = 0; i < count; ++i) {
        Error nameError;
        names << take(atspi_action_get_action_name(action.get(), i, &nameError));
    }
    return names;
}

bool AccessibleNode::doAction(const QString &name) const
{
    const int index = actions().indexOf(name);
    if (index < 0)
        return false;
    const auto action = interfaceOf(atspi_accessible_get_action_iface(object.get()));
    Error error;
    return action && atspi_action_do_action(action.get(), index, &error);
}

QList<AccessibleNode> AccessibleNode::children() const
{
    QList<AccessibleNode> nodes;
    if (!object)
        return nodes;
    Error error;
    const int count = atspi_accessible_get_child_count(object.get(), &error);
    for (int i = 0; i < count; ++i) {
        Error childError;
        AccessibleNode child(atspi_accessible_get_child_at_index(object.get(), i, &childError));
        if (!child.isNull())
            nodes << child;
    }
    return nodes;
}

QList<AccessibleNode> AccessibleNode::findAll(const Match &match, const Match &prune) const
{
    QList<AccessibleNode> found;
    for (const AccessibleNode &child : children()) {
        if (!child.isShowing())
            continue;
        if (match(child))
            found << child;
        else if (!prune || !prune(child))
            found << child.findAll(match, prune);
    }
    return found;
}

AccessibleNode AccessibleNode::find(const QString &role, const QString &name) const
{
    for (const AccessibleNode &child : children()) {
        if (!child.isShowing())
            continue;
        if (child.role() == role && child.name() == name)
            return child;
        const AccessibleNode below = child.find(role, name);
        if (!below.isNull())
            return below;
    }
    return {};
}

AccessibleNode AccessibleNode::menuItem(const QString &name) const
{
    for (const AccessibleNode &child : children()) {
        const QString role = child.role();
        if (role == QLatin1String("menu item") && child.name() == name)
            return child;
        if (role == QLatin1String("menu bar") || role == QLatin1String("menu item")
            || role == QLatin1String("popup menu") || role == QLatin1String("menu")) {
            const AccessibleNode below = child.menuItem(name);
            if (!below.isNull())
                return below;
        }
    }
    return {};
}

QString AccessibleNode::describe() const
{
    return isNull() ? QStringLiteral("nothing") : QStringLiteral("%1 '%2'").arg(role(), name());
}

AccessibleProgram::AccessibleProgram()
{
    atspi_init();
    // Generous beside the program's answers, which take longer under the sanitizers.
    atspi_set_timeout(AccessibleProgram::kTimeoutMs, AccessibleProgram::kTimeoutMs);
    // Asking for the desktop starts the accessibility bus and its registry.
    g_object_unref(atspi_get_desktop(0));
}

AccessibleProgram::~AccessibleProgram()
{
    if (listener) {
        Error error;
        atspi_event_listener_deregister(listener, "object:property-change:accessible-name", &error);
        g_object_unref(listener);
    }
    if (process.state() != QProcess::NotRunning) {
        process.terminate();
        if (!process.waitForFinished(kTimeoutMs)) {
            process.kill();
            process.waitForFinished();
        }
    }
}

bool AccessibleProgram::start(const QStringList &arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QStringLiteral(KELVANE_PROGRAM), arguments);
    if (!process.waitForStarted(kTimeoutMs))
        return false;
    return !window(QStringLiteral("Kelvane")).isNull();
}

AccessibleNode AccessibleProgram::application() const
{
    AccessibleNode desktop(atspi_get_desktop(0));
    for (const AccessibleNode &application : desktop.children()) {
        Error error;
        if (qint64(atspi_accessible_get_process_id(application.object.get(), &error)) == process.processId())
            return application;
    }
    return {};
}

AccessibleNode AccessibleProgram::window(const QString &title, int timeoutMs) const
{
    return waitForNode([&]() -> AccessibleNode {
        for (const AccessibleNode &window : application().children()) {
            if (window.isShowing() && window.name() == title)
                return window;
        }
        return {};
    }, timeoutMs);
}

void AccessibleProgram::heard(AtspiEvent *event, void *program)
{
    auto *self = static_cast<AccessibleProgram *>(program);
    if (event->source) {
        Error error;
        if (qint64(atspi_accessible_get_process_id(event->source, &error)) == self->process.processId())
            self->announced << take(atspi_accessible_get_name(event->source, &error));
    }
    g_boxed_free(ATSPI_TYPE_EVENT, event);
}

void AccessibleProgram::listenToNameChanges()
{
    if (listener)
        return;
    listener = atspi_event_listener_new(&AccessibleProgram::heard, this, nullptr);
    Error error;
    atspi_event_listener_register(listener, "object:property-change:accessible-name", &error);
}

bool AccessibleProgram::waitForExit(int timeoutMs)
{
    return process.state() == QProcess::NotRunning || process.waitForFinished(timeoutMs);
}

AccessibleNode waitForNode(const std::function<AccessibleNode()> &find, int timeoutMs)
{
    AccessibleNode found;
    const bool shown = QTest::qWaitFor([&] {
        found = find();
        return !found.isNull();
    }, timeoutMs);
    return shown ? found : AccessibleNode();
}

AccessibleNode waitForNode(const AccessibleNode &parent, const QString &role, const QString &name, int timeoutMs)
{
    return waitForNode([&] { return parent.find(role, name); }, timeoutMs);
}

AccessibleNode waitForEnabled(const AccessibleNode &parent, const QString &role, const QString &name, int timeoutMs)
{
    return waitForNode([&]() -> AccessibleNode {
        const AccessibleNode found = parent.find(role, name);
        return found.isEnabled() ? found : AccessibleNode();
    }, timeoutMs);
}
