/*
 * Checks parseCommandLine against a table of argument lists, with no toolkit involved. read_data
 * gives each list the set-up, export path, picture format, scale and error text the parser should
 * produce. read converts the list to std::string and compares every field. The error column is
 * matched as a substring, so a row pins only the words it names, and an empty cell demands no
 * error at all. Rows with an error still check the other fields, which fixes what the parser keeps
 * after a mistake: the later --export path stands, the first set-up stays, and a rejected scale
 * leaves 1.
 */
#include "commandline.h"

#include <QtTest>

// The command line read without a toolkit: the set-up and its aliases, the export, and every
// kind of mistake.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void read_data();
    void read();
};

void TestCommandLine::read_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("exportPath");
    QTest::addColumn<int>("format"); // PictureFormat
    QTest::addColumn<int>("scale");
    // An empty cell is compared against an exactly empty error string in read, not used as a
    // substring.
    QTest::addColumn<QString>("error"); // part of it; empty: none

    // The format is carried as int in both the table and the comparison, so the column needs no
    // metatype for PictureFormat.
    const int none = int(PictureFormat::none), png = int(PictureFormat::png),
              svg = int(PictureFormat::svg);
    QTest::newRow("nothing") << QStringList{} << "" << "" << none << 1 << "";
    QTest::newRow("by position") << QStringList{"e=0.9&M=36"} << "e=0.9&M=36" << "" << none << 1
                                 << "";
    QTest::newRow("--state") << QStringList{"--state=e=0.9"} << "e=0.9" << "" << none << 1 << "";
    // The positional set-up comes first and each alias is appended after it with '&', in the order
    // the aliases were given.
    QTest::newRow("aliases refine the set-up")
        << QStringList{"--palette=projector", "e=0.5", "--lang=en"}
        << "e=0.5&palette=projector&lang=en" << "" << none << 1 << "";
    // The extension is matched regardless of case, and the file name may follow --export as a
    // separate argument.
    QTest::newRow("export png") << QStringList{"--export", "a/b.PNG", "--scale=3", "M=90"}
                                << "M=90" << "a/b.PNG" << png << 3 << "";
    QTest::newRow("export= svg") << QStringList{"--export=fig.svg"} << "" << "fig.svg" << svg << 1
                                 << "";
    // A single dash is not taken for an option, so it becomes the set-up text unchanged.
    QTest::newRow("a lone dash is a set-up") << QStringList{"-"} << "-" << "" << none << 1 << "";

    QTest::newRow("export without a name") << QStringList{"--export"} << "" << "" << none << 1
                                           << "--export needs a file name";
    // The path is kept even though its type is refused, and the format stays none.
    QTest::newRow("export of another type") << QStringList{"--export", "fig.jpg"} << ""
                                            << "fig.jpg" << none << 1 << "must end in .png or .svg";
    QTest::newRow("export twice") << QStringList{"--export=a.png", "--export=b.png"} << ""
                                  << "b.png" << png << 1 << "more than once";
    // Zero, above 16, negative, fractional, non-numeric, empty, and past a 32-bit int all get the
    // same message, and the scale stays at its default of 1.
    for (const char* bad : {"0", "17", "-1", "2.5", "x", "", "99999999999"}) {
        QTest::newRow(qPrintable(QStringLiteral("scale ") + QLatin1String(bad)))
            << QStringList{"--export=a.png", QStringLiteral("--scale=") + QLatin1String(bad)}
            << "" << "a.png" << png << 1 << "whole number from 1 to 16";
    }
    // The scale is still stored when it is refused for SVG or for no export, so only the error
    // marks the misuse.
    QTest::newRow("scale for SVG") << QStringList{"--export=a.svg", "--scale=2"} << "" << "a.svg"
                                   << svg << 2 << "PNG export only";
    QTest::newRow("scale without export") << QStringList{"--scale=2"} << "" << "" << none << 2
                                          << "PNG export only";
    QTest::newRow("unknown option") << QStringList{"--fullscreen"} << "" << "" << none << 1
                                    << "unknown option --fullscreen";
    QTest::newRow("two set-ups") << QStringList{"e=0.1", "e=0.2"} << "e=0.1" << "" << none << 1
                                 << "more than one set-up";
}

void TestCommandLine::read() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, setup);
    QFETCH(QString, exportPath);
    QFETCH(int, format);
    QFETCH(int, scale);
    QFETCH(QString, error);
    std::vector<std::string> args;
    for (const QString& a : arguments)
        args.push_back(a.toStdString());
    const CommandLine line = parseCommandLine(args);
    QCOMPARE(QString::fromStdString(line.setup), setup);
    QCOMPARE(QString::fromStdString(line.exportPath), exportPath);
    QCOMPARE(int(line.format), format);
    QCOMPARE(line.scale, scale);
    if (error.isEmpty())
        QCOMPARE(QString::fromStdString(line.error), QString());
    else
        QVERIFY2(QString::fromStdString(line.error).contains(error), line.error.c_str());
    // None of these rows asks for help, so the flag must stay false throughout.
    QVERIFY(!line.help);
}

QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
