#include <QApplication>

#include "core/localzone.h"
#include "drive/fuseworker.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/programentry.h"

int main(int argc, char *argv[])
{
    // Before any thread starts: dates are read without re-reading the zone.
    LocalZone::pin();
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    // Both names are part of the per-user data folder: never change them.
    QCoreApplication::setOrganizationName(QStringLiteral("Dravik"));
    QCoreApplication::setApplicationName(QStringLiteral("Vantrel"));
    QApplication app(argc, argv);
    // Loaded vaults are mounted as drives through this worker.
    FuseWorker::install();
    return runProgram([] { return std::make_unique<MainWindow>(); });
}
