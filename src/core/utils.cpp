/*
 * Implements the static Utils helpers on top of Linux facilities and a few platform classes: host
 * name trimming, a stopwatch for timing, count badges on toolbar actions, disk space through
 * statvfs, network-share detection through the mount table, USB drive enumeration, keyring
 * credentials and a wait that keeps events flowing. Three file-scope objects hold state shared by
 * all callers: the stopwatch, and the replaceable USB enumerator and badge maker. The enumerator
 * and badge maker are empty until a caller installs one, and while empty the built-in code is
 * used.
 */
#include "utils.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHostInfo>
#include <QPainter>
#include <QPixmap>
#include <QThread>
#include <QTimer>

#include <pwd.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "core/qellogger.h"
#include "platform/linuxusbenumerator.h"
#include "platform/mounttable.h"
#include "platform/platformutils.h"
#include "platform/secretstore.h"

namespace
{
// One stopwatch for the whole process, so a second TimerStart() before TimerStop() restarts the
// timing of the first.
QElapsedTimer etimer;
Utils::USBEnumerator usb_enumerator;
Utils::BadgeIconMaker badge_maker;

QIcon drawBadge(const QString &imagePath, unsigned int count)
{
    // If the image cannot be loaded, the plain icon is returned with no badge drawn.
    QPixmap pix(imagePath);
    if (pix.isNull())
        return QIcon(imagePath);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    const QString text = count > 99 ? QStringLiteral("99+") : QString::number(count);
    // The badge is half the image height but at least 12 px. A 32 px image gives a 16 px badge
    // with a 10 px font, and the badge is at least as wide as it is high. One digit therefore
    // gives a circle and wider text gives a pill, anchored at the top-right corner.
    const int d = qMax(12, pix.height() / 2);
    QFont f = p.font();
    f.setPixelSize(qMax(7, d * 2 / 3));
    f.setBold(true);
    p.setFont(f);
    const int w = qMax(d, QFontMetrics(f).horizontalAdvance(text) + 6);
    const QRect r(pix.width() - w, 0, w, d);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xd0, 0x21, 0x21));
    // A corner radius of half the height gives fully rounded ends.
    p.drawRoundedRect(r, d / 2.0, d / 2.0);
    p.setPen(Qt::white);
    p.drawText(r, Qt::AlignCenter, text);
    p.end();
    return QIcon(pix);
}

bool statFs(const QString &path, struct statvfs *st)
{
    // An empty path is refused before statvfs is called.
    if (path.isEmpty())
        return false;
    // encodeName converts the path to the local 8-bit encoding that file-system calls expect.
    const QByteArray native = QFile::encodeName(path);
    return ::statvfs(native.constData(), st) == 0;
}

void setCountIcon(QAction *action, const char *image, unsigned int count, const QString &tipZero,
                  const QString &tipCount)
{
    if (!action)
        return;
    const QString path = QLatin1String(image);
    // A zero count shows the bare image and the zero tooltip. Any other count goes through
    // makeBadgeIcon, so an installed badge maker applies, and %1 in the tooltip becomes the count.
    if (count == 0) {
        action->setIcon(QIcon(path));
        action->setToolTip(tipZero);
    } else {
        action->setIcon(Utils::makeBadgeIcon(path, count));
        action->setToolTip(tipCount.arg(count));
    }
}
} // namespace

QString Utils::shortHostName(const QString &name)
{
    // The name is cut only when the dot is past index 0. For example, "build01.lan" gives
    // "build01", while ".lan" or a name with no dot is returned whole.
    const int dot = name.indexOf(QLatin1Char('.'));
    if (dot > 0)
        return name.left(dot);
    return name;
}

QString Utils::getHostName()
{
    return shortHostName(QHostInfo::localHostName());
}

void Utils::TimerStart()
{
    etimer.start();
}

void Utils::TimerStop()
{
    // A timer that was never started reports 0 ms.
    const qint64 ms = etimer.isValid() ? etimer.elapsed() : 0;
    QELLOG(Info) << "elapst time" << ms << "ms";
}

void Utils::setSynchronizeIcon(QAction *action, unsigned int count)
{
    setCountIcon(action, ":/res/refresh_32.png", count,
                 QCoreApplication::translate("Utils", "Start synchronizing files now."),
                 QCoreApplication::translate("Utils", "There are %1 file(s) to be synchronized."));
}

