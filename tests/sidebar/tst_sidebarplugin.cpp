// The sidebar plug-in in a headless host: the host registers stand-in sidebar
// classes with the plug-in's dispatch model, enters the plug-in as a file
// manager would and draws cells.
#include "markerimagecache.h"
#include "plistreader.h"
#include "qelfinderplugin.h"
#include "sidebarexports.h"
#include "sidebarhost.h"
#include "sidebarselectors.h"
#include "srobject.h"
#include "srruntime.h"
#include "vqzcscolorfulsidebar.h"
#include "vqzcscontroller.h"

#include "platform/sidebarloader.h"
#include "support/testsupport.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QRectF>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <memory>

namespace
{

// A square filled with one colour. The optional "name" text tag lets tests tell which image
// reached a cell, through image.text("name").
QImage solid(QColor c, int size = 32, const QString &name = QString())
{
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(c);
    if (!name.isEmpty())
        img.setText(QStringLiteral("name"), name);
    return img;
}

// A solid square encoded as PNG bytes, used for marker files and icon pictures; 64 pixels unless
// said otherwise.
QByteArray png(QColor c, int size = 64)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    solid(c, size).save(&buffer, "PNG");
    return bytes;
}

// The icon provider given to the host. It gives a "workspace" image only for paths that exist, no
// image for names starting with "missing", and otherwise a cyan 16-pixel image tagged with the
// name asked for.
class FakeIcons : public SidebarIconProvider
{
public:
    QImage workspaceIcon(const QString &path) const override
    {
        return QFileInfo::exists(path) ? solid(Qt::gray, 32, QStringLiteral("workspace"))
                                       : QImage();
    }
    QImage namedImage(const QString &name) const override
    {
        // iconMapping relies on this: the key missing-name gets no image, while
        // NSMediaBrowserMediaTypeAudio gets a cyan one.
        return name.startsWith(QLatin1String("missing")) ? QImage() : solid(Qt::cyan, 16, name);
    }
    QImage computerImage() const override
    {
        return solid(Qt::black, 32, QStringLiteral("computer"));
    }
};

// A sidebar cell as the host shows it; records what the plug-in does to it.
struct Cell {
    // object is the host's cell and imageCell the child cell the plug-in gives images to. Both
    // hold a raw pointer to this Cell in their "host" ivar, so the Cell must outlive any message
    // sent to them.
    std::unique_ptr<SRObject> object;
    std::unique_ptr<SRObject> imageCell;
    QImage image;  // what the image cell was given last
    int draws = 0; // how often the host's own drawing ran
};

} // namespace

class TestSidebarPlugin : public QObject
{
    Q_OBJECT

private:
    // One temporary folder for the whole class, holding drives, bundle and pictures. Files left by
    // one test stay there for the next.
    QTemporaryDir m_dir;
    QStringList m_log;
    // Nodes keyed by the reference string a cell keeps in its noderef ivar. FINode's
    // nodeFromNodeRef: looks them up here.
    QHash<QString, SRObject *> m_nodesByRef;
    // Owns the objects newObject makes. Nodes are reached only through raw pointers, so they must
    // live as long as the test object.
    std::vector<std::unique_ptr<SRObject>> m_objects;
    // How often the host's own Initialize class method ran.
    int m_initializeRuns = 0;

    // The mount base given to the host. Drives are folders below it.
    QString base() const { return m_dir.filePath(QStringLiteral("drives")); }

