#include "design.h"
#include "figureexport.h"
#include "mainwindow.h"
#include "picturemenu.h"
#include "printout.h"
#include "printsheet.h"
#include "setupapply.h"
#include "setupstate.h"
#include "words.h"

#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The window's printed page, printed to a PDF file and read back as a printer's pixels
// (pdftoppm from poppler-utils): the figure light whatever the screen shows, a tick in every
// ticked box and none in the others, the set-up's QR code decoded by an independent reader
// (zbarimg from zbar-tools) back to the set-up's text.
class TestPrint : public QObject {
    Q_OBJECT

private slots:
    void printedPage_data();
    void printedPage();
    void unwritableFile();
};

namespace {
constexpr int kDpi = 100; // of the pixels read back

struct Run {
    int exitCode;
    QByteArray out;
};

Run run(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(60000))
        return {-1, program.toUtf8() + " did not run"};
    // What a tool says on standard error (zbarimg: about a missing system bus) is not its answer.
    const QByteArray out = p.readAllStandardOutput();
    return {p.exitCode(), p.exitCode() == 0 ? out : out + p.readAllStandardError()};
}

// A rectangle of the printer's pixels in the pixels read back.
QRect scaled(const QRectF& r, double printerDpi) {
    const double k = kDpi / printerDpi;
    return QRectF(r.left() * k, r.top() * k, r.width() * k, r.height() * k).toRect();
}

// Share of the pixels in `r` darker than `level` in every channel's mean.
double dark(const QImage& page, const QRect& r, int level) {
    int count = 0;
    int all = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            ++all;
            count += qGray(page.pixel(x, y)) < level ? 1 : 0;
        }
    }
    return all ? double(count) / all : 0;
}
} // namespace

void TestPrint::printedPage_data() {
    QTest::addColumn<QString>("setup");
    QTest::newRow("start") << "";
    QTest::newRow("greyed and unticked, English, projector")
        << "e=0.85&M=250&planet=0&angleM=0&circle=0&projection=1&lang=en&palette=projector";
    QTest::newRow("running, all off") << "e=0&M=0.036&planet=0&angleNu=0&circle=0&planet1=0&"
                                         "angleM=0&planet2=0&angleE=0&run=1";
    QTest::newRow("with the diagram") << "e=0.9&M=20&plot=1";
}

void TestPrint::printedPage() {
    QFETCH(QString, setup);
    const SetupState state = parseSetup(setup.toStdString()).state;
    MainWindow window(*state.language, *state.palette);
    window.setStartSetup(state);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.form().Check1.setValue(0); // hold the page still
    window.form().HScroll2.setValue(state.time);

    QTemporaryDir dir;
    dir.setAutoRemove(qEnvironmentVariableIsEmpty("KEEP_PRINT"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFileName(dir.filePath("page.pdf"));
    QCOMPARE(window.pictureMenu().printOn(printer), QString());

    const Run pages = run("pdfinfo", {dir.filePath("page.pdf")});
    QVERIFY2(pages.exitCode == 0, pages.out.constData());
    QVERIFY2(pages.out.contains("Pages:           1"), pages.out.constData());
    const Run raster = run("pdftoppm", {"-r", QString::number(kDpi), "-png", "-singlefile",
                                        dir.filePath("page.pdf"), dir.filePath("page")});
    QVERIFY2(raster.exitCode == 0, raster.out.constData());
    const QImage page(dir.filePath("page.png"));
    QVERIFY(!page.isNull());

    const PrintSheet sheet = printSheet(window.form(), writeSetup(window.setup()));
    const printout::Layout at = printout::layout(printer, sheet);
    const double printerDpi = printer.resolution();

    // The figure in its own proportions, the diagram's beside it where open.
    const design::Size size = figureSize(sheet.figure);
    QCOMPARE(sheet.figure.plot, state.plot);
    QVERIFY(qAbs(at.figure.width() / at.figure.height() - double(size.width) / size.height) <
             0.01);

    // The figure light: paper white almost everywhere, with the orbit's lines on it.
    const QRect figure = scaled(at.figure, printerDpi).adjusted(4, 4, -4, -4);
    QVERIFY(page.rect().contains(figure));
    if (state.plot) {
        // The diagram's part inked too: its axes and curves.
        const double share = double(design::diagramSize().width) / size.width;
        QRect diagram = figure;
        diagram.setLeft(figure.right() - int(figure.width() * share) + 8);
        const double lines = dark(page, diagram, 200);
        QVERIFY2(lines > 0.002 && lines < 0.2, qPrintable(QString::number(lines)));
    }
    const double ink = dark(page, figure, 200);
    // The sun alone is the least a figure shows.
    QVERIFY2(ink > 0.0003 && ink < 0.2, qPrintable(QString::number(ink)));
    QVERIFY2(dark(page, figure, 250) < 0.5, "the figure is not light");

    // Each box's inside inked exactly where the box is ticked.
    QCOMPARE(at.boxes.size(), sheet.boxes.size());
    for (std::size_t i = 0; i < sheet.boxes.size(); ++i) {
        const QRect square = scaled(at.boxes[i], printerDpi);
        const QRect inside = square.adjusted(square.width() / 4, square.height() / 4,
                                             -square.width() / 4, -square.height() / 4);
        const double tick = dark(page, inside, 220);
        const QByteArray what = QByteArray::fromStdString(sheet.boxes[i].caption) + ": " +
                                QByteArray::number(tick);
        if (sheet.boxes[i].checked)
            QVERIFY2(tick > 0.05, what.constData());
        else
            QVERIFY2(tick == 0, what.constData());
        // The square itself is drawn, ticked or not.
        QVERIFY2(dark(page, square.adjusted(-1, -1, 1, 1), 230) > 0.1, what.constData());
    }

    // The QR code read back by an independent reader, and the set-up as text beside it.
    const Run code = run("zbarimg", {"--raw", "-q", dir.filePath("page.png")});
    QVERIFY2(code.exitCode == 0, code.out.constData());
    QCOMPARE(QString::fromUtf8(code.out).trimmed(), QString::fromStdString(writeSetup(window.setup())));
    const Run text = run("pdftotext", {"-layout", dir.filePath("page.pdf"), "-"});
    QVERIFY2(text.exitCode == 0, text.out.constData());
    const QString words = QString::fromUtf8(text.out);
    for (const std::string& line : sheet.values)
        QVERIFY2(words.contains(QString::fromStdString(line)), line.c_str());
    QVERIFY(words.contains(QString::fromStdString(sheet.title)));

    // Nothing German on an English page.
    if (state.language == &texts::kEnglish) {
        QStringList german;
        for (const std::string_view t : {texts::kGerman.title, texts::kGerman.classroom.link})
            german << QString::fromUtf8(t.data(), qsizetype(t.size()));
        for (const texts::ControlText& c : texts::kGerman.controls)
            german << QString::fromUtf8(c.caption.data()) << QString::fromUtf8(c.name.data())
                   << QString::fromUtf8(c.description.data());
        QCOMPARE(germanLeft({words}, ::words(german)), QStringList());
    }
}

void TestPrint::unwritableFile() {
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("missing/page.pdf"));
    QVERIFY(!window.pictureMenu().printOn(printer).isEmpty());
    QVERIFY(!QFile::exists(dir.filePath("missing/page.pdf")));
}

QTEST_MAIN(TestPrint)
#include "tst_print.moc"
