#include "classroommenu.h"
#include "commandline.h"
#include "figurefile.h"
#include "mainwindow.h"
#include "picturemenu.h"
#include "setupstate.h"
#include "svgnumbers.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>
#include <QtTest>

#include <clocale>
#include <csignal>
#include <cstring>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

// The set-up and the figure leaving the program: the window started in a set-up, the picture's
// menu, the PNG export pixel for pixel as the window shows it, the SVG export as an independent
// renderer draws it, and the real program exporting without a display.
class TestExport : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void windowStartsInSetup_data();
    void windowStartsInSetup();
    void pictureMenu();
    void saveDialogAsksBeforeReplacing_data();
    void saveDialogAsksBeforeReplacing();
    void svgRenderedLikePng_data();
    void svgRenderedLikePng();
    void programExports_data();
    void programExports();
    void programRefusesBadPaths_data();
    void programRefusesBadPaths();
    void fullDiskKeepsOldFile_data();
    void fullDiskKeepsOldFile();
    void programSaysWhatItIgnored();
    void commandLineMistakes_data();
    void commandLineMistakes();
};

namespace {

// What the program itself said on standard error, without the toolkit's notes.
QString ownLines(QProcess& p) {
    QString out;
    for (const QString& line : QString::fromUtf8(p.readAllStandardError()).split('\n')) {
        if (line.startsWith(QLatin1String("kepler-animation: ")))
            out += line + QLatin1Char('\n');
    }
    return out;
}

QString program() {
    return qEnvironmentVariable("KEPLER_ANIMATION");
}

// This environment without a display: no X, no Wayland, no platform named.
QProcessEnvironment withoutDisplay() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QLatin1String(name));
    return env;
}

// The program run to its end without a display.
QProcess* run(const QStringList& arguments, QObject* parent) {
    auto* process = new QProcess(parent);
    process->setProcessEnvironment(withoutDisplay());
    process->start(program(), arguments);
    return process;
}

// Share of pixels whose colour differs by more than `tolerance` in some channel.
double differing(const QImage& a, const QImage& b, int tolerance) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    qint64 count = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            if (std::abs(qRed(p[col]) - qRed(q[col])) > tolerance ||
                std::abs(qGreen(p[col]) - qGreen(q[col])) > tolerance ||
                std::abs(qBlue(p[col]) - qBlue(q[col])) > tolerance)
                ++count;
        }
    }
    return double(count) / (double(x.width()) * x.height());
}

} // namespace

void TestExport::initTestCase() {
    // CTest runs this suite again in other locales, which Qt hands to the C library; a locale
    // the C library lacks would leave it in C and the run would prove nothing.
    const QByteArray wanted = qgetenv("LC_ALL");
    if (!wanted.isEmpty())
        QCOMPARE(QByteArray(std::setlocale(LC_NUMERIC, nullptr)), wanted);
}

void TestExport::windowStartsInSetup_data() {
    QTest::addColumn<QString>("setup");
    QTest::newRow("start") << "";
    QTest::newRow("the lesson") << "e=0.9&M=36&planet=0&angleNu=0&planet1=0&angleM=0";
    QTest::newRow("circle off, projection") << "e=0.3&M=200&circle=0&projection=1";
    QTest::newRow("running") << "e=0.5&M=0.036&speed=1&run=1";
}

void TestExport::windowStartsInSetup() {
    // The window shows the set-up it was started in, and its picture box is the PNG export of
    // that set-up, pixel for pixel.
    QFETCH(QString, setup);
    const SetupState state = parseSetup(setup.toStdString()).state;
    MainWindow window;
    window.setStartSetup(state);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.form().Check1.setValue(0); // hold the picture still
    window.form().HScroll2.setValue(state.time);
    QVERIFY(window.setup().eccentricity == state.eccentricity);
    SetupState shown = window.setup();
    shown.running = state.running;
    QVERIFY(shown == state);
    QCOMPARE(window.checkBox("cP1").isEnabled(), state.cKB);

    const QImage exported = figurefile::image(window.setup(), 1);
    QCOMPARE(exported.size(), window.picture().image().size());
    QVERIFY(exported.convertToFormat(QImage::Format_RGB32) ==
            window.picture().image().convertToFormat(QImage::Format_RGB32));
    // Twice the pixels at scale 2, printed at the same size.
    const QImage twice = figurefile::image(window.setup(), 2);
    QCOMPARE(twice.size(), exported.size() * 2);
    QCOMPARE(twice.dotsPerMeterX(), exported.dotsPerMeterX() * 2);
}

