/*
 * Maps the engine's error codes to fixed English texts and builds the exception around them. Both
 * constructors keep a message, a code and a Latin-1 copy of the message that what() hands out, and
 * log the message through qDebug as the exception is made.
 */
#include "qelexception.h"

#include <QDebug>

namespace {
// Indexed by the code number: entry n must stay the text of code n, and the size must match the
// 0..15 check in messageForCode().
const char *const errmsg[16] = {
    "No error.",
    "General error.",
    "Disk is full.",
    "The filename contains characters that are not allowed on all platforms and cannot be copied.",
    "File already exists.",
    "It is not possible to encrypt the selected file. This may be due to a restriction of the USB "
    "flash drive file system or the drive is full.",
    "",
    "Unable to copy the file.",
    "The item was not found.",
    "Destination directory does not exist.",
    "Invalid pointer.",
    "Vault is write protected.",
    "Wrong key.",
    "Item is locked by another thread.",
    "Cannot write data to disk.",
    "Cannot read data to disk.",
};
} // namespace

QString QELException::messageForCode(int code)
{
    if (code < 0 || code > 15)
        return QString();
    return QString::fromUtf8(errmsg[code]);
}

// A free-text exception always carries QEL_GENERAL_ERROR, whatever the text says.
QELException::QELException(const QString &message)
    : m_message(message), m_code(QEL_GENERAL_ERROR), m_what(message.toLatin1())
{
    qDebug() << "Throwing exception: " << message;
}

// m_what is built from m_message, so m_message must stay declared before m_what in the class.
QELException::QELException(QELErrorCode code)
    : m_message(messageForCode(code)), m_code(code), m_what(m_message.toLatin1())
{
    qDebug().noquote() << "Throwing exception: " << m_message;
}

QELException::~QELException() = default;

const char *QELException::what() const noexcept
{
    return m_what.constData();
}
