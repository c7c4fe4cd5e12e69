/*
 * Keeps one process-wide factory in a function-local static; create() calls it when one is
 * installed and returns null otherwise.
 */
#include "engine/qeldriveworker.h"

namespace
{
QELDriveWorker::Factory &factory()
{
    static QELDriveWorker::Factory f;
    return f;
}
} // namespace

QELDriveWorker::QELDriveWorker(QObject *parent) : QThread(parent) {}

QELDriveWorker::~QELDriveWorker() = default;

void QELDriveWorker::setFactory(Factory f)
{
    factory() = std::move(f);
}

QELDriveWorker *QELDriveWorker::create()
{
    return factory() ? factory()() : nullptr;
}