void TestExport::pictureMenu() {
    MainWindow window;
    window.setStartSetup(parseSetup("e=0.25&M=90&projection=1").state);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    PictureMenu& menu = window.pictureMenu();
    // The desktop's entries of the classroom menu's table, in its order.
    QStringList entries;
    for (const QAction* action : menu.menu().actions()) {
        if (!action->isSeparator())
            entries << action->text();
    }
    QStringList desktop;
    for (const classroommenu::Item& item : classroommenu::items()) {
        if (classroommenu::offers(item, classroommenu::kDesktop))
            desktop << QString::fromUtf8(window.form().texts().classroom.of(item.name).data());
    }
    QCOMPARE(entries, desktop);
    QCOMPARE(menu.copySetup().text(), QStringLiteral("Einstellung kopieren"));
    QCOMPARE(menu.copyPicture().text(), QStringLiteral("Bild kopieren"));
    QCOMPARE(menu.savePicture().text(), QStringLiteral("Bild speichern unter …"));

    menu.copySetup().trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("e=0.25&M=90&projection=1"));
    menu.copyPicture().trigger();
    QVERIFY(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32) ==
            window.picture().image().convertToFormat(QImage::Format_RGB32));
    const QByteArray copied =
        QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("image/svg+xml"));
    QCOMPARE(copied, figurefile::svg(window.setup()));
    QVERIFY(copied.contains("<circle "));
    QCOMPARE(notPlainNumbers(copied), QString());

    // Saving by the name's ending; a bad place or type says why.
    QTemporaryDir dir;
    QCOMPARE(menu.saveTo(dir.filePath("a.png")), QString());
    QVERIFY(QImage(dir.filePath("a.png")).convertToFormat(QImage::Format_RGB32) ==
            window.picture().image().convertToFormat(QImage::Format_RGB32));
    QCOMPARE(menu.saveTo(dir.filePath("a.SVG")), QString());
    QFile svg(dir.filePath("a.SVG"));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    const QByteArray saved = svg.readAll();
    QVERIFY(saved.startsWith("<?xml"));
    QCOMPARE(notPlainNumbers(saved), QString());
    QVERIFY(!menu.saveTo(dir.filePath("missing/a.png")).isEmpty());
    QVERIFY(!menu.saveTo(dir.filePath("a.gif")).isEmpty());
    QVERIFY(!QFile::exists(dir.filePath("a.gif")));

    // The menu key on the focused picture, and a right click, open the menu.
    for (int how = 0; how < 2; ++how) {
        window.activateWindow();
        window.picture().setFocus();
        QTRY_VERIFY(window.picture().hasFocus());
        if (how == 0) {
            // What the platform makes of the menu key.
            QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(10, 10),
                                  window.picture().mapToGlobal(QPoint(10, 10)));
            QCoreApplication::sendEvent(&window.picture(), &key);
        } else {
            QTest::mouseClick(window.windowHandle(), Qt::RightButton, {},
                              window.picture().mapTo(&window, QPoint(50, 60)));
        }
        QTRY_VERIFY2(menu.menu().isVisible(), how == 0 ? "menu key" : "right click");
        menu.menu().hide();
    }
}

void TestExport::saveDialogAsksBeforeReplacing_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("svgFilter");
    QTest::addColumn<QString>("written"); // the file the dialog must ask about
    QTest::addColumn<bool>("replace");    // the answer
    QTest::newRow("no ending, PNG, kept") << "figure" << false << "figure.png" << false;
    QTest::newRow("no ending, PNG, replaced") << "figure" << false << "figure.png" << true;
    QTest::newRow("no ending, SVG, kept") << "figure" << true << "figure.svg" << false;
    QTest::newRow("no ending, SVG, replaced") << "figure" << true << "figure.svg" << true;
    QTest::newRow("another ending, kept") << "figure.txt" << false << "figure.txt.png" << false;
    QTest::newRow("the ending typed, kept") << "figure.png" << false << "figure.png" << false;
}

