/*
 * Tests the logger's level filter, the exact layout of each line, level name conversions, the
 * platform summary, whole lines under many threads, and logging to a file. Capture installs a
 * console sink for as long as it lives and gathers every emitted line, and most tests check what
 * it gathered. init resets the threshold to Info before each test, so a level set by one test does
 * not carry into the next. fileLogging starts this same binary again as a child process, because
 * file logging cannot be switched off once it is on.
 */
#include <QtTest>

#include <QMutex>
#include <QProcess>
#include <QRegularExpression>

#include <sys/stat.h>
#include <thread>
#include <vector>

#include "core/qellogger.h"
#include "support/testsupport.h"

using namespace TestSupport;

namespace {

// Environment variable names. When the first is set, fileLogging runs as the child; the second
// picks what the child does: "fail" or a label that it writes into its lines.
const char *const kChildFile = "VANTREL_LOG_CHILD_FILE";
const char *const kChildRun = "VANTREL_LOG_CHILD_RUN";

const QString kLinePattern = QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d{3} [TDIWEF] \\S+ \\d+ ");

// Collects the console copy of every emitted line while it lives.
class Capture
{
public:
    Capture()
    {
        // The lambda captures this, so a Capture must outlive any logging that happens while its
        // sink is installed.
        QELLogger::setConsoleSink([this](const QByteArray &line) { m_lines.append(line); });
    }
    // Removes the sink so that later lines never reach a destroyed Capture.
    ~Capture() { QELLogger::setConsoleSink(nullptr); }
    const QList<QByteArray> &lines() const { return m_lines; }

private:
    QList<QByteArray> m_lines; // appended under the logger's own lock
};

} // namespace

class TestQELLogger : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void levels_data();
    void levels();
    void exactFormat();
    void statementText_data();
    void statementText();
    void levelNames_data();
    void levelNames();
    void platformInfo();
    void threadsNeverInterleave();
    void fileLogging();
};

void TestQELLogger::init()
{
    // QtTest calls init before every test function, so each test starts at the Info threshold.
    QELLogger::setLogLevel(QELLogger::Info);
}

// Letters run T D I W E F in level order, and a line is written only when its level is not below
// the threshold. For example, "error at fatal" gives no line because Error comes before Fatal.
void TestQELLogger::levels_data()
{
    QTest::addColumn<int>("threshold");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("letter"); // empty: nothing written
    QTest::newRow("debug at info") << int(QELLogger::Info) << int(QELLogger::Debug) << "";
    QTest::newRow("info at info") << int(QELLogger::Info) << int(QELLogger::Info) << "I";
    QTest::newRow("warning at info") << int(QELLogger::Info) << int(QELLogger::Warning) << "W";
    QTest::newRow("fatal at info") << int(QELLogger::Info) << int(QELLogger::Fatal) << "F";
    QTest::newRow("trace at debug") << int(QELLogger::Debug) << int(QELLogger::Trace) << "";
    QTest::newRow("debug at debug") << int(QELLogger::Debug) << int(QELLogger::Debug) << "D";
    QTest::newRow("trace at trace") << int(QELLogger::Trace) << int(QELLogger::Trace) << "T";
    QTest::newRow("error at fatal") << int(QELLogger::Fatal) << int(QELLogger::Error) << "";
}

void TestQELLogger::levels()
{
    QFETCH(int, threshold);
    QFETCH(int, level);
    QFETCH(QString, letter);
    QELLogger::setLogLevel(QELLogger::LogLevel(threshold));
    Capture capture;
    QELLogger::write(QELLogger::LogLevel(level), __FILE__, __LINE__, Q_FUNC_INFO) << "hello";
    if (letter.isEmpty()) {
        QVERIFY(capture.lines().isEmpty());
    } else {
        QCOMPARE(capture.lines().size(), 1);
        // After splitting at spaces, field 0 is the time and field 1 is the level letter.
        QCOMPARE(capture.lines().first().split(' ').value(1), letter.toLatin1());
    }
}

void TestQELLogger::exactFormat()
{
    Capture capture;
    // Only the base name of the path is kept, so "shared/qelvault.cpp" shows as "qelvault.cpp",
    // and the streamed "x" is followed by a trailing space.
    QELLogger::write(QELLogger::Error, "shared/qelvault.cpp", 427, "QELVault::load()") << "x";
    // The overload that takes a finished QString writes it literally: "%1" is not substituted and
    // no trailing space is added.
    QELLogger::write(QELLogger::Warning, "noslash.cpp", 1, "f", QStringLiteral("100%1 %2"));
    // A null file name leaves an empty field, which gives two spaces between "W" and "2".
    QELLogger::write(QELLogger::Warning, nullptr, 2, "f", QStringLiteral("t"));
    // A statement that streams nothing writes no line, so only three lines are expected.
    QELLOG(Warning); // nothing streamed: no line
    QCOMPARE(capture.lines().size(), 3);
    const QRegularExpression first(
        QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d{3} E qelvault\\.cpp 427 x $"));
    QVERIFY2(first.match(QString::fromLatin1(capture.lines().at(0))).hasMatch(),
             capture.lines().at(0).constData());
    QVERIFY(capture.lines().at(1).endsWith(" W noslash.cpp 1 100%1 %2"));
    QVERIFY(capture.lines().at(2).endsWith(" W  2 t"));
}

void TestQELLogger::statementText_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("text");
    // Each streamed item is followed by one space. QString values are quoted. Characters outside
    // Latin-1 become '?', while é stays as its single Latin-1 byte.
    QTest::newRow("words and a number")
        << 0 << QByteArray("could not read index file. crypto read returned 4 ");
    QTest::newRow("strings are quoted") << 1 << QByteArray("name \"a b.txt\" ");
    QTest::newRow("outside Latin-1 becomes ?") << 2 << QByteArray("\"caf\xe9 ?\" ");
}

