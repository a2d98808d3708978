#include "checkboxview.h"
#include "mainwindow.h"
#include "palette.h"
#include "scrollbarview.h"

#include <QStyleOptionSlider>
#include <QtTest>

#include <cmath>
#include <map>

// The window's own parts as the real window paints them, measured from its pixels at whatever
// scale the run gives (QT_SCALE_FACTOR): in the projector palette each thumb stands apart from
// its trough and each focus indication from the window, as a lit room needs.
class TestWindowColours : public QObject {
    Q_OBJECT

private slots:
    void thumbsOnTroughs_data();
    void thumbsOnTroughs();
    void focusOnWindow_data();
    void focusOnWindow();
};

namespace {
double luminance(QRgb c) {
    const auto linear = [](int v) {
        const double x = v / 255.0;
        return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

// The contrast ratio of the web's accessibility guidelines, 1 to 21.
double contrast(QRgb a, QRgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most pixels of the area have, in device pixels.
QRgb mostOf(const QImage& image, const QRect& area) {
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

QRect inDevicePixels(const QRect& r, qreal dpr) {
    return QRectF(r.x() * dpr, r.y() * dpr, r.width() * dpr, r.height() * dpr).toAlignedRect();
}

const Palette& paletteNamed(const QString& name) {
    return name == u"projector" ? palette::kProjector : palette::kStandard;
}

void palettes() {
    QTest::addColumn<QString>("palette");
    QTest::addColumn<double>("least");
}

void show(MainWindow& window) {
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}
} // namespace

// The thumb's face against the trough beside it, on each bar at its start value.
void TestWindowColours::thumbsOnTroughs_data() {
    palettes();
    QTest::addColumn<QString>("bar");
    for (const char* bar : {"HScroll1", "HScroll2", "HScroll3"}) {
        QTest::addRow("projector %s", bar) << "projector" << 3.0 << bar;
        // The platform's own bars, as they always were: no claim made.
        QTest::addRow("standard %s", bar) << "standard" << 1.0 << bar;
    }
}

void TestWindowColours::thumbsOnTroughs() {
    QFETCH(QString, palette);
    QFETCH(double, least);
    QFETCH(QString, bar);
    MainWindow window(texts::kGerman, paletteNamed(palette));
    show(window);
    ScrollBarView& view = window.scrollBar(bar.toStdString());
    const QImage image = view.grab().toImage();
    const qreal dpr = image.devicePixelRatio();
    QStyleOptionSlider option;
    option.initFrom(&view);
    option.orientation = Qt::Horizontal;
    option.minimum = view.minimum();
    option.maximum = view.maximum();
    option.sliderPosition = view.sliderPosition();
    option.sliderValue = view.value();
    option.singleStep = view.singleStep();
    option.pageStep = view.pageStep();
    const auto place = [&](QStyle::SubControl part) {
        return inDevicePixels(
            view.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &view), dpr);
    };
    const QRect thumb = place(QStyle::SC_ScrollBarSlider);
    const QRect before = place(QStyle::SC_ScrollBarSubPage);
    const QRect after = place(QStyle::SC_ScrollBarAddPage);
    const QRect trough = before.width() > after.width() ? before : after;
    // The middles, clear of edges and corners.
    const auto middle = [](const QRect& r) {
        return r.adjusted(r.width() / 4, r.height() / 4, -r.width() / 4, -r.height() / 4);
    };
    const QRgb face = mostOf(image, middle(thumb));
    const QRgb under = mostOf(image, middle(trough));
    const double ratio = contrast(face, under);
    QVERIFY2(
        ratio >= least,
        qPrintable(QStringLiteral("%1 on %2: %3").arg(face, 6, 16).arg(under, 6, 16).arg(ratio)));
}

// Where the keyboard is, told apart from the window around it: the pixels that change when the
// control gets the focus by the Tab key, the colour most of them take.
void TestWindowColours::focusOnWindow_data() {
    palettes();
    QTest::addColumn<QString>("control");
    for (const char* name : {"projector", "standard"}) {
        for (const char* control : {"HScroll1", "HScroll3", "Check1", "cP", "cPrj"})
            QTest::addRow("%s %s", name, control) << name << 3.0 << control;
    }
}

void TestWindowColours::focusOnWindow() {
    QFETCH(QString, palette);
    QFETCH(double, least);
    QFETCH(QString, control);
    const Palette& colours = paletteNamed(palette);
    MainWindow window(texts::kGerman, colours);
    show(window);
    QWidget* widget = window.findChild<QWidget*>(control);
    QVERIFY(widget);
    // Away first, then back by the Tab key, as only then some styles show the focus.
    window.picture().setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(!widget->hasFocus());
    const QImage without = widget->grab().toImage();
    for (int i = 0; i < 30 && !widget->hasFocus(); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(widget->hasFocus());
    const QImage with = widget->grab().toImage();
    // Enough pixels of the change stand apart to ring the control once.
    const QRgb background = 0xff000000u | colours.background;
    int apart = 0;
    QRgb seen = background;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            const QRgb c = with.pixel(x, y);
            if (c != without.pixel(x, y) && contrast(c, background) >= least) {
                ++apart;
                seen = c;
            }
        }
    }
    const int ring = 2 * with.height();
    QVERIFY2(apart >= ring, qPrintable(QStringLiteral("%1 of %2 pixels in %3 on %4 at %5:1")
                                           .arg(apart)
                                           .arg(ring)
                                           .arg(seen, 6, 16)
                                           .arg(background, 6, 16)
                                           .arg(least)));
}

QTEST_MAIN(TestWindowColours)
#include "tst_windowcolours.moc"
