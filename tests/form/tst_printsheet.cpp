#include "form1.h"
#include "nullsurface.h"
#include "printsheet.h"
#include "setupapply.h"
#include "setupkeys.h"
#include "texts.h"

#include <QtTest>

// The printed page's contents from the window as it stands: the boxes as the user left them
// (greyed ones too), the values in the window's words and numbers, the figure still and light.
class TestPrintSheet : public QObject {
    Q_OBJECT

private slots:
    void sheet_data();
    void sheet();
};

void TestPrintSheet::sheet_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("boxes"); // per box: x checked, o not, lower case greyed
    QTest::newRow("start, German") << "" << 0
                                   << QStringList{"num. Exzentrizität: e = 0,6",
                                                  "Zeitpunkt: M = 36,0°",
                                                  "Winkel in Grad: M = 36,0°, E = 67,8°, "
                                                  "ν = 106,7°"}
                                   << "XXXXXXXO";
    QTest::newRow("circle off, running, English")
        << "e=0.3&M=180&circle=0&planet=0&angleM=0&projection=1&run=1&palette=projector"
        << 1
        << QStringList{"Eccentricity: e = 0,3", "Time: M = 180,0°",
                       "Angles in degrees: M = 180,0°, E = 180,0°, ν = 180,0°"}
        << "OXOxoxxx";
}

void TestPrintSheet::sheet() {
    QFETCH(QString, setup);
    QFETCH(int, language);
    QFETCH(QStringList, values);
    QFETCH(QString, boxes);
    const SetupState state = parseSetup(setup.toStdString()).state;
    NullSurface surface;
    const texts::Language& words = *setupkeys::languages()[std::size_t(language)].object;
    Form1 form(surface, ",", words, *state.palette);
    form.Form_Load();
    applySetup(form, state);

    const PrintSheet sheet = printSheet(form, "the link");
    QCOMPARE(QString::fromStdString(sheet.title), QString::fromUtf8(words.title.data(),
                                                                   qsizetype(words.title.size())));
    QStringList shown;
    for (const std::string& line : sheet.values)
        shown << QString::fromStdString(line);
    QCOMPARE(shown, values);
    QString marks;
    for (const PrintSheet::Box& box : sheet.boxes) {
        const QChar mark = box.checked ? 'X' : 'O';
        marks += box.enabled ? mark : mark.toLower();
    }
    QCOMPARE(marks, boxes);
    QCOMPARE(QString::fromStdString(sheet.boxes[1].caption),
             QString::fromUtf8(words.spokenName("cWny").data()));
    QCOMPARE(sheet.link, std::string("the link"));
    QCOMPARE(sheet.linkHeading, std::string(words.classroom.link));

    // The figure of the same set-up, held still, in the light palette.
    SetupState figure = state;
    figure.running = false;
    figure.palette = &palette::kProjector;
    figure.language = &words;
    QVERIFY(sheet.figure == figure);
}

QTEST_APPLESS_MAIN(TestPrintSheet)
#include "tst_printsheet.moc"