    // The host's classes. Which ones exist is the test's choice.
    void makeHost(const QStringList &classes)
    {
        SRRuntime &rt = SRRuntime::instance();
        // Clears the runtime, the controller's host state, the marker image cache and this test's
        // records, so each test starts with no classes and no hooks.
        rt.reset();
        VQZCSController::resetForHost();
        MarkerImageCache::instance().clear();
        m_log.clear();
        m_nodesByRef.clear();
        m_initializeRuns = 0;

        // NSCell and NSTextFieldCell always exist; the listed classes are added under them or at
        // the root.
        SRClass *cellBase = rt.registerClass(QStringLiteral("NSCell"));
        SRClass *textCell = rt.registerClass(QStringLiteral("NSTextFieldCell"), cellBase);
        // Initialize on the base class is inherited by every cell class. deferredLoadHooksOnce
        // counts it to see that the host's own method still runs.
        cellBase->addClassMethod(SidebarSelectors::Initialize,
                                 [this](const SRReceiver &, const QVariantList &) {
                                     ++m_initializeRuns;
                                     return QVariant();
                                 });
        // The host's drawing: counts itself on the cell.
        cellBase->addInstanceMethod(SidebarSelectors::Draw, [](const SRReceiver &self,
                                                               const QVariantList &) {
            // The Cell pointer that newCell stored in the cell's "host" ivar.
            auto *cell =
                reinterpret_cast<Cell *>(self.object->ivar(QStringLiteral("host")).value<void *>());
            ++cell->draws;
            return QVariant();
        });
        for (const QString &name : classes) {
            // Cell classes get nodeForItem:, which returns the cell's noderef ivar and starts the
            // node route.
            if (name == QLatin1String("TSidebarItemCell") ||
                name == QLatin1String("FI_TSidebarItemCell")) {
                SRClass *c = rt.registerClass(name, textCell);
                c->addClassMethod(QStringLiteral("nodeForItem:"), [](const SRReceiver &,
                                                                     const QVariantList &args) {
                    return srObject(args.value(0))->ivar(QStringLiteral("noderef"));
                });
            } else if (name == QLatin1String("FINode")) {
                // FINode turns a reference string into a node through m_nodesByRef. An unknown
                // reference gives a null pointer.
                rt.registerClass(name)->addClassMethod(
                    QStringLiteral("nodeFromNodeRef:"),
                    [this](const SRReceiver &, const QVariantList &args) {
                        return QVariant::fromValue(m_nodesByRef.value(args.value(0).toString()));
                    });
            } else {
                // Any other name becomes a class whose SidebarIcon returns its ownIcon ivar, the
                // host's own answer.
                rt.registerClass(name)->addInstanceMethod(
                    SidebarSelectors::SidebarIcon,
                    [](const SRReceiver &self, const QVariantList &) {
                        return self.object->ivar(QStringLiteral("ownIcon"));
                    });
            }
        }
        // Host settings come last, after the classes exist. The version is the lowest the host
        // accepts, and loadCases sets its own afterwards.
        SidebarHost &host = SidebarHost::instance();
        host.setLogSink([this](const QString &line) { m_log << line; });
        host.setMountBase(base());
        host.setBundlePath(m_dir.filePath(QStringLiteral("bundle")));
        host.setIconProvider(std::make_unique<FakeIcons>());
        host.setToolkitVersion(SidebarHost::MinimumToolkitVersion);
    }

    // Ownership goes to m_objects. The class must already be registered by makeHost for classNamed
    // to find it.
    SRObject *newObject(const QString &cls)
    {
        m_objects.push_back(std::make_unique<SRObject>(SRRuntime::instance().classNamed(cls)));
        return m_objects.back().get();
    }

    // Builds a cell of the given class plus an NSImageCell. Both are linked to the Cell through
    // "host", and the cell to its image cell through "_imageCell". setImage: finds the Cell from
    // the image cell's ivar at call time rather than capturing it, so each cell's images reach its
    // own record.
    std::unique_ptr<Cell> newCell(const QString &cls)
    {
        auto cell = std::make_unique<Cell>();
        cell->object = std::make_unique<SRObject>(SRRuntime::instance().classNamed(cls));
        SRClass *imageCellClass =
            SRRuntime::instance().registerClass(QStringLiteral("NSImageCell"));
        cell->imageCell = std::make_unique<SRObject>(imageCellClass);
        // Still valid after the unique_ptr is returned, because moving the pointer does not move
        // the Cell.
        Cell *raw = cell.get();
        imageCellClass->addInstanceMethod(
            QStringLiteral("setImage:"), [](const SRReceiver &self, const QVariantList &args) {
                auto *c = reinterpret_cast<Cell *>(
                    self.object->ivar(QStringLiteral("host")).value<void *>());
                c->image = args.value(0).value<QImage>();
                return QVariant();
            });
        cell->imageCell->setIvar(QStringLiteral("host"), QVariant::fromValue<void *>(raw));
        cell->object->setIvar(QStringLiteral("host"), QVariant::fromValue<void *>(raw));
        cell->object->setIvar(QStringLiteral("_imageCell"),
                              QVariant::fromValue(cell->imageCell.get()));
        return cell;
    }

    // Gives the cell a node whose preview URL is the path.
    void attachNode(Cell *cell, const QString &path)
    {
        SRObject *node = newObject(QStringLiteral("FINode"));
        // previewItemURL returns the node's url ivar, so the node route ends at the given path.
        SRRuntime::instance()
            .classNamed(QStringLiteral("FINode"))
            ->addInstanceMethod(QStringLiteral("previewItemURL"),
                                [](const SRReceiver &self, const QVariantList &) {
                                    return self.object->ivar(QStringLiteral("url"));
                                });
        node->setIvar(QStringLiteral("url"), QUrl::fromLocalFile(path));
        // References count up, e.g. the first node gets "1" and the second "2". makeHost clears
        // the map, so counting restarts for each host.
        const QString ref = QString::number(m_nodesByRef.size() + 1);
        m_nodesByRef.insert(ref, node);
        cell->object->setIvar(QStringLiteral("noderef"), ref);
    }