void TestExport::saveDialogAsksBeforeReplacing() {
    // "Bild speichern unter …" with a name over an existing file asks about the file that will
    // really be written, and keeps it on "No".
    QFETCH(QString, typed);
    QFETCH(bool, svgFilter);
    QFETCH(QString, written);
    QFETCH(bool, replace);
    QTemporaryDir dir;
    const QByteArray old = "the old picture, to be kept";
    {
        QFile f(dir.filePath(written));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(old), old.size());
    }
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Plays the user from the event loops of the dialog and the question it asks.
    bool typedIn = false;
    bool asked = false;
    QString question;
    QTimer user;
    user.setInterval(20);
    connect(&user, &QTimer::timeout, &window, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            asked = true;
            question = box->text();
            box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal); dialog && !typedIn) {
            typedIn = true;
            dialog->setDirectory(dir.path());
            const QString filter = dialog->nameFilters().value(svgFilter ? 1 : 0);
            dialog->selectNameFilter(filter);
            // As chosen in the dialog's list, which tells whoever listens.
            emit dialog->filterSelected(filter);
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setText(typed);
            QMetaObject::invokeMethod(
                name, [name] { QTest::keyClick(name, Qt::Key_Return); }, Qt::QueuedConnection);
        } else if (dialog) {
            // After "No" the dialog stays open for another name.
            dialog->reject();
        }
    });
    user.start();
    // The entry opens the dialog once it has returned.
    window.pictureMenu().savePicture().trigger();
    QTRY_VERIFY(typedIn);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    user.stop();

    QVERIFY2(asked, "no question before replacing the file");
    QVERIFY2(question.contains(written), qPrintable(question));
    QFile file(dir.filePath(written));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray now = file.readAll();
    if (replace)
        QVERIFY(now.startsWith(svgFilter ? QByteArray("<?xml") : QByteArray("\x89PNG")));
    else
        QCOMPARE(now, old);
    // Nothing else written under another name.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

void TestExport::svgRenderedLikePng_data() {
    QTest::addColumn<QString>("setup");
    QTest::newRow("start") << "";
    QTest::newRow("everything") << "e=0.85&M=250&projection=1";
    QTest::newRow("circle off") << "e=0.4&M=120&circle=0";
    QTest::newRow("with the diagram") << "e=0.9&M=20&plot=1";
}

void TestExport::svgRenderedLikePng() {
    // The SVG drawn by an independent renderer at the window's resolution comes out as the PNG
    // export, but for the edges of anti-aliased lines and the glyphs' rasterising.
    QFETCH(QString, setup);
    const SetupState state = parseSetup(setup.toStdString()).state;
    QTemporaryDir dir;
    const QString svgPath = dir.filePath("figure.svg");
    const QString rendered = dir.filePath("rendered.png");
    QCOMPARE(figurefile::write(figurefile::svg(state), svgPath), QString());

    QProcess rsvg;
    rsvg.start(QStringLiteral("rsvg-convert"),
               {QStringLiteral("--dpi-x=96"), QStringLiteral("--dpi-y=96"),
                QStringLiteral("-o"), rendered, svgPath});
    QVERIFY2(rsvg.waitForFinished(30000), "rsvg-convert (Debian's librsvg2-bin) did not run");
    QVERIFY2(rsvg.exitCode() == 0, rsvg.readAllStandardError().constData());

    const QImage png = figurefile::image(state, 1);
    QImage svg(rendered);
    QCOMPARE(svg.size(), png.size());
    QVERIFY(qAbs(svg.width() - png.width()) <= 1 && qAbs(svg.height() - png.height()) <= 1);
    svg = svg.copy(png.rect());
    const double share = differing(svg, png, 64);
    QVERIFY2(share < 0.01, qPrintable(QString::number(share)));
}

