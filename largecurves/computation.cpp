#include "computation.h"

#include <QPromise>
#include <QtConcurrent>

namespace {

constexpr int kProgressSteps = 1000;

} // namespace

Computation::Computation(QObject *parent) : QObject(parent)
{
    connect(&m_watcher, &QFutureWatcher<void>::finished, this, &Computation::deliver);
    connect(&m_watcher, &QFutureWatcher<void>::progressValueChanged, this,
            [this](int value) { emit progressChanged(double(value) / kProgressSteps); });
}

Computation::~Computation()
{
    cancel();
}

void Computation::start(Work work)
{
    m_watcher.future().cancel();
    auto apply = std::make_shared<Apply>();
    m_apply = apply;
    m_watcher.setFuture(QtConcurrent::run([work = std::move(work), apply](QPromise<void> &promise) {
        promise.setProgressRange(0, kProgressSteps);
        const Progress progress = [&promise](double fraction) {
            promise.setProgressValue(int(fraction * kProgressSteps));
            return !promise.isCanceled();
        };
        *apply = work(progress);
    }));
    emit started();
}

void Computation::cancel()
{
    if (!isRunning())
        return;
    m_watcher.future().cancel();
    m_apply.reset();
    // The thread finishes on its own; nobody takes its result.
    m_watcher.setFuture(QFuture<void>());
    emit finished();
}

bool Computation::isRunning() const
{
    return m_apply && !m_watcher.isFinished();
}

void Computation::deliver()
{
    const std::shared_ptr<Apply> apply = std::move(m_apply);
    if (apply && *apply && !m_watcher.isCanceled())
        (*apply)();
    emit finished();
}
