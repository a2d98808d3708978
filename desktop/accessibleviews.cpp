/*
 * Keeps a registry from widget to View, a kind with a text function and a unit ratio, and installs
 * one factory with Qt that builds a custom accessible interface for any widget found there.
 * TextView serves a label's name, ValueView a scroll bar's value, range, step and description in
 * user units, PictureView a picture's description; each looks the registry up on every query, so
 * texts are computed when read. install() adds or replaces the entry, removes it when the widget
 * is destroyed and discards any interface Qt had already made, so the next query goes through the
 * factory. For widgets outside the registry the factory makes nothing.
 */
#include "accessibleviews.h"

#include "scrollbarview.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QLabel>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// kind chooses the interface class in makeView; units and positions matter only for Value views
// and stay 1 otherwise.
struct View {
    enum Kind { Text, Value, Picture } kind;
    accessibleviews::Text text;
    // A ratio rather than its quotient, so that round values read as round numbers.
    double units = 1, positions = 1;
};

// A function-local static, so the registry exists on first use from install() or from the factory,
// whichever comes first; keys are object addresses.
QHash<const QObject*, View>& views() {
    static QHash<const QObject*, View> registry;
    return registry;
}

const View* viewOf(const QObject* object) {
    const auto found = views().constFind(object);
    // The pointer points into the hash, so callers use it at once and never keep it across an
    // insert or remove.
    return found == views().constEnd() ? nullptr : &*found;
}

class TextView : public QAccessibleWidget {
public:
    explicit TextView(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        const View* view = viewOf(object());
        if (t == QAccessible::Name && view) {
            const QString name = view->text();
            // An empty computed name falls back to the description set on the label itself.
            return name.isEmpty() ? widget()->accessibleDescription() : name;
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }
};

class ValueView : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ValueView(ScrollBarView* bar) : QAccessibleWidget(bar, QAccessible::ScrollBar) {}

    // Qt asks for the value interface through this cast; the base class does not know this class
    // also implements it.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        const View* view = viewOf(object());
        if (t == QAccessible::Description && view)
            return view->text();
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return user(model().Value()); }
    void setCurrentValue(const QVariant& value) override {
        bool number = false;
        const double wanted = value.toDouble(&number);
        // Non-numbers, NaN and infinities are ignored and leave the bar as it is.
        if (!number || !std::isfinite(wanted))
            return;
        const View* view = viewOf(object());
        // User units back to positions: with 360 units per 10000 positions, 90 becomes 90 * 10000
        // / 360 = 2500, and 90.01 rounds from 2500.28 to 2500.
        const double position = view ? wanted * view->positions / view->units : wanted;
        // Far beyond the ends is the end; the model clamps the rest.
        const double bounded =
            std::clamp(position, double(model().Min()) - 1, double(model().Max()) + 1);
        model().setValue(static_cast<int>(std::lround(bounded)));
    }
    QVariant maximumValue() const override { return user(model().Max()); }
    QVariant minimumValue() const override { return user(model().Min()); }
    // Range and step are converted like the value, so tools see all of them in the same unit.
    QVariant minimumStepSize() const override { return user(model().SmallChange()); }

    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << QAccessibleActionInterface::increaseAction()
                                                << QAccessibleActionInterface::decreaseAction();
    }
    void doAction(const QString& name) override {
        if (name == QAccessibleActionInterface::increaseAction())
            model().smallStep(+1);
        else if (name == QAccessibleActionInterface::decreaseAction())
            model().smallStep(-1);
        else
            QAccessibleWidget::doAction(name);
    }

private:
    // widget() is the ScrollBarView given to the constructor, so the downcast holds.
    ScrollBar& model() const { return static_cast<ScrollBarView*>(widget())->model(); }
    double user(int position) const {
        const View* view = viewOf(object());
        // For example, position 2500 with 360 units per 10000 positions reads 2500 * 360 / 10000 =
        // 90; without a view the raw position is returned.
        return view ? position * view->units / view->positions : position;
    }
};

class PictureView : public QAccessibleWidget {
public:
    explicit PictureView(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override {
        const View* view = viewOf(object());
        if (t == QAccessible::Description && view)
            return view->text();
        return QAccessibleWidget::text(t);
    }
};

// The class name Qt passes is ignored; the registry alone decides, by object address.
QAccessibleInterface* makeView(const QString&, QObject* object) {
    const View* view = viewOf(object);
    if (!view)
        return nullptr;
    switch (view->kind) {
    case View::Text:
        return new TextView(static_cast<QLabel*>(object));
    case View::Value:
        return new ValueView(static_cast<ScrollBarView*>(object));
    case View::Picture:
        break;
    }
    // Picture views, and any kind not handled above, are served by PictureView.
    return new PictureView(static_cast<QWidget*>(object));
}

void install(QWidget& widget, View view) {
    // Installed once, on the first install() call, through the static's one-time initialisation.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(makeView);
        return true;
    }();
    (void)factoryInstalled;
    // Connected only on the first registration, so showing a widget again replaces its View
    // without a second destroyed handler.
    if (!views().contains(&widget))
        QObject::connect(&widget, &QObject::destroyed, [](QObject* gone) { views().remove(gone); });
    views().insert(&widget, std::move(view));
    // Qt makes an interface as soon as a widget announces anything, which happens while it is
    // built; drop it, so that the next query makes this view.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace

namespace accessibleviews {

void showText(QLabel& label, Text name) {
    // Qt announces a label's new text only while it has no fixed name.
    label.setAccessibleName(QString());
    install(label, {View::Text, std::move(name)});
}

void showValue(ScrollBarView& bar, double units, double positions, Text valueText) {
    install(bar, {View::Value, std::move(valueText), units, positions});
}

void showPicture(QWidget& widget, Text description) {
    install(widget, {View::Picture, std::move(description)});
}

void descriptionChanged(QObject& object) {
    // Only the event is sent; tools that act on it query the view, which computes the current
    // text.
    QAccessibleEvent event(&object, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace accessibleviews