void TestExport::programExports_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::newRow("svg") << QStringList{"e=0.9&M=36", "--export"} << "f.svg" << QSize();
    QTest::newRow("svg with the diagram") << QStringList{"e=0.9&M=36&plot=1", "--export"} << "f.svg"
                                          << QSize();
    QTest::newRow("png") << QStringList{"--state=e=0.9", "--export"} << "f.png" << QSize(579, 494);
    QTest::newRow("png at 3") << QStringList{"--scale=3", "--export"} << "f.png"
                              << QSize(3 * 579, 3 * 494);
    // The diagram beside the figure, a square as tall as it.
    QTest::newRow("png with the diagram") << QStringList{"e=0.7&plot=1", "--export"} << "f.png"
                                          << QSize(579 + 494, 494);
    QTest::newRow("png with the diagram at 2")
        << QStringList{"--state=plot=1", "--scale=2", "--export"} << "f.png"
        << QSize(2 * (579 + 494), 2 * 494);
    QTest::newRow("png, the diagram closed") << QStringList{"plot=0", "--export"} << "f.png"
                                             << QSize(579, 494);
}

void TestExport::programExports() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QTemporaryDir dir;
    QProcess* p = run(arguments << dir.filePath(file), this);
    QVERIFY(p->waitForFinished(30000));
    QCOMPARE(p->exitCode(), 0);
    QCOMPARE(ownLines(*p), QString());
    if (size.isValid()) {
        QCOMPARE(QImage(dir.filePath(file)).size(), size);
        return;
    }
    QFile svg(dir.filePath(file));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    const QByteArray document = svg.readAll();
    QCOMPARE(notPlainNumbers(document), QString());
    QXmlStreamReader xml(document);
    QStringList elements;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement)
            elements << xml.name().toString();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    for (const char* kind : {"svg", "rect", "line", "circle", "path", "ellipse", "text"})
        QVERIFY2(elements.contains(QLatin1String(kind)), kind);
}

void TestExport::programRefusesBadPaths_data() {
    QTest::addColumn<QString>("where"); // below the temporary folder
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::addColumn<QString>("cause"); // what the line ends in; empty: whatever the system says
    QTest::newRow("missing folder") << "missing/f.png" << false << "No such file or directory";
    QTest::newRow("missing folder, svg") << "missing/f.svg" << false << "No such file or directory";
    QTest::newRow("a folder's name") << "sub.png" << false << "a folder, not a regular file";
    QTest::newRow("no permission") << "locked/f.png" << true << "Permission denied";
    QTest::newRow("a device") << "full.svg" << false << "a device, not a regular file";
    QTest::newRow("a device, png") << "full.png" << false << "a device, not a regular file";
    QTest::newRow("a link to a device") << "link.svg" << false << "a device, not a regular file";
    QTest::newRow("a named pipe") << "pipe.svg" << false << "a named pipe, not a regular file";
    QTest::newRow("a socket") << "socket.png" << false << "a socket, not a regular file";
}

void TestExport::programRefusesBadPaths() {
    // One line with the cause and status 1; what the name stood for stays as it was.
    QFETCH(QString, where);
    QFETCH(bool, readOnlyFolder);
    QFETCH(QString, cause);
    QTemporaryDir dir;
    const QDir folder(dir.path());
    folder.mkdir(QStringLiteral("sub.png"));
    folder.mkdir(QStringLiteral("locked"));
    QFile::setPermissions(dir.filePath("locked"), QFile::ReadOwner | QFile::ExeOwner |
                                                      QFile::ReadOther | QFile::ExeOther);
    QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFile::ExeOther);
    // A device of our own like /dev/full (which a failing test must not replace).
    for (const char* name : {"full.svg", "full.png"}) {
        if (mknod(qPrintable(dir.filePath(name)), S_IFCHR | 0666, makedev(1, 7)) != 0 &&
            where == QLatin1String(name))
            QSKIP("making a device node needs root");
    }
    QVERIFY(QFile::link(dir.filePath("full.svg"), dir.filePath("link.svg")));
    QCOMPARE(mkfifo(qPrintable(dir.filePath("pipe.svg")), 0666), 0);
    const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(sock >= 0);
    const auto closeSocket = qScopeGuard([sock] { close(sock); });
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketPath = QFile::encodeName(dir.filePath("socket.png"));
    QVERIFY(socketPath.size() < qsizetype(sizeof address.sun_path));
    std::memcpy(address.sun_path, socketPath.constData(), socketPath.size());
    QCOMPARE(bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    struct stat before {};
    const bool existed = lstat(qPrintable(dir.filePath(where)), &before) == 0;

    QStringList arguments{"--export", dir.filePath(where)};
    QString command = program();
    if (readOnlyFolder && geteuid() == 0) {
        // Root writes anywhere: run the program as nobody.
        arguments.prepend(command);
        arguments = QStringList{"--reuid=65534", "--regid=65534", "--clear-groups"} + arguments;
        command = QStringLiteral("setpriv");
    }
    const qsizetype entries =
        folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size();
    QProcess p;
    p.setProcessEnvironment(withoutDisplay());
    p.start(command, arguments);
    QVERIFY(p.waitForFinished(30000));
    const QString error = ownLines(p);
    QCOMPARE(p.exitCode(), 1);
    QCOMPARE(error, QStringLiteral("kepler-animation: cannot write %1: %2\n")
                        .arg(dir.filePath(where), cause));
    struct stat after {};
    QCOMPARE(lstat(qPrintable(dir.filePath(where)), &after) == 0, existed);
    if (existed) {
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_rdev, before.st_rdev);
        QCOMPARE(after.st_ino, before.st_ino);
    }
    if (where == QLatin1String("link.svg"))
        QVERIFY(QFileInfo(dir.filePath("full.svg")).exists() &&
                !QFileInfo(dir.filePath("full.svg")).isFile());
    // Nothing left behind beside it.
    QCOMPARE(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(),
             entries);
}

