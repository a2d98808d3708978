#include "layout.h"
#include "mainwindow.h"
#include "picturemenu.h"
#include "texts.h"
#include "twips.h"
#include "windowtexts.h"
#include "words.h"

#include <QAccessible>
#include <QCheckBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QLabel>
#include <QtTest>


// The real window in each language: every caption, the title and what assistive tools are
// told come from that language's table, no German is left in another language, and every
// text fits the place and size the design gives its control, measured with the window's own
// fonts.
class TestLanguage : public QObject {
    Q_OBJECT

private slots:
    void init();
    void texts_data();
    void texts();
    void noGermanLeft();
    void readout_data();
    void readout();
    void fit_data();
    void fit();
};

namespace {
QString q(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

void languageRows() {
    QTest::addColumn<int>("language");
    const auto all = texts::languages();
    for (std::size_t i = 0; i < all.size(); ++i)
        QTest::newRow(all[i]->code.data()) << int(i);
}

const texts::Language& language(int index) {
    return *texts::languages()[std::size_t(index)];
}

void show(MainWindow& window) {
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

} // namespace

void TestLanguage::init() {
    QLocale::setDefault(QLocale::c());
}

void TestLanguage::texts_data() {
    languageRows();
}

void TestLanguage::texts() {
    QFETCH(int, language);
    const texts::Language& table = ::language(language);
    MainWindow window(table);
    show(window);
    QCOMPARE(window.windowTitle(), q(table.title));
    for (const design::Control& c : design::kControls) {
        if (c.kind == design::Kind::Timer)
            continue;
        const texts::ControlText& t = table.of(c.name);
        auto* widget = window.findChild<QWidget*>(q(c.name));
        QVERIFY2(widget, c.name.data());
        // The e label and the readout are rewritten at start; the design's caption of the
        // e label is the form's start text.
        if (auto* label = qobject_cast<QLabel*>(widget); label && c.name != "Label1" &&
                                                         c.name != "Label10")
            QCOMPARE(label->text(), q(t.caption));
        if (auto* box = qobject_cast<QCheckBox*>(widget))
            QCOMPARE(box->text(), q(t.caption));
        if (design::takesFocus(c))
            QCOMPARE(accessible(widget, QAccessible::Name), q(table.spokenName(c.name)));
        if (!t.description.empty())
            QCOMPARE(accessible(widget, QAccessible::Description), q(t.description));
    }
    // The speed bar's value and the figure's description in the window's language.
    const QString speed = accessible(window.findChild<QWidget*>(QStringLiteral("HScroll3")),
                                     QAccessible::Description);
    QCOMPARE(speed, texts::fill(table.perStep, "3.6°").c_str());
    PictureMenu& menu = window.pictureMenu();
    QCOMPARE(menu.menu().accessibleName(), q(table.menu.menu));
    QCOMPARE((QStringList{menu.copySetup().text(), menu.copyPicture().text(),
                          menu.savePicture().text()}),
             (QStringList{q(table.menu.copySetup), q(table.menu.copyPicture),
                          q(table.menu.savePicture)}));
    const QString figure =
        accessible(window.findChild<QWidget*>(QStringLiteral("P")), QAccessible::Description);
    QVERIFY2(figure.startsWith(q(table.orbit) + ", e = 0.6. " + q(table.shown) + ": " +
                               q(table.ellipse) + ", "),
             qPrintable(figure));
}

void TestLanguage::noGermanLeft() {
    MainWindow german;
    show(german);
    const std::set<QString> germanWords = words(everything(german));
    QVERIFY(germanWords.count("kreisbahn"));
    for (const texts::Language* l : texts::languages()) {
        if (l == &texts::kGerman)
            continue;
        MainWindow window(*l);
        show(window);
        const QStringList left = germanLeft(everything(window), germanWords);
        QVERIFY2(left.isEmpty(), qPrintable(q(l->code) + ": " + left.join(", ")));
    }
}

void TestLanguage::readout_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("readout");
    QTest::addColumn<QString>("e");
    const QString point = QStringLiteral("M = 36.0°\nE = 67.8°\nv = 106.7°");
    const QString comma = QStringLiteral("M = 36,0°\nE = 67,8°\nv = 106,7°");
    const auto all = texts::languages();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const std::string code(all[i]->code);
        QTest::addRow("%s, English numbers", code.c_str()) << int(i) << "en_GB" << point << "e = 0.6";
        QTest::addRow("%s, German numbers", code.c_str()) << int(i) << "de_DE" << comma << "e = 0,6";
    }
}

// The number format is the user's, whatever the language.
void TestLanguage::readout() {
    QFETCH(int, language);
    QFETCH(QString, locale);
    QFETCH(QString, readout);
    QFETCH(QString, e);
    QLocale::setDefault(QLocale(locale));
    MainWindow window(::language(language));
    show(window);
    QCOMPARE(window.label("Label10").text(), readout);
    QCOMPARE(window.label("Label1").text(), e);
    QCOMPARE(accessible(&window.label("Label1"), QAccessible::Name), e);
}

void TestLanguage::fit_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("control");
    const auto all = texts::languages();
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (const texts::ControlText& t : all[i]->controls) {
            // The e label grows to the right with its value, as designed.
            if (!t.caption.empty() && t.control != "Label1")
                QTest::addRow("%s %s", all[i]->code.data(), t.control.data())
                    << int(i) << q(t.control);
        }
    }
}

// Each text needs no more room than its control has in the design: a single-line label or a
// check box its width, a label that wraps its height at the designed width.
void TestLanguage::fit() {
    QFETCH(int, language);
    QFETCH(QString, control);
    MainWindow window(::language(language));
    show(window);
    const design::Control& c = design::control(control.toStdString());
    const QRect room = pixelRect(c);
    QWidget* widget = window.findChild<QWidget*>(control);
    QVERIFY(widget);
    if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        // The text's room is what the style leaves beside the indicator.
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        const int text = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box)
                             .width();
        const int needed = box->fontMetrics().horizontalAdvance(box->text());
        QCOMPARE(box->size(), pixelRect(c).size());
        QVERIFY2(needed <= text, qPrintable(QStringLiteral("%1 needs %2 px, has %3")
                                                .arg(box->text())
                                                .arg(needed)
                                                .arg(text)));
        return;
    }
    auto* label = qobject_cast<QLabel*>(widget);
    QVERIFY(label);
    if (c.wordWrap) {
        const int needed = label->heightForWidth(room.width());
        QVERIFY2(needed <= room.height(), qPrintable(QStringLiteral("%1 needs %2 px high, has %3")
                                                         .arg(label->text())
                                                         .arg(needed)
                                                         .arg(room.height())));
    } else {
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        QVERIFY2(needed <= room.width(), qPrintable(QStringLiteral("%1 needs %2 px, has %3")
                                                        .arg(label->text())
                                                        .arg(needed)
                                                        .arg(room.width())));
    }
}

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