    // Sends Draw with a 100 by 20 frame and a null view argument. For a hooked cell class the
    // tests expect the host's drawing to run once per call.
    void draw(Cell *cell)
    {
        cell->object->send(SidebarSelectors::Draw,
                           {QRectF(0, 0, 100, 20), QVariant::fromValue<SRObject *>(nullptr)});
    }

    // Creates a folder under the base and writes marker as its ._qel_vault file unless marker is
    // null. QByteArray() is null and writes nothing, while an empty non-null array still writes an
    // empty file.
    QString makeDrive(const QString &name, const QByteArray &marker)
    {
        const QString path = QDir(base()).filePath(name);
        QDir().mkpath(path);
        if (!marker.isNull())
            TestSupport::makeFile(QDir(path).filePath(QStringLiteral("._qel_vault")), marker);
        return path;
    }

    // Writes icons.plist under the bundle path set in makeHost, wrapping body in a dict whose keys
    // are pictures and whose arrays are targets. The controller reads this file when it loads its
    // mapping.
    void writeIconList(const QByteArray &body)
    {
        const QString dir = m_dir.filePath(QStringLiteral("bundle/Contents/Resources"));
        QDir().mkpath(dir);
        TestSupport::makeFile(dir + QStringLiteral("/icons.plist"),
                              "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>" + body +
                                  "</dict></plist>");
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    // Waits for background marker reads, so none runs on into the next test's reset cache or
    // files.
    void cleanup() { MarkerImageCache::instance().waitForReads(); }

    void exchangeInstanceMethods()
    {
        SRRuntime &rt = SRRuntime::instance();
        // The swizzle helpers are checked on a bare class tree. my_speak sends my_speak, which
        // after the exchange names the original speak, so the hook runs once and then the
        // original.
        rt.reset();
        SRClass *parent = rt.registerClass(QStringLiteral("Parent"));
        SRClass *child = rt.registerClass(QStringLiteral("Child"), parent);
        SRClass *sibling = rt.registerClass(QStringLiteral("Sibling"), parent);
        auto answer = [](const QString &s) {
            return [s](const SRReceiver &, const QVariantList &) { return QVariant(s); };
        };
        parent->addInstanceMethod(QStringLiteral("speak"), answer(QStringLiteral("parent")));
        // Added on the root so every class can find it. After the exchange it must not appear as
        // parent's own method.
        rt.root()->addInstanceMethod(
            QStringLiteral("my_speak"), [](const SRReceiver &self, const QVariantList &) {
                return QVariant(QStringLiteral("hooked+") +
                                self.object->send(QStringLiteral("my_speak")).toString());
            });
        SRObject c(child), s(sibling), p(parent);

        // c's speak runs the hook, whose inner send reaches the inherited method, giving
        // "hooked+parent".
        VQZCSfSwizzleInstanceMethod(child, "speak", "my_speak");
        QCOMPARE(c.send(QStringLiteral("speak")).toString(), QStringLiteral("hooked+parent"));
        // The inherited method was copied into the class: the others keep theirs.
        QCOMPARE(p.send(QStringLiteral("speak")).toString(), QStringLiteral("parent"));
        QCOMPARE(s.send(QStringLiteral("speak")).toString(), QStringLiteral("parent"));
        QVERIFY(child->ownInstanceMethod(QStringLiteral("speak")));
        QVERIFY(!parent->ownInstanceMethod(QStringLiteral("my_speak")));

        // Missing class or method: nothing changes.
        VQZCSfSwizzleInstanceMethod(nullptr, "speak", "my_speak");
        VQZCSfSwizzleInstanceMethod(sibling, "speak", "absent");
        VQZCSfSwizzleInstanceMethod(sibling, "absent", "my_speak");
        QCOMPARE(s.send(QStringLiteral("speak")).toString(), QStringLiteral("parent"));
        QVERIFY(!sibling->ownInstanceMethod(QStringLiteral("speak")));

        // Class methods, through the class of that name.
        parent->addClassMethod(QStringLiteral("make"), answer(QStringLiteral("made")));
        rt.root()->addClassMethod(
            QStringLiteral("my_make"), [](const SRReceiver &self, const QVariantList &) {
                return QVariant(QStringLiteral("hooked+") +
                                self.cls->sendClass(QStringLiteral("my_make")).toString());
            });
        VQZCSfSwizzleClassMethod(child, "make", "my_make");
        QCOMPARE(child->sendClass(QStringLiteral("make")).toString(),
                 QStringLiteral("hooked+made"));
        // Parent and sibling still get "made", so the class method too was exchanged on child
        // alone.
        QCOMPARE(parent->sendClass(QStringLiteral("make")).toString(), QStringLiteral("made"));
        QCOMPARE(sibling->sendClass(QStringLiteral("make")).toString(), QStringLiteral("made"));
    }

    // Each row gives the toolkit version, the host's classes, the single log line expected, and
    // the classes that end up hooked. At 1137 loading fails and nothing is hooked. With
    // FI_TSidebarItemCell only that cell class is hooked, although NSNavFBENode exists.
    void loadCases_data()
    {
        QTest::addColumn<double>("version");
        QTest::addColumn<QStringList>("classes");
        QTest::addColumn<QString>("logLine");
        QTest::addColumn<QStringList>("hooked");
        const QString ok = QStringLiteral("bundle successfully loaded.");
        QTest::newRow("host too old")
            << 1137.0 << QStringList{"TSidebarItemCell", "NSNavFBENode", "NSNavMediaNode"}
            << QStringLiteral("bundle loading was failed.") << QStringList{};
        QTest::newRow("cell class, all nodes")
            << 1138.0 << QStringList{"TSidebarItemCell", "NSNavFBENode", "NSNavMediaNode"} << ok
            << QStringList{"TSidebarItemCell", "NSNavFBENode", "NSNavMediaNode"};
        QTest::newRow("cell class, no media node")
            << 1138.0 << QStringList{"TSidebarItemCell", "NSNavFBENode"} << ok
            << QStringList{"TSidebarItemCell", "NSNavFBENode"};
        QTest::newRow("newer cell class")
            << 1200.0 << QStringList{"FI_TSidebarItemCell", "NSNavFBENode"} << ok
            << QStringList{"FI_TSidebarItemCell"};
    }

    void loadCases()
    {
        QFETCH(double, version);
        QFETCH(QStringList, classes);
        QFETCH(QString, logLine);
        QFETCH(QStringList, hooked);
        makeHost(classes);
        SidebarHost::instance().setToolkitVersion(version);

        // The runtime's own call at loading, then the event: twice.
        VQZCSController::load();
        // Both the load and the event ran, yet only one line is logged.
        QCOMPARE(InjectPMHandler(nullptr, nullptr, 0), 0);
        QCOMPARE(m_log, QStringList{logLine});

        SRRuntime &rt = SRRuntime::instance();
        // Cell classes are checked for NewDraw, NSNavFBENode for NewFBENodeIcon, and any other
        // class for NewMediaNodeIcon. A class must own that selector exactly when the row lists it
        // as hooked.
        for (const QString &name : classes) {
            // A hooked class holds the plug-in's method under the replaced name
            // once, and the host's under the plug-in's name.
            QCOMPARE(
                bool(rt.classNamed(name)->ownInstanceMethod(
                    name.endsWith(QLatin1String("Cell"))    ? SidebarSelectors::NewDraw
                    : name == QLatin1String("NSNavFBENode") ? SidebarSelectors::NewFBENodeIcon
                                                            : SidebarSelectors::NewMediaNodeIcon)),
                hooked.contains(name));
        }
        // Only rows whose first hooked class is a cell class go on to draw a cell of it.
        if (!hooked.isEmpty() && hooked.first().endsWith(QLatin1String("Cell"))) {
            // A third load changes nothing: the host's drawing runs once per draw.
            InjectPMHandler(nullptr, nullptr, 0);
            auto cell = newCell(hooked.first());
            draw(cell.get());
            QCOMPARE(cell->draws, 1);
        }
    }

    // With no cell class present, load returns Deferred, yet the event still logs success. Sending
    // Initialize to a newly registered cell class is its first use, and that is where the tests
    // expect the hook to be installed.
    void deferredLoadHooksOnce()
    {
        makeHost({});
        // Neither cell class exists yet: the first use of one installs the hook.
        QCOMPARE(VQZCSController::load(), VQZCSController::Deferred);
        InjectPMHandler(nullptr, nullptr, 0);
        QCOMPARE(m_log, QStringList{QStringLiteral("bundle successfully loaded.")});

        SRClass *fi = SRRuntime::instance().registerClass(
            QStringLiteral("FI_TSidebarItemCell"),
            SRRuntime::instance().classNamed(QStringLiteral("NSTextFieldCell")));
        fi->sendClass(SidebarSelectors::Initialize);
        QCOMPARE(m_initializeRuns, 1); // the host's own initialize still ran, once
        // The icon mapping exists after this first use as well.
        QVERIFY(VQZCSController::hasMapping());
        auto cell = newCell(QStringLiteral("FI_TSidebarItemCell"));
        draw(cell.get());
        QCOMPARE(cell->draws, 1);
        QVERIFY(fi->ownInstanceMethod(SidebarSelectors::NewDraw));

        // Another cell class's first use: hooked still, nothing else installed.
        SRClass *other = SRRuntime::instance().registerClass(
            QStringLiteral("OtherCell"),
            SRRuntime::instance().classNamed(QStringLiteral("NSTextFieldCell")));
        other->sendClass(SidebarSelectors::Initialize);
        QCOMPARE(m_initializeRuns, 2);
        QVERIFY(!other->ownInstanceMethod(SidebarSelectors::NewDraw));
    }

    // Paths are relative to m_dir. Only a folder under the base that holds the marker counts.
    // drivesX checks that the base is not matched as a mere prefix of the path string.
    void shouldAddIcon_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("expected");
        QTest::newRow("drive with marker") << QStringLiteral("drives/Personal") << true;
        QTest::newRow("drive without marker") << QStringLiteral("drives/Plain") << false;
        QTest::newRow("outside the base") << QStringLiteral("elsewhere/Personal") << false;
        QTest::newRow("sibling of the base") << QStringLiteral("drivesX/Personal") << false;
        QTest::newRow("the base itself") << QStringLiteral("drives") << false;
        QTest::newRow("empty") << QString() << false;
    }

