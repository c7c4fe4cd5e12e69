/*
 * Tests QELException: the code constructor maps each QELErrorCode to a fixed message, the text
 * constructor sets the general error code, and what() returns Latin-1 bytes that stay valid for
 * the exception's whole lifetime and match message() wherever Latin-1 can express it.
 */
#include <QtTest>

#include "core/qelexception.h"

class TestQELException : public QObject
{
    Q_OBJECT
private slots:
    void messages_data();
    void messages();
    void textConstructor();
    void latin1AndLifetime();
};

void TestQELException::messages_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("0") << 0 << "No error.";
    QTest::newRow("1") << 1 << "General error.";
    QTest::newRow("2") << 2 << "Disk is full.";
    QTest::newRow("3") << 3
                       << "The filename contains characters that are not allowed on all platforms "
                          "and cannot be copied.";
    QTest::newRow("4") << 4 << "File already exists.";
    QTest::newRow("5") << 5
                       << "It is not possible to encrypt the selected file. This may be due to a "
                          "restriction of the USB flash drive file system or the drive is full.";
    // Code 6 and the out-of-range code 16 both yield an empty message rather than an error.
    QTest::newRow("6 reserved") << 6 << "";
    QTest::newRow("7") << 7 << "Unable to copy the file.";
    QTest::newRow("8") << 8 << "The item was not found.";
    QTest::newRow("9") << 9 << "Destination directory does not exist.";
    QTest::newRow("10") << 10 << "Invalid pointer.";
    QTest::newRow("11") << 11 << "Vault is write protected.";
    QTest::newRow("12") << 12 << "Wrong key.";
    QTest::newRow("13") << 13 << "Item is locked by another thread.";
    QTest::newRow("14") << 14 << "Cannot write data to disk.";
    QTest::newRow("15") << 15 << "Cannot read data to disk.";
    QTest::newRow("16 out of range") << 16 << "";
}

void TestQELException::messages()
{
    QFETCH(int, code);
    QFETCH(QString, message);
    // The cast lets the table reach codes outside the enumerators, such as 16.
    const QELException e(static_cast<QELErrorCode>(code));
    QCOMPARE(int(e.code()), code);
    QCOMPARE(e.message(), message);
    // what() must carry the same text as message() when the message is plain Latin-1.
    QCOMPARE(QString::fromLatin1(e.what()), message);
}

void TestQELException::textConstructor()
{
    try {
        throw QELException(QStringLiteral("x"));
    } catch (const QELException &e) {
        // A text-only exception reports QEL_GENERAL_ERROR and keeps the text as given.
        QCOMPARE(e.code(), QEL_GENERAL_ERROR);
        QCOMPARE(QByteArray(e.what()), QByteArray("x"));
    }
}

void TestQELException::latin1AndLifetime()
{
    // é exists in Latin-1 and survives in what(); the last character has none and becomes "?",
    // while message() keeps the full text.
    const QELException e(QString::fromUtf8("caf\xc3\xa9 \xd0\x96"));
    const char *first = e.what();
    // If what() pointed into a shared buffer, creating and destroying a hundred other exceptions
    // would overwrite it; the first pointer must still read the same bytes and stay the pointer
    // what() returns.
    for (int i = 0; i < 100; ++i)
        QELException other(QStringLiteral("noise %1").arg(i));
    QCOMPARE(QByteArray(first), QByteArray("caf\xe9 ?"));
    QCOMPARE(e.what(), first);
    QCOMPARE(e.message(), QString::fromUtf8("caf\xc3\xa9 \xd0\x96"));
}

QTEST_GUILESS_MAIN(TestQELException)
#include "tst_qelexception.moc"