namespace {

// A folder on a disk with no room left: a small tmpfs filled up where the system lets us mount
// one, else a folder where a limit on file sizes makes writes fail the same way.
class FullDisk {
public:
    FullDisk() {
        const QByteArray path = QFile::encodeName(dir_.path());
        mounted_ = mount("tmpfs", path.constData(), "tmpfs", 0, "size=64k") == 0;
    }
    ~FullDisk() {
        release();
        if (mounted_)
            umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    QString filePath(const QString& name) const { return dir_.filePath(name); }
    bool mounted() const { return mounted_; }
    // The cause a write here fails with.
    QString cause() const {
        return mounted_ ? QStringLiteral("No space left on device")
                        : QStringLiteral("File too large");
    }

    // Takes what room is left.
    void fill() {
        if (!mounted_)
            return;
        QFile filler(filePath(QStringLiteral("filler")));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(512, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }

    // Without a mount, limits the files of this process to 1 KiB until release().
    void limitThisProcess() {
        if (mounted_)
            return;
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &limit_);
        const rlimit small{1024, limit_.rlim_max};
        limited_ = setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    void release() {
        if (limited_)
            setrlimit(RLIMIT_FSIZE, &limit_);
        limited_ = false;
    }

    // The command line that runs `program` with its files limited, when there is no mount.
    QStringList wrapped(const QString& program, const QStringList& arguments) const {
        if (mounted_)
            return QStringList{program} + arguments;
        return QStringList{QStringLiteral("sh"), QStringLiteral("-c"),
                           QStringLiteral("trap '' XFSZ; ulimit -f 1; exec \"$0\" \"$@\""),
                           program} +
               arguments;
    }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
    bool limited_ = false;
    rlimit limit_{};
};

} // namespace

void TestExport::fullDiskKeepsOldFile_data() {
    QTest::addColumn<bool>("program"); // the real program's --export, or the picture's menu
    QTest::addColumn<QString>("file");
    QTest::newRow("--export, svg") << true << "f.svg";
    QTest::newRow("--export, png") << true << "f.png";
    QTest::newRow("Bild speichern unter, svg") << false << "f.svg";
    QTest::newRow("Bild speichern unter, png") << false << "f.png";
}

void TestExport::fullDiskKeepsOldFile() {
    QFETCH(bool, program);
    QFETCH(QString, file);
    FullDisk disk;
    const QString path = disk.filePath(file);
    const QByteArray old = "the old picture, to be kept";
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(old), old.size());
    }
    QString error;
    if (program) {
        disk.fill();
        const QStringList command = disk.wrapped(::program(), {"--export", path});
        QProcess q;
        q.setProcessEnvironment(withoutDisplay());
        q.start(command.first(), command.mid(1));
        QVERIFY(q.waitForFinished(30000));
        QCOMPARE(q.exitCode(), 1);
        error = ownLines(q);
        QCOMPARE(error, QStringLiteral("kepler-animation: cannot write %1: %2\n")
                            .arg(path, disk.cause()));
    } else {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        disk.fill();
        disk.limitThisProcess();
        error = window.pictureMenu().saveTo(path);
        disk.release();
        QCOMPARE(error, disk.cause());
    }
    QFile kept(path);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), old);
    // No half-written file left beside it.
    const QStringList left =
        QDir(disk.filePath(QString())).entryList(QDir::Files | QDir::Hidden | QDir::System);
    QCOMPARE(left.size(), disk.mounted() ? 2 : 1);
}

