// Shared view operations: the vault-item drag payload, drag acceptance and
// the drag image.

#include <QtTest>

#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>

#include "browser/qelview.h"

class TestQELView : public QObject
{
    Q_OBJECT

private slots:
    void exactBytes()
    {
        const QByteArray b = QELView::encodeItemPaths({"Vault/a.txt", "Vault/b.txt"});
        QByteArray expected("\xFF\xFE", 2);
        for (char c : QByteArray("Vault/a.txt|Vault/b.txt"))
            expected.append(c).append('\0');
        QCOMPARE(b, expected);
        // "Travel/Photos|Travel/notes.txt" has 13 + 1 + 16 = 30 characters at two bytes each, plus
        // the two-byte mark: 62 bytes.
        QCOMPARE(QELView::encodeItemPaths({"Travel/Photos", "Travel/notes.txt"}).size(), 62);
    }

    // Decoding undoes encoding: a character outside the BMP travels as a surrogate pair, and empty
    // paths survive, so {"", "V/a", ""} is carried as "|V/a|" and split back into three parts.
    void roundTrip_data()
    {
        QTest::addColumn<QStringList>("paths");
        QTest::newRow("one") << QStringList{"V"};
        QTest::newRow("two") << QStringList{"V/a", "V/b c"};
        QTest::newRow("non-BMP") << QStringList{QString::fromUtf8("V/\xF0\x9F\x98\x80.txt"),
                                                "V/\u00e9"};
        QTest::newRow("empty parts kept") << QStringList{"", "V/a", ""};
    }
    void roundTrip()
    {
        QFETCH(QStringList, paths);
        QCOMPARE(QELView::decodeItemPaths(QELView::encodeItemPaths(paths)), paths);
    }

    // Without a mark the bytes are read as little-endian; with FE FF the zero byte of each
    // character comes first.
    void decodeByteOrders_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("no mark: little-endian") << QByteArray("a\0|\0b\0", 6);
        QTest::newRow("little-endian mark") << QByteArray("\xFF\xFE"
                                                          "a\0|\0b\0",
                                                          8);
        QTest::newRow("big-endian mark") << QByteArray("\xFE\xFF\0a\0|\0b", 8);
    }
    void decodeByteOrders()
    {
        QFETCH(QByteArray, bytes);
        QCOMPARE(QELView::decodeItemPaths(bytes), (QStringList{"a", "b"}));
    }

    // A '|' inside a path would split it in two on decoding, so such a path is refused.
    void pipeInNameCannotBeCarried()
    {
        QVERIFY(QELView::canCarryPath("V/a b.txt"));
        QVERIFY(!QELView::canCarryPath("V/a|b.txt"));
    }

    // A drop is accepted for the vault-item format, or when the first url is a local file; a local
    // file after a web link is not enough, and plain text naming a file is refused.
    void dragEnter_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("vault items") << "items" << true;
        QTest::newRow("local file first") << "file" << true;
        QTest::newRow("text only") << "text" << false;
        QTest::newRow("web link first") << "http" << false;
    }
    void dragEnter()
    {
        QFETCH(QString, kind);
        QFETCH(bool, accepted);
        QMimeData data;
        if (kind == "items")
            data.setData(QELView::ItemMimeType, QELView::encodeItemPaths({"V/a"}));
        else if (kind == "file")
            data.setUrls({QUrl::fromLocalFile("/tmp/x"), QUrl("http://example.org/")});
        else if (kind == "http")
            data.setUrls({QUrl("http://example.org/"), QUrl::fromLocalFile("/tmp/x")});
        else
            data.setText("file:///tmp/x");
        QDragEnterEvent e(QPoint(1, 1), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                          Qt::NoModifier);
        // Starting from the opposite state shows that dragEnter sets the result both ways rather
        // than leaving it alone.
        e.setAccepted(!accepted);
        QELView::dragEnter(&e);
        QCOMPARE(e.isAccepted(), accepted);
    }

    void dragImage_data()
    {
        QTest::addColumn<bool>("multiple");
        QTest::newRow("one") << false;
        QTest::newRow("several") << true;
    }
    // One item gets the single-file image and several the several-files one, each 24 by 24 with
    // its hot spot at (4, 0); both images are converted to one format so only pixels are compared.
    void dragImage()
    {
        QFETCH(bool, multiple);
        QObject source;
        QDrag drag(&source);
        QELView::setDragAndDropCursor(&drag, multiple);
        QCOMPARE(drag.pixmap().size(), QSize(24, 24));
        QCOMPARE(drag.hotSpot(), QPoint(4, 0));
        const QPixmap expected(multiple ? ":/res/files_24.png" : ":/res/file_24.png");
        QCOMPARE(drag.pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 expected.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
};

QTEST_MAIN(TestQELView)
#include "tst_qelview.moc"
