// The file lists other programs hand over: which lines name local files.

#include <QtTest>

#include "platform/urilist.h"

class TestUriList : public QObject
{
    Q_OBJECT

private slots:
    void fixUrlEncoding_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fixed");
        QTest::newRow("encoded space") << "file:///data/a%20b"
                                       << "file:///data/a%20b";
        QTest::newRow("web") << "http://x/y"
                             << "";
        QTest::newRow("unencoded space") << "file:///a b"
                                         << "";
        QTest::newRow("localhost") << "file://localhost/tmp/x"
                                   << "file:///tmp/x";
        QTest::newRow("other host") << "file://server/share/x"
                                    << "";
        QTest::newRow("relative") << "file:x"
                                  << "";
        QTest::newRow("not a url") << "/tmp/x"
                                   << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("utf-8 encoded") << "file:///tmp/%E6%97%A5.txt"
                                       << "file:///tmp/%E6%97%A5.txt";
        // Five slashes give an empty host and a path starting with //, which is rejected.
        QTest::newRow("share-like path") << "file://///tmp/"
                                         << "";
        QTest::newRow("encoded NUL") << "file:///tmp/a%00b"
                                     << "";
    }
    void fixUrlEncoding()
    {
        QFETCH(QString, text);
        QFETCH(QString, fixed);
        QCOMPARE(FixUrlEncoding(text), fixed);
    }

    // Lines may end in CRLF or LF. Comment, blank, web and malformed lines are skipped, and the
    // rest are decoded to local paths, e.g. t%20wo becomes "t wo". Nothing after a NUL byte is
    // read.
    void localFiles_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QStringList>("paths");
        QTest::newRow("crlf") << QByteArray("file:///a/one\r\nfile:///b/t%20wo\r\n")
                              << QStringList({"/a/one", "/b/t wo"});
        QTest::newRow("lf, no final newline")
            << QByteArray("file:///a\nfile:///b") << QStringList({"/a", "/b"});
        QTest::newRow("comments, blanks, web, malformed")
            << QByteArray("# comment\r\n\r\nhttps://example.invalid/x\r\nfile:///a b\r\nfile:///"
                          "ok\r\n")
            << QStringList({"/ok"});
        QTest::newRow("stops at NUL")
            << QByteArray("file:///a\n\0file:///b\n", 21) << QStringList({"/a"});
        QTest::newRow("utf-8") << QByteArray("file:///tmp/%E6%97%A5.txt\r\n")
                               << QStringList({QString::fromUtf8("/tmp/\xe6\x97\xa5.txt")});
        QTest::newRow("empty") << QByteArray() << QStringList();
    }
    void localFiles()
    {
        QFETCH(QByteArray, list);
        QFETCH(QStringList, paths);
        QCOMPARE(UriList::localFiles(list), paths);
    }
};

QTEST_APPLESS_MAIN(TestUriList)
#include "tst_urilist.moc"