void Utils::setArchiveIcon(QAction *action, unsigned int count)
{
    setCountIcon(
        action, ":/res/cabinet_32.png", count,
        QCoreApplication::translate("Utils", "Versioning info is up to date."),
        QCoreApplication::translate("Utils", "Versioning need to update the info of %1 file(s)."));
}

void Utils::setBadgeIconMaker(BadgeIconMaker maker)
{
    badge_maker = std::move(maker);
}

QIcon Utils::makeBadgeIcon(const QString &imagePath, unsigned int count)
{
    if (badge_maker)
        return badge_maker(imagePath, count);
    return drawBadge(imagePath, count);
}

QString Utils::getMachineGuid()
{
    return PlatformUtils::getMachineGuid();
}

bool Utils::isUNCPath(const QString &path)
{
    MountEntry entry;
    // A path that no mount entry holds counts as local.
    if (!MountTable::findMountFor(path, &entry))
        return false;
    return entry.device.startsWith(QLatin1String("//"));
}

QHash<QString, USBStick> Utils::getUSBSticks()
{
    // An installed enumerator takes over completely from the Linux enumeration.
    if (usb_enumerator)
        return usb_enumerator();
    return LinuxUsbEnumerator().getUSBSticks();
}

void Utils::setUSBEnumerator(USBEnumerator enumerator)
{
    usb_enumerator = std::move(enumerator);
}

qint64 Utils::getFreeDisk(const QString &path)
{
    struct statvfs st;
    if (!statFs(path, &st))
        return -1;
    // Fragment size times the blocks free to unprivileged users, multiplied in 64 bits. For
    // example, 4096 × 250000 gives 1024000000 bytes.
    return qint64(st.f_frsize) * qint64(st.f_bavail);
}

qint64 Utils::getTotalDisk(const QString &path)
{
    struct statvfs st;
    if (!statFs(path, &st))
        return -1;
    return qint64(st.f_frsize) * qint64(st.f_blocks);
}

void Utils::sleepWithEvents(int ms)
{
    if (ms <= 0)
        return;
    QElapsedTimer clock; // monotonic
    clock.start();
    // The remaining time is recomputed from the clock after each slice instead of subtracting the
    // slice. Early or late wake-ups therefore do not add up. For example, 250 ms runs as slices of
    // about 100, 100 and 50.
    qint64 left = ms;
    while (left > 0) {
        const int slice = int(qMin<qint64>(left, 100));
        if (QCoreApplication::instance()) {
            // A local loop blocks until an event comes or the slice ends,
            // instead of spinning.
            QEventLoop loop;
            QTimer timer;
            timer.setSingleShot(true);
            // PreciseTimer asks for millisecond accuracy rather than the coarse default.
            timer.setTimerType(Qt::PreciseTimer);
            QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
            timer.start(slice);
            loop.exec();
        } else {
            // Without an application object there is no event loop, so the thread simply sleeps
            // through the slice.
            QThread::msleep(ulong(slice));
        }
        left = ms - clock.elapsed();
    }
}

void Utils::setVaultDirIcon(const QString &folder)
{
    PlatformUtils::setVaultDirIcon(folder);
}

// ----------------------------------------------------------------- keyring

QString Utils::userName()
{
    // Uses the passwd entry of the effective user id. If there is none, the USER environment
    // variable is used, which may be empty.
    if (const struct passwd *pw = ::getpwuid(::geteuid()))
        return QString::fromLocal8Bit(pw->pw_name);
    return QString::fromLocal8Bit(qgetenv("USER"));
}

int Utils::writeCredential(const QString &text)
{
    switch (SecretStore::store(QStringLiteral("Vantrel"), userName(), text.toUtf8())) {
    case SecretStore::Stored:
        return 0;
    case SecretStore::AlreadyStored:
        return 1;
    // Any other store result, including an unreachable keyring, is reported as 2.
    default:
        return 2;
    }
}

int Utils::readCredential(QString &text)
{
    QByteArray secret;
    // A failed lookup returns 1 and leaves the caller's text as it was.
    if (!SecretStore::lookup(QStringLiteral("Vantrel"), userName(), &secret))
        return 1;
    text = QString::fromUtf8(secret);
    // The raw secret bytes are overwritten with zeros once they have been copied into the text.
    secret.fill('\0');
    return 0;
}
