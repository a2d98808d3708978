#include "figurefile.h"
#include "mainwindow.h"
#include "picturemenu.h"
#include "setupapply.h"
#include "setupstate.h"
#include "windowhost.h"
#include "windowtexts.h"
#include "words.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QScrollBar>
#include <QtTest>

#include <functional>

using classroommenu::Entry;

// The picture menu's entries on the real window, kept by the program's own host: language and
// palette remake the window in the set-up it shows, at its place and with its focus; reset
// gives the start set-up; help and print open their dialogs, by the menu and by their keys.
class TestPictureMenu : public QObject {
    Q_OBJECT

private slots:
    void init();
    void languageAndPalette_data();
    void languageAndPalette();
    void sameChoiceKeepsTheWindow();
    void reset();
    void dialogs_data();
    void dialogs();
};

namespace {
const char* kSetup = "e=0.3&M=90&speed=40&circle=0&planet1=0&projection=1";

QString q(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Everything the window shows or says, and the palette choice's rows; not the language
// choice's rows, which name each language in its own words.
QStringList everythingWithPalettes(MainWindow& window) {
    QStringList all = everything(window);
    for (const QAction* row : window.pictureMenu().choices(Entry::palette))
        all << row->text();
    return all;
}

std::set<QString> germanWords() {
    MainWindow german;
    return words(everythingWithPalettes(german));
}

void shown(WindowHost& host) {
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host.window()));
}

// Runs `check` on the modal dialog the next entry opens, then closes it. Looked for from the
// dialog's own event loop, since the entry opens it after it has returned.
void onDialog(const std::function<void(QWidget*)>& check, bool* seen) {
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, check, seen] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        poll->stop();
        poll->deleteLater();
        *seen = true;
        // A failed check returns from `check` alone: the dialog still closes.
        check(dialog);
        dialog->close();
    });
    poll->start();
}
} // namespace

void TestPictureMenu::init() {
    QLocale::setDefault(QLocale::c());
}

void TestPictureMenu::languageAndPalette_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("expected"); // the set-up afterwards
    QTest::newRow("English") << QString(kSetup) << int(Entry::language) << 1
                             << QString(kSetup) + "&lang=en";
    QTest::newRow("back to German") << QString(kSetup) + "&lang=en&palette=projector"
                                    << int(Entry::language) << 0
                                    << QString(kSetup) + "&palette=projector";
    QTest::newRow("projector") << QString(kSetup) << int(Entry::palette) << 1
                               << QString(kSetup) + "&palette=projector";
    QTest::newRow("standard, running, English")
        << QString(kSetup) + "&run=1&palette=projector&lang=en" << int(Entry::palette) << 0
        << QString(kSetup) + "&run=1&lang=en";
}

void TestPictureMenu::languageAndPalette() {
    QFETCH(QString, start);
    QFETCH(int, entry);
    QFETCH(int, row);
    QFETCH(QString, expected);
    const SetupState want = parseSetup(expected.toStdString()).state;
    WindowHost host(parseSetup(start.toStdString()).state);
    shown(host);
    host.window().move(40, 30);
    const QPoint place = host.window().pos();
    host.window().scrollBar("HScroll2").setFocus();
    QTRY_VERIFY(host.window().scrollBar("HScroll2").hasFocus());

    QAction* choice = host.window().pictureMenu().choices(Entry(entry)).at(std::size_t(row));
    QVERIFY(!choice->isChecked());
    choice->trigger();
    QTRY_COMPARE(host.windowsMade(), 2);
    MainWindow& window = host.window();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    SetupState now = window.setup();
    // A running animation goes on from where it was.
    QCOMPARE(now.running, want.running);
    QCOMPARE(window.animationTimer().isActive(), want.running);
    now.time = want.time;
    QVERIFY2(now == want, writeSetup(window.setup()).c_str());
    QCOMPARE(window.pos(), place);
    QTRY_VERIFY(window.scrollBar("HScroll2").hasFocus());
    QVERIFY(window.pictureMenu().choices(Entry(entry)).at(std::size_t(row))->isChecked());

    const texts::Language& words = *want.language;
    QCOMPARE(window.windowTitle(), q(words.title));
    QCOMPARE(window.palette().color(QPalette::Window),
             QColor::fromRgb(want.palette->background));
    if (!want.running) {
        QVERIFY(window.picture().image().convertToFormat(QImage::Format_RGB32) ==
                figurefile::image(want, 1).convertToFormat(QImage::Format_RGB32));
    }
    if (want.language == &texts::kEnglish)
        QCOMPARE(germanLeft(everythingWithPalettes(window), germanWords()), QStringList());
}