    void shouldAddIcon()
    {
        QFETCH(QString, path);
        QFETCH(bool, expected);
        makeHost({});
        makeDrive(QStringLiteral("Personal"), png(Qt::red));
        makeDrive(QStringLiteral("Plain"), QByteArray());
        // The same marker is placed outside the base and in the look-alike sibling, so those rows
        // fail because of where they are alone.
        for (const char *other : {"elsewhere/Personal", "drivesX/Personal"}) {
            QDir().mkpath(m_dir.filePath(QLatin1String(other)));
            TestSupport::makeFile(
                m_dir.filePath(QLatin1String(other) + QStringLiteral("/._qel_vault")),
                png(Qt::red));
        }
        // A file named like the marker at the base does not make the base a drive.
        TestSupport::makeFile(QDir(base()).filePath(QStringLiteral("._qel_vault")), png(Qt::red));
        // The empty row passes a null QString, not a path under m_dir.
        const QString full = path.isEmpty() ? QString() : m_dir.filePath(path);
        QCOMPARE(VQZCSColorfulSidebar::shouldAddIcon(full), expected);
    }

    // A readable PNG marker shows the drive's image. Plain text does not, nor a file one byte over
    // MaxMarkerSize, nor a 2000-pixel PNG whose file is small.
    void nodeRouteDrawsDriveImage_data()
    {
        QTest::addColumn<QByteArray>("marker");
        QTest::addColumn<bool>("driveImage");
        QTest::newRow("readable image") << png(Qt::red) << true;
        QTest::newRow("not an image") << QByteArray("not a picture") << false;
        QTest::newRow("too large")
            << QByteArray(int(MarkerImageCache::MaxMarkerSize) + 1, 'x') << false;
        QTest::newRow("huge picture in a small file") << png(Qt::red, 2000) << false;
    }