void TestExport::programSaysWhatItIgnored() {
    // One line on standard error; the rest of the set-up still applies (here: to the export).
    QTemporaryDir dir;
    QProcess* p = run({"e=0.9&foo=1&M=400&e=abc", "--export", dir.filePath("f.svg")}, this);
    QVERIFY(p->waitForFinished(30000));
    QCOMPARE(p->exitCode(), 0);
    const QString error = ownLines(*p);
    QCOMPARE(error, QStringLiteral("kepler-animation: ignored in the set-up: \"foo\": unknown key; "
                                   "M=400: out of range, 360 used; e: given more than once, the "
                                   "last one counts; e=abc: not a number\n"));

    // The window too, started with a bad value: the line comes before the window.
    QProcess window;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    window.setProcessEnvironment(env);
    window.start(program(), {QStringLiteral("--lang=xx")});
    QByteArray said;
    QTRY_VERIFY_WITH_TIMEOUT((said += window.readAllStandardError())
                                 .contains("kepler-animation: ignored in the set-up: lang=xx: "
                                           "unknown language, de used\n"),
                             20000);
    window.kill();
    window.waitForFinished();

    // A mistake on the command line: a clear line, the usage, status 2.
    QProcess* bad = run({"--scale=0", "--export", dir.filePath("f.png")}, this);
    QVERIFY(bad->waitForFinished(30000));
    QCOMPARE(bad->exitCode(), 2);
    QVERIFY(ownLines(*bad).startsWith(QLatin1String("kepler-animation: --scale must be")));
}

void TestExport::commandLineMistakes_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("display"); // the offscreen platform, else no display at all
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("firstLine");
    const QString usage =
        QString::fromStdString(commandLineUsage()).section(QLatin1Char('\n'), 0, 0);
    for (const bool display : {false, true}) {
        const char* where = display ? "offscreen" : "no display";
        QTest::addRow("unknown option, %s", where)
            << QStringList{"--bogus"} << display << 2
            << QStringLiteral("kepler-animation: unknown option --bogus");
        QTest::addRow("--export without a file, %s", where)
            << QStringList{"--export"} << display << 2
            << QStringLiteral("kepler-animation: --export needs a file name");
        QTest::addRow("two set-ups, %s", where)
            << QStringList{"e=0.5", "e=0.6"} << display << 2
            << QStringLiteral("kepler-animation: more than one set-up given: e=0.6");
    }
    // Only a command that could be followed, and needs a window, asks for a display.
    QTest::newRow("a window wanted, no display")
        << QStringList{"e=0.5"} << false << 1
        << QStringLiteral("kepler-animation: needs a graphical session, but no display could be "
                          "opened.");
}

void TestExport::commandLineMistakes() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, display);
    QFETCH(int, status);
    QFETCH(QString, firstLine);
    QProcess p;
    QProcessEnvironment env = withoutDisplay();
    if (display)
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(program(), arguments);
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), status);
    const QString said = QString::fromUtf8(p.readAllStandardError());
    // One line of the program's own (Qt may add notes of its own).
    const QStringList own =
        said.split(QLatin1Char('\n')).filter(QRegularExpression("^kepler-animation: "));
    QCOMPARE(own, QStringList{firstLine});
    // The usage follows a mistake, and only a mistake.
    QCOMPARE(said.contains(QLatin1String("\nusage: kepler-animation")), status == 2);
}

QTEST_MAIN(TestExport)
#include "tst_export.moc"