void TestPictureMenu::sameChoiceKeepsTheWindow() {
    WindowHost host(parseSetup(kSetup).state);
    shown(host);
    MainWindow* first = &host.window();
    host.window().pictureMenu().choices(Entry::language).at(0)->trigger();
    host.window().pictureMenu().choices(Entry::palette).at(0)->trigger();
    QTest::qWait(50);
    QCOMPARE(host.windowsMade(), 1);
    QCOMPARE(&host.window(), first);
    QCOMPARE(writeSetup(host.window().setup()), std::string(kSetup));
}

void TestPictureMenu::reset() {
    // The design's start, in the language and palette chosen, without a new window.
    WindowHost host(parseSetup(std::string(kSetup) + "&run=1&lang=en&palette=projector").state);
    shown(host);
    host.window().pictureMenu().action(Entry::reset).trigger();
    SetupState start;
    start.language = &texts::kEnglish;
    start.palette = &palette::kProjector;
    QVERIFY2(host.window().setup() == start, writeSetup(host.window().setup()).c_str());
    QVERIFY(!host.window().animationTimer().isActive());
    QVERIFY(host.window().checkBox("cP1").isEnabled());
    QCOMPARE(host.windowsMade(), 1);
    QVERIFY(host.window().picture().image().convertToFormat(QImage::Format_RGB32) ==
            figurefile::image(start, 1).convertToFormat(QImage::Format_RGB32));
}

void TestPictureMenu::dialogs_data() {
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("language");
    const auto all = texts::languages();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const texts::Language* l = all[i];
        const int language = int(i);
        for (const bool byKey : {false, true}) {
            QTest::addRow("help, %s%s", l->code.data(), byKey ? ", key" : "")
                << int(Entry::help) << (byKey ? "F1" : "") << language;
            QTest::addRow("print, %s%s", l->code.data(), byKey ? ", key" : "")
                << int(Entry::print) << (byKey ? "Ctrl+P" : "") << language;
        }
    }
}

void TestPictureMenu::dialogs() {
    QFETCH(int, entry);
    QFETCH(QString, key);
    QFETCH(int, language);
    SetupState state = parseSetup(kSetup).state;
    state.language = texts::languages()[std::size_t(language)];
    WindowHost host(state);
    shown(host);
    MainWindow& window = host.window();
    window.activateWindow();
    QTRY_VERIFY(window.isActiveWindow());
    const texts::ClassroomMenu& words = state.language->classroom;
    bool seen = false;
    onDialog(
        [&](QWidget* dialog) {
            if (Entry(entry) == Entry::help) {
                auto* box = qobject_cast<QMessageBox*>(dialog);
                QVERIFY(box);
                QCOMPARE(box->windowTitle(), q(words.helpTitle));
                // Every paragraph of the help, and a button to close it in the same language.
                for (const QString& paragraph : q(words.help).split('\n'))
                    QVERIFY(box->text().contains(paragraph));
                QCOMPARE(box->buttons().size(), 1);
                QCOMPARE(box->buttons().front()->text(), q(words.close));
            } else {
                QVERIFY(qobject_cast<QPrintDialog*>(dialog));
            }
        },
        &seen);
    if (key.isEmpty())
        window.pictureMenu().action(Entry(entry)).trigger();
    else
    {
        const QKeyCombination combination = QKeySequence(key)[0];
        QTest::keyClick(QApplication::focusWidget(), combination.key(),
                        combination.keyboardModifiers());
    }
    QTRY_VERIFY(seen);
    // The set-up is as it was; nothing was printed or changed.
    QCOMPARE(writeSetup(window.setup()), writeSetup(state));
    QCOMPARE(host.windowsMade(), 1);
}

QTEST_MAIN(TestPictureMenu)
#include "tst_picturemenu.moc"
