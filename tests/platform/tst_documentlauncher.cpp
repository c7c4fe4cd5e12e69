// Opening documents in other programs: the desktop entry reader, the
// splitting of an Exec line, and what is started (through a recording
// runner: no program is started by these tests).

#include <QtTest>

#include "platform/documentlauncher.h"
#include "support/testsupport.h"

namespace
{
// One call the launcher made through the runner, kept in call order: the program, its arguments
// and whether the launcher asked to wait for it to end.
struct Started {
    QString program;
    QStringList arguments;
    bool wait = false;
};
} // namespace

class TestDocumentLauncher : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function, so the recorder installed by record() is not left in place
    // for the next one.
    void cleanup() { DocumentLauncher::setRunner(nullptr); }

    void execArguments_data();
    void execArguments();
    void desktopEntryExec_data();
    void desktopEntryExec();
    void openDefault_data();
    void openDefault();
    void openWith();
    void isProgram();

private:
    // Records each start; xdg-mime answers 'defaultApp' for the types in
    // 'known' (every type when it holds "*"); 'status' for the other programs.
    void record(const QStringList &known, const QByteArray &defaultApp, int status = 0,
                int queryStatus = 0)
    {
        m_started.clear();
        // The lambda copies its settings by value. m_started is reached through the captured this.
        // For xdg-mime the third argument is the type being asked about, as in "query default
        // text/plain". A non-zero queryStatus is returned before any output is written, which
        // stands for a query tool that could not run.
        DocumentLauncher::setRunner([=](const QString &program, const QStringList &arguments,
                                        bool wait, QByteArray *output) {
            m_started.append({program, arguments, wait});
            if (program == QLatin1String("xdg-mime")) {
                if (queryStatus != 0)
                    return queryStatus;
                // value(2) gives an empty string when there are fewer arguments, so such a call
                // only matches when known holds "*".
                if (output && (known.contains("*") || known.contains(arguments.value(2))))
                    *output = defaultApp;
                return 0;
            }
            return status;
        });
    }
    // Keeps the recorded order, so first() is the earliest start of that program.
    QList<Started> starts(const QString &program) const
    {
        QList<Started> out;
        for (const Started &s : m_started)
            if (s.program == program)
                out << s;
        return out;
    }

    QList<Started> m_started;
};

// A path with every character a shell would act on, and a leading "-" in a
// name.
static const QString kAwkward = QStringLiteral("/tmp/-dir/a b 'c' \"d\" $(e) `f` \\g (h).txt");

void TestDocumentLauncher::execArguments_data()
{
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QStringList>("expected");
    // Every row opens kAwkward. The expected list is the program followed by its arguments, with
    // the path always as one whole argument.
    const QString p = kAwkward;
    QTest::newRow("file code alone") << "gedit %U" << QStringList{"gedit", p};
    QTest::newRow("no field code: path appended")
        << "vlc --started" << QStringList{"vlc", "--started", p};
    QTest::newRow("quoted program with blanks")
        << "\"/opt/My App/bin/app\" --new %f" << QStringList{"/opt/My App/bin/app", "--new", p};
    QTest::newRow("code inside an argument")
        << "app --file=%f" << QStringList{"app", "--file=" + p};
    QTest::newRow("other codes dropped") << "app %i %c %k %F" << QStringList{"app", p};
    QTest::newRow("percent escape") << "app 100%% %f" << QStringList{"app", "100%", p};
    QTest::newRow("escaped quote in quotes")
        << "app \"a\\\"b\\$c\" %f" << QStringList{"app", "a\"b$c", p};
    // An empty expected list means the Exec line is refused: an unbalanced quote, a program that
    // would come from the document, codes only, or nothing at all.
    QTest::newRow("unbalanced quote") << "app \"open %f" << QStringList{};
    QTest::newRow("program from the document") << "%f --x" << QStringList{};
    QTest::newRow("only codes") << "%i %c" << QStringList{};
    QTest::newRow("empty") << "" << QStringList{};
}

void TestDocumentLauncher::execArguments()
{
    QFETCH(QString, exec);
    QFETCH(QStringList, expected);
    QCOMPARE(DocumentLauncher::execArguments(exec, kAwkward), expected);
}

void TestDocumentLauncher::desktopEntryExec_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QString>("exec");
    QTest::newRow("main group only")
        << QByteArray("# c\n[Desktop Action New]\nExec=other\n[Desktop Entry]\nType=Application\n"
                      "Exec=edit %F\n[Desktop Action Two]\nExec=two\n")
        << "edit %F";
    // File-level escapes are undone before Exec splitting: the entry text a\sb \\"x\\" comes back
    // as a b \"x\". The quoting left over is for execArguments to handle.
    QTest::newRow("string escapes")
        << QByteArray("[Desktop Entry]\nExec=a\\sb \\\\\"x\\\\\"\n") << "a b \\\"x\\\"";
    QTest::newRow("a link, not an application")
        << QByteArray("[Desktop Entry]\nType=Link\nExec=edit\n") << QString();
    QTest::newRow("hidden") << QByteArray("[Desktop Entry]\nHidden=true\nExec=edit\n") << QString();
    QTest::newRow("no Exec") << QByteArray("[Desktop Entry]\nName=x\n") << QString();
    // The length 4 keeps the embedded NUL byte, so the data is not cut short.
    QTest::newRow("not an entry") << QByteArray("\x00\xff=[", 4) << QString();
}