void TestQELLogger::statementText()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, text);
    Capture capture;
    switch (kind) {
    case 0:
        QELLOG(Info) << "could not read index file. crypto read returned" << 4;
        break;
    case 1:
        QELLOG(Info) << "name" << QStringLiteral("a b.txt");
        break;
    default:
        QELLOG(Info) << QString::fromUtf8("caf\xc3\xa9 \xd0\x96");
        break;
    }
    QCOMPARE(capture.lines().size(), 1);
    const QByteArray line = capture.lines().first();
    // QELLOG records the line of its own call site, which differs for each case, so the number is
    // read back from field 3 of the line and then checked together with the base name and the
    // text.
    QVERIFY2(line.endsWith(" tst_qellogger.cpp " + QByteArray::number(line.split(' ').value(3).toInt())
                           + ' ' + text),
             line.constData());
}

void TestQELLogger::levelNames_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("level");
    // levelFromString trims the text and ignores letter case. Empty and unknown names both give 1,
    // which is Debug in the T D I W E F order.
    QTest::newRow("padded capitals") << " WARNING " << 3;
    QTest::newRow("trace") << "trace" << 0;
    QTest::newRow("info") << "Info" << 2;
    QTest::newRow("fatal") << "fatal" << 5;
    QTest::newRow("empty") << "" << 1;
    QTest::newRow("unknown") << "verbose" << 1;
}

void TestQELLogger::levelNames()
{
    QFETCH(QString, text);
    QFETCH(int, level);
    QCOMPARE(int(QELLogger::levelFromString(text)), level);
    const auto l = QELLogger::LogLevel(level);
    // The name levelToString gives for a level must parse back to that same level.
    QCOMPARE(QELLogger::levelFromString(QELLogger::levelToString(l)), l);
    QCOMPARE(QELLogger::levelToChar(l), "TDIWEF"[level]);
    // 6 is past Fatal: levelToChar gives '\0' and levelToString an empty string.
    QCOMPARE(QELLogger::levelToChar(QELLogger::LogLevel(6)), '\0');
    QVERIFY(QELLogger::levelToString(QELLogger::LogLevel(6)).isEmpty());
}

void TestQELLogger::platformInfo()
{
    Capture capture;
    // Six Info lines come from qellogger.cpp. The first names the system, and the later ones quote
    // the application name and the document location.
    QELLogger::LogPlatformInfo();
    QCOMPARE(capture.lines().size(), 6);
    QVERIFY(capture.lines().at(0).contains(" I qellogger.cpp "));
    QVERIFY(capture.lines().at(0).contains(" Linux "));
    QVERIFY(capture.lines().at(1).contains("Application name: \""));
    QVERIFY(capture.lines().at(5).contains("Document location: \""));
}

void TestQELLogger::threadsNeverInterleave()
{
    // 8 threads times 2000 lines makes 16000 lines in all.
    const int threads = 8;
    const int perThread = 2000;
    Capture capture;
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([t] {
            for (int i = 0; i < perThread; ++i)
                QELLOG(Info) << "thread" << t << "line" << i << "end";
        });
    for (auto &th : pool)
        th.join();

    QCOMPARE(capture.lines().size(), threads * perThread);
    const QRegularExpression re(kLinePattern + QStringLiteral("thread (\\d) line (\\d+) end $"));
    // next[t] holds the index of the line thread t should log next. Lines from different threads
    // may alternate, but each line must match the whole pattern, so no line is ever mixed into
    // another.
    QVector<int> next(threads, 0);
    for (const QByteArray &line : capture.lines()) {
        const auto m = re.match(QString::fromLatin1(line));
        QVERIFY2(m.hasMatch(), line.constData());
        const int t = m.captured(1).toInt();
        // Each thread's lines come out whole and in its own order.
        QCOMPARE(m.captured(2).toInt(), next[t]++);
    }
}

