#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

// Error codes of the engine. The numbers are stored and returned as plain
// integers by several operations (12 wrong key, 13 locked): never renumber.
enum QELErrorCode : int {
    QEL_NO_ERROR = 0,
    QEL_GENERAL_ERROR = 1,
    QEL_DISK_FULL = 2,
    QEL_INVALID_FILENAME = 3,
    QEL_FILE_EXISTS = 4,
    QEL_CANNOT_ENCRYPT = 5,
    QEL_RESERVED = 6,
    QEL_CANNOT_COPY = 7,
    QEL_ITEM_NOT_FOUND = 8,
    QEL_DIR_NOT_EXISTS = 9,
    QEL_INVALID_POINTER = 10,
    QEL_WRITE_PROTECTED = 11,
    QEL_WRONG_KEY = 12,
    QEL_ITEM_LOCKED = 13,
    QEL_WRITE_ERROR = 14,
    QEL_READ_ERROR = 15
};

// The one exception type of the program. Carries an error code and the text
// shown to the user; the texts of the code table are never translated.
class QELException : public std::exception
{
public:
    explicit QELException(const QString &message);
    explicit QELException(QELErrorCode code);
    ~QELException() override;

    // The message in Latin-1 (unrepresentable characters become '?'); the
    // pointer stays valid as long as this object lives.
    const char *what() const noexcept override;
    QELErrorCode code() const { return m_code; }
    QString message() const { return m_message; }

    // The fixed English message of a code; empty outside 0..15.
    static QString messageForCode(int code);

private:
    QString m_message;
    QELErrorCode m_code;
    QByteArray m_what;
};