void TestDocumentLauncher::desktopEntryExec()
{
    QFETCH(QByteArray, entry);
    QFETCH(QString, exec);
    QCOMPARE(DocumentLauncher::desktopEntryExec(entry), exec);
}

void TestDocumentLauncher::openDefault_data()
{
    QTest::addColumn<QStringList>("known");
    QTest::addColumn<int>("queryStatus");
    QTest::addColumn<int>("openStatus");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("opened");
    QTest::newRow("own type known")
        << QStringList{"text/plain"} << 0 << 0 << int(DocumentLauncher::Opened) << true;
    // Only the parent type is known, yet the first query is still for text/plain. So the launcher
    // asks again with the parent type after the first answer is empty.
    QTest::newRow("a parent type known") << QStringList{"application/octet-stream"} << 0 << 0
                                         << int(DocumentLauncher::Opened) << true;
    QTest::newRow("nothing known")
        << QStringList{} << 0 << 0 << int(DocumentLauncher::NoApplication) << false;
    // A query status of -1 means the query tool could not be run, and opening is still tried. An
    // open status of -1 gives Failed, although the xdg-open start was still recorded.
    QTest::newRow("no query tool")
        << QStringList{} << -1 << 0 << int(DocumentLauncher::Opened) << true;
    QTest::newRow("opener missing")
        << QStringList{"*"} << 0 << -1 << int(DocumentLauncher::Failed) << true;
}

void TestDocumentLauncher::openDefault()
{
    QFETCH(QStringList, known);
    QFETCH(int, queryStatus);
    QFETCH(int, openStatus);
    QFETCH(int, result);
    QFETCH(bool, opened);
    TestSupport::TempDir dir;
    // The leading "-n" and the shell characters check that the path reaches xdg-open as one
    // untouched argument.
    const QString file = dir.path() + "/-n a \"b\" $(c).txt";
    QVERIFY(TestSupport::makeFile(file, "plain text\n"));
    record(known, "org.example.Editor.desktop\n", openStatus, queryStatus);

    QCOMPARE(int(DocumentLauncher::openDefault(file)), result);
    const QList<Started> queries = starts("xdg-mime");
    QVERIFY(!queries.isEmpty());
    QCOMPARE(queries.first().arguments, QStringList({"query", "default", "text/plain"}));
    // The query is waited for because its output is read. The opener is not waited for (see
    // below).
    QVERIFY(queries.first().wait);
    const QList<Started> opens = starts("xdg-open");
    QCOMPARE(opens.size(), opened ? 1 : 0);
    if (opened) {
        // The path whole, as one argument; not waited for.
        QCOMPARE(opens.first().arguments, QStringList{file});
        QVERIFY(!opens.first().wait);
    }
}

void TestDocumentLauncher::openWith()
{
    TestSupport::TempDir dir;
    const QString doc = dir.path() + "/my doc $x.txt";
    QVERIFY(TestSupport::makeFile(doc, "x"));
    const QString entry = dir.path() + "/editor.desktop";
    QVERIFY(TestSupport::makeFile(
        entry, "[Desktop Entry]\nType=Application\nExec=\"/opt/Ed itor/ed\" --open=%f -x\n"));
    const QString tool = dir.path() + "/tool";
    QVERIFY(TestSupport::makeFile(tool, "#!/bin/sh\n"));
    QFile(tool).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString plain = dir.path() + "/plain";
    QVERIFY(TestSupport::makeFile(plain, "data"));
    record({}, {});

    // Of the four calls only the first two start anything, so m_started ends with two entries.
    // Because the Exec line has a field code, the path replaces %f inside --open= and is not also
    // appended. A plain file or a missing entry starts nothing.
    QVERIFY(DocumentLauncher::openWith(doc, entry));
    QVERIFY(DocumentLauncher::openWith(doc, tool));
    QVERIFY(!DocumentLauncher::openWith(doc, plain));
    QVERIFY(!DocumentLauncher::openWith(doc, dir.path() + "/missing.desktop"));
    QCOMPARE(m_started.size(), 2);
    QCOMPARE(m_started.at(0).program, QString("/opt/Ed itor/ed"));
    QCOMPARE(m_started.at(0).arguments, QStringList({"--open=" + doc, "-x"}));
    QCOMPARE(m_started.at(1).program, tool);
    QCOMPARE(m_started.at(1).arguments, QStringList{doc});
}

void TestDocumentLauncher::isProgram()
{
    TestSupport::TempDir dir;
    const QString entry = dir.path() + "/x.desktop";
    const QString tool = dir.path() + "/tool";
    const QString text = dir.path() + "/notes.txt";
    QVERIFY(TestSupport::makeFile(entry, "[Desktop Entry]\nExec=x\n"));
    QVERIFY(TestSupport::makeFile(tool, "#!/bin/sh\n"));
    QVERIFY(TestSupport::makeFile(text, "hello"));
    // The tool is executable without being writable. The entry has no Type line and still counts
    // as a program because it has an Exec key. The text file and the folder do not count.
    QFile(tool).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    QVERIFY(DocumentLauncher::isProgram(entry));
    QVERIFY(DocumentLauncher::isProgram(tool));
    QVERIFY(!DocumentLauncher::isProgram(text));
    QVERIFY(!DocumentLauncher::isProgram(dir.path()));
}

// Uses QCoreApplication, since these tests build no widgets.
QTEST_GUILESS_MAIN(TestDocumentLauncher)
#include "tst_documentlauncher.moc"