    void nodeRouteDrawsDriveImage()
    {
        QFETCH(QByteArray, marker);
        QFETCH(bool, driveImage);
        // FINode is registered so the node route can turn the cell's noderef into a node whose URL
        // is the drive.
        makeHost({QStringLiteral("TSidebarItemCell"), QStringLiteral("FINode")});
        InjectPMHandler(nullptr, nullptr, 0);
        const QString drive = makeDrive(QStringLiteral("Vault"), marker);

        auto cell = newCell(QStringLiteral("TSidebarItemCell"));
        attachNode(cell.get(), drive);
        // The first draw reads nothing itself: the marker is read in the background.
        draw(cell.get());
        QVERIFY(cell->image.isNull());
        // Once the read is done, the second draw sets an 18 by 18 image from the marker whose
        // centre pixel (9, 9) is the marker's red.
        MarkerImageCache::instance().waitForReads();
        draw(cell.get());
        // The host's drawing ran on both draws, whether or not an image was set.
        QCOMPARE(cell->draws, 2);
        QCOMPARE(!cell->image.isNull(), driveImage);
        if (driveImage) {
            QCOMPARE(cell->image.size(), QSize(18, 18));
            QCOMPARE(cell->image.pixelColor(9, 9), QColor(Qt::red));
        }

        // An ordinary folder on the node route keeps the cell's own image.
        auto plain = newCell(QStringLiteral("TSidebarItemCell"));
        // m_dir itself lies outside the base, so it is no drive and no image is set.
        attachNode(plain.get(), m_dir.path());
        draw(plain.get());
        QVERIFY(plain->image.isNull());
        QCOMPARE(plain->draws, 1);
    }

