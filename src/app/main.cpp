#include <QApplication>
#include <QLabel>

#include "core/qellogger.h"

int main(int argc, char *argv[])
{
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QCoreApplication::setOrganizationName(QStringLiteral("Dravik"));
    QCoreApplication::setApplicationName(QStringLiteral("Vantrel"));
    QApplication app(argc, argv);
    QELLogger::LogPlatformInfo();
    QLabel label(QStringLiteral("Vantrel"));
    label.resize(480, 320);
    label.show();
    return app.exec();
}