// File logging cannot be switched off once on, so each run happens in a child
// process: this same test, started again with the file name in the environment.
void TestQELLogger::fileLogging()
{
    // Only the child process has the file name set, so this branch runs only there.
    const QByteArray childFile = qgetenv(kChildFile);
    if (!childFile.isEmpty()) {
        const QString run = QString::fromLocal8Bit(qgetenv(kChildRun));
        // setEnabled with no file name set leaves file logging off.
        QELLogger::setEnabled(); // no name yet: nothing happens
        QVERIFY(!QELLogger::isEnabled());
        QELLogger::setFileName(QString::fromLocal8Bit(childFile));
        QELLogger::setEnabled();
        // In the "fail" run the file cannot be opened, so logging must stay off while lines still
        // reach the console. The parent looks for the report on standard error.
        if (run == QLatin1String("fail")) {
            QVERIFY(!QELLogger::isEnabled());
            QELLOG(Error) << "still on the console";
            return;
        }
        QVERIFY(QELLogger::isEnabled());
        // The threshold is lowered so that the Debug "begins" line is written, which makes 1 + 4 ×
        // 500 = 2001 lines per run.
        QELLogger::setLogLevel(QELLogger::Debug);
        QELLOG(Debug) << "run" << run << "begins";
        std::vector<std::thread> pool;
        for (int t = 0; t < 4; ++t)
            pool.emplace_back([t, run] {
                for (int i = 0; i < 500; ++i)
                    QELLOG(Info) << "run" << run << "thread" << t << "line" << i;
            });
        for (auto &th : pool)
            th.join();
        // The child exits with status 0 only if all of its checks passed, and the parent compares
        // against that status.
        return;
    }

    TempDir tmp;
    const QString log = tmp.file(QStringLiteral("Vantrel.log"));
    QVERIFY(!QFile::exists(log));
    // Runs this binary's fileLogging test alone with the two variables set. It returns -1 if the
    // child times out after 60 s or ends abnormally, and otherwise the exit code. When err is
    // given, the child's standard error is stored there.
    auto runChild = [&](const QString &file, const QString &run, QByteArray *err) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kChildFile), file);
        env.insert(QString::fromLatin1(kChildRun), run);
        p.setProcessEnvironment(env);
        p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("fileLogging")});
        if (!p.waitForFinished(60000))
            return -1;
        if (err)
            *err = p.readAllStandardError();
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    };

    QCOMPARE(runChild(log, QStringLiteral("1"), nullptr), 0);
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(log).constData(), &st), 0);
    // The 0777 mask drops the file type bits from st_mode, leaving only the permission bits.
    QCOMPARE(int(st.st_mode & 0777), 0600); // owner-only: it holds paths and settings
    // A log file that an earlier version left readable by others is made
    // owner-only when it is opened again.
    QCOMPARE(::chmod(QFile::encodeName(log).constData(), 0644), 0);
    QCOMPARE(runChild(log, QStringLiteral("2"), nullptr), 0);
    QCOMPARE(::stat(QFile::encodeName(log).constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 0777), 0600);

    // The second run appended: both runs' lines are there, every line whole.
    const QList<QByteArray> lines = readAll(log).split('\n');
    // 2 runs × 2001 lines, plus the empty piece after the final newline, gives 4003 pieces.
    QCOMPARE(lines.size(), 2 * (1 + 4 * 500) + 1);
    QVERIFY(lines.last().isEmpty());
    QVERIFY(lines.first().contains(" D tst_qellogger.cpp "));
    QVERIFY(lines.first().endsWith("run \"1\" begins "));
    // Index 2001 is the first line of run 2, which shows that the file was appended to and not
    // replaced.
    QVERIFY(lines.at(1 + 4 * 500).endsWith("run \"2\" begins "));
    const QRegularExpression re(
        kLinePattern + QStringLiteral("run \"[12]\" (begins|thread [0-3] line \\d+) $"));
    for (int i = 0; i + 1 < lines.size(); ++i)
        QVERIFY2(re.match(QString::fromLatin1(lines.at(i))).hasMatch(), lines.at(i).constData());

    // A file that cannot be opened is reported and file logging stays off.
    QByteArray err;
    // The folder "missing" does not exist, so the file cannot be created.
    const QString bad = tmp.file(QStringLiteral("missing/Vantrel.log"));
    QCOMPARE(runChild(bad, QStringLiteral("fail"), &err), 0);
    QVERIFY2(err.contains("log file"), err.constData());
    QVERIFY(!QFile::exists(bad));

    // Nor is a link that stands in the log file's place written through.
    const QString target = tmp.file(QStringLiteral("elsewhere.txt"));
    QVERIFY(makeFile(target, "untouched"));
    const QString link = tmp.file(QStringLiteral("link.log"));
    // A symbolic link takes the log file's place. The child expects logging to stay off, and the
    // target must keep its contents.
    QVERIFY(QFile::link(target, link));
    QCOMPARE(runChild(link, QStringLiteral("fail"), &err), 0);
    QCOMPARE(readAll(target), QByteArray("untouched"));
}

QTEST_GUILESS_MAIN(TestQELLogger)
#include "tst_qellogger.moc"