    void markerChangeIsReadAgain()
    {
        makeHost({QStringLiteral("TSidebarItemCell"), QStringLiteral("FINode")});
        InjectPMHandler(nullptr, nullptr, 0);
        const QString drive = makeDrive(QStringLiteral("Vault"), png(Qt::red));
        auto cell = newCell(QStringLiteral("TSidebarItemCell"));
        attachNode(cell.get(), drive);
        draw(cell.get());
        MarkerImageCache::instance().waitForReads();
        draw(cell.get());
        QCOMPARE(cell->image.pixelColor(1, 1), QColor(Qt::red));

        TestSupport::makeFile(QDir(drive).filePath(QStringLiteral("._qel_vault")),
                              png(Qt::blue, 40));
        // The marker is now a blue 40-pixel PNG. This draw is followed by a wait for reads, so the
        // new file has been read before the check.
        draw(cell.get());
        MarkerImageCache::instance().waitForReads();
        // Cleared so that a red image left from before cannot pass. The next draw must set the
        // blue one.
        cell->image = QImage();
        draw(cell.get());
        QCOMPARE(cell->image.pixelColor(1, 1), QColor(Qt::blue));
    }

    // Keys that are a picture path or a name the provider knows give an image, and "~" in a target
    // becomes the home folder. missing-name and a path to no file give nothing, so /srv/b and
    // /srv/c stay unmapped. The entry whose value is not an array is skipped. Three targets
    // remain, and Music's image is expected at 32 by 32 though the provider makes 16-pixel images.
    void iconMapping()
    {
        makeHost({QStringLiteral("TSidebarItemCell")});
        const QString picture = m_dir.filePath(QStringLiteral("pic.png"));
        TestSupport::makeFile(picture, png(Qt::green, 16));
        writeIconList("<key>" + picture.toUtf8() +
                      "</key><array><string>~/Documents</string><string>/srv/a</string></array>"
                      "<key>missing-name</key><array><string>/srv/b</string></array>"
                      "<key>/no/such/file.png</key><array><string>/srv/c</string></array>"
                      "<key>NSMediaBrowserMediaTypeAudio</key><array><string>Music</string>"
                      "<string>/srv/a</string></array>"
                      "<key>broken</key><string>not an array</string>");
        VQZCSController::load();
        QCOMPARE(VQZCSController::mapped(QDir::homePath() + QStringLiteral("/Documents"))
                     .pixelColor(0, 0),
                 QColor(Qt::green));
        QVERIFY(VQZCSController::mapped(QStringLiteral("/srv/b")).isNull());
        QVERIFY(VQZCSController::mapped(QStringLiteral("/srv/c")).isNull());
        QCOMPARE(VQZCSController::mapped(QStringLiteral("Music")).size(), QSize(32, 32));
        // The later key wins.
        QCOMPARE(VQZCSController::mapped(QStringLiteral("/srv/a")).pixelColor(0, 0),
                 QColor(Qt::cyan));
        QCOMPARE(VQZCSController::mappingSize(), 3);

        // No list: an empty mapping.
        makeHost({QStringLiteral("TSidebarItemCell")});
        // makeHost leaves the bundle folder in place, so the list written above must be removed by
        // hand.
        QFile::remove(m_dir.filePath(QStringLiteral("bundle/Contents/Resources/icons.plist")));
        VQZCSController::load();
        QVERIFY(VQZCSController::hasMapping());
        QCOMPARE(VQZCSController::mappingSize(), 0);
    }

    void accessibilityRoute_data()
    {
        // Which of the cell's answers exist, and which image wins.
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("ownImage");
        QTest::addColumn<QString>("expected"); // the winning image's name, or empty
        // Rows vary the URL the cell reports, its name, and whether it has an image of its own. A
        // path mapping beats a name mapping, and a name mapping beats the workspace icon. A mapped
        // web address gives its picture. Failing those, the cell's own image is used, or else
        // none.
        QTest::newRow("path mapped") << QStringLiteral("PATH") << QStringLiteral("Docs") << true
                                     << QStringLiteral("by-path");
        QTest::newRow("name mapped") << QStringLiteral("OTHER") << QStringLiteral("Docs") << true
                                     << QStringLiteral("by-name");
        QTest::newRow("workspace icon") << QStringLiteral("OTHER") << QStringLiteral("Unmapped")
                                        << true << QStringLiteral("workspace");
        QTest::newRow("web address mapped") << QStringLiteral("https://example.invalid/")
                                            << QString() << false << QStringLiteral("by-url");
        QTest::newRow("own image") << QStringLiteral("https://other.invalid/") << QString() << true
                                   << QStringLiteral("own");
        QTest::newRow("nothing") << QStringLiteral("https://other.invalid/") << QString() << false
                                 << QString();
    }

    void accessibilityRoute()
    {
        QFETCH(QString, url);
        QFETCH(QString, name);
        QFETCH(bool, ownImage);
        QFETCH(QString, expected);
        makeHost({QStringLiteral("TSidebarItemCell")});
        const QString mappedDir = m_dir.filePath(QStringLiteral("mapped"));
        const QString otherDir = m_dir.filePath(QStringLiteral("other"));
        QDir().mkpath(mappedDir);
        QDir().mkpath(otherDir);
        // Each picture keeps its name tag in the saved PNG, so the image that reaches the cell can
        // still be told apart after loading from the file.
        const auto savePic = [this](const char *file, QColor c, const char *label) {
            QImage img = solid(c, 16);
            img.setText(QStringLiteral("name"), QLatin1String(label));
            img.save(m_dir.filePath(QLatin1String(file)));
            return m_dir.filePath(QLatin1String(file)).toUtf8();
        };
        // mappedDir maps to by-path, the name Docs to by-name, and the web address to by-url.
        writeIconList("<key>" + savePic("p.png", Qt::red, "by-path") + "</key><array><string>" +
                      mappedDir.toUtf8() + "</string></array>" + "<key>" +
                      savePic("n.png", Qt::green, "by-name") +
                      "</key><array><string>Docs</string></array>" + "<key>" +
                      savePic("u.png", Qt::blue, "by-url") +
                      "</key><array><string>https://example.invalid/</string></array>");
        // Hooks TSidebarItemCell. The methods below are added to the class afterwards, and the
        // hook still finds them when the cell is drawn.
        InjectPMHandler(nullptr, nullptr, 0);

        SRClass *cls = SRRuntime::instance().classNamed(QStringLiteral("TSidebarItemCell"));
        // PATH and OTHER select mappedDir and otherDir; any other value is parsed as a URL.
        const QUrl target = url == QLatin1String("PATH")    ? QUrl::fromLocalFile(mappedDir)
                            : url == QLatin1String("OTHER") ? QUrl::fromLocalFile(otherDir)
                                                            : QUrl(url);
        // The cell reports AXURL as its only attribute and gives target for any attribute asked.
        cls->addInstanceMethod(QStringLiteral("imageRectForBounds:"),
                               [](const SRReceiver &, const QVariantList &) {
                                   return QVariant(QRectF(0, 0, 16, 16));
                               });
        cls->addInstanceMethod(QStringLiteral("accessibilityAttributeNames"),
                               [](const SRReceiver &, const QVariantList &) {
                                   return QVariant(QStringList{QStringLiteral("AXURL")});
                               });
        cls->addInstanceMethod(
            QStringLiteral("accessibilityAttributeValue:"),
            [target](const SRReceiver &, const QVariantList &) { return QVariant(target); });
        // name and image exist only on some rows, so the hook must work for a cell with neither.
        if (!name.isEmpty())
            cls->addInstanceMethod(
                QStringLiteral("name"),
                [name](const SRReceiver &, const QVariantList &) { return QVariant(name); });
        if (ownImage)
            cls->addInstanceMethod(
                QStringLiteral("image"), [](const SRReceiver &, const QVariantList &) {
                    return QVariant(solid(Qt::yellow, 16, QStringLiteral("own")));
                });
        // No node route: the hook takes the accessibility route.
        auto cell = newCell(QStringLiteral("TSidebarItemCell"));
        draw(cell.get());
        QCOMPARE(cell->draws, 1);
        QCOMPARE(cell->image.text(QStringLiteral("name")), expected);
    }

    void panelNodes()
    {
        makeHost({QStringLiteral("TSidebarItemCell"), QStringLiteral("NSNavFBENode"),
                  QStringLiteral("NSNavMediaNode")});
        InjectPMHandler(nullptr, nullptr, 0);
        // Each selector returns the ivar of the same name, so a node's answers are set with
        // setIvar. A node with an existing path gets the workspace icon, and an alias is resolved
        // first, here to a computer node that gets the computer image. A node with neither keeps
        // its own icon, as does the media node.
        SRClass *fbe = SRRuntime::instance().classNamed(QStringLiteral("NSNavFBENode"));
        for (const char *sel : {"path", "URL", "name", "isAlias", "isComputerNode", "icon"}) {
            const QString key = QLatin1String(sel);
            fbe->addInstanceMethod(key, [key](const SRReceiver &self, const QVariantList &) {
                return self.object->ivar(key);
            });
        }
        fbe->addInstanceMethod(QStringLiteral("getNodeAsResolvedNode:"),
                               [](const SRReceiver &self, const QVariantList &) {
                                   return self.object->ivar(QStringLiteral("resolved"));
                               });

        SRObject *file = newObject(QStringLiteral("NSNavFBENode"));
        file->setIvar(QStringLiteral("path"), m_dir.path());
        QCOMPARE(
            file->send(SidebarSelectors::SidebarIcon).value<QImage>().text(QStringLiteral("name")),
            QStringLiteral("workspace"));

        SRObject *computer = newObject(QStringLiteral("NSNavFBENode"));
        SRObject *alias = newObject(QStringLiteral("NSNavFBENode"));
        computer->setIvar(QStringLiteral("isComputerNode"), true);
        alias->setIvar(QStringLiteral("isAlias"), true);
        alias->setIvar(QStringLiteral("resolved"), QVariant::fromValue(computer));
        QCOMPARE(
            alias->send(SidebarSelectors::SidebarIcon).value<QImage>().text(QStringLiteral("name")),
            QStringLiteral("computer"));

        SRObject *bare = newObject(QStringLiteral("NSNavFBENode"));
        bare->setIvar(QStringLiteral("ownIcon"), solid(Qt::white, 8, QStringLiteral("panel-own")));
        QCOMPARE(
            bare->send(SidebarSelectors::SidebarIcon).value<QImage>().text(QStringLiteral("name")),
            QStringLiteral("panel-own"));

        SRObject *media = newObject(QStringLiteral("NSNavMediaNode"));
        media->setIvar(QStringLiteral("ownIcon"), solid(Qt::white, 8, QStringLiteral("media-own")));
        QCOMPARE(
            media->send(SidebarSelectors::SidebarIcon).value<QImage>().text(QStringLiteral("name")),
            QStringLiteral("media-own"));
    }

    // Well-formed dicts, including nested ones, pass. Rejected are no input, unclosed elements, a
    // value without a key or a key without a value, an element inside a string, and nesting too
    // deep.
    void plistReader_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<bool>("valid");
        QTest::newRow("dict") << QByteArray(
                                     "<plist><dict><key>a</key><string>b</string></dict></plist>")
                              << true;
        QTest::newRow("nested") << QByteArray("<plist><dict><key>a</key><array><dict><key>x</key>"
                                              "<integer>1</integer></dict></array></dict></plist>")
                                << true;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("not closed") << QByteArray("<plist><dict><key>a</key>") << false;
        QTest::newRow("value without key")
            << QByteArray("<plist><dict><string>b</string></dict></plist>") << false;
        QTest::newRow("key without value")
            << QByteArray("<plist><dict><key>a</key></dict></plist>") << false;
        QTest::newRow("element in a string")
            << QByteArray("<plist><string>a<b/></string></plist>") << false;
        // Forty nested arrays, well formed, yet rejected as too deep.
        QTest::newRow("too deep") << QByteArray("<plist>") + QByteArray("<array>").repeated(40) +
                                         QByteArray("</array>").repeated(40) + "</plist>"
                                  << false;
    }

    void plistReader()
    {
        QFETCH(QByteArray, xml);
        QFETCH(bool, valid);
        QCOMPARE(PlistReader::parse(xml).isValid(), valid);
    }

    void programLoadsTheLibrary()
    {
        QVERIFY(!SidebarLoader::requestLoad(m_dir.filePath(QStringLiteral("absent.so"))));
        // Looked for in ../src beside the test binary's folder, so the test needs the build tree's
        // layout.
        const QString library =
            QCoreApplication::applicationDirPath() + QStringLiteral("/../src/libvantrel-sidebar.so");
        QVERIFY2(QFileInfo::exists(library), qPrintable(library));
        // Entered once per request; the library stays loaded.
        QVERIFY(SidebarLoader::requestLoad(library));
        QVERIFY(SidebarLoader::requestLoad(library));
    }

    void bundleInformation()
    {
        // makeHost sets the log sink whose lines m_log.last() checks. The bundle must have
        // Contents/Info.plist with a non-empty dict before bundleWithPath succeeds, and the
        // plug-in's name is the bundle folder's name.
        makeHost({});
        const QString bundle = m_dir.filePath(QStringLiteral("Info.bundle"));
        QDir().mkpath(bundle + QStringLiteral("/Contents"));
        QVERIFY(!QELFinderPlugin::bundleWithPath(bundle));
        QVERIFY(m_log.last().startsWith(QStringLiteral("Unable to create dictionary from bundle")));
        TestSupport::makeFile(bundle + QStringLiteral("/Contents/Info.plist"),
                              "<plist><dict></dict></plist>");
        QVERIFY(!QELFinderPlugin::bundleWithPath(bundle));
        QVERIFY(m_log.last().startsWith(QStringLiteral("Warning: Empty dictionary")));
        TestSupport::makeFile(
            bundle + QStringLiteral("/Contents/Info.plist"),
            "<plist><dict><key>CFBundleIdentifier</key><string>org.example.s"
            "</string><key>CFBundleVersion</key><string>7</string></dict></plist>");
        auto plugin = QELFinderPlugin::bundleWithPath(bundle);
        QVERIFY(plugin);
        QCOMPARE(plugin->bundleIdentifier(), QStringLiteral("org.example.s"));
        QCOMPARE(plugin->_dt_bundleVersion(), QStringLiteral("7"));
        QCOMPARE(plugin->_dt_name(), QStringLiteral("Info.bundle"));
    }
};

QTEST_GUILESS_MAIN(TestSidebarPlugin)
#include "tst_sidebarplugin.moc"
