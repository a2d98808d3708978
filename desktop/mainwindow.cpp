#include "mainwindow.h"

#include "accessibility.h"
#include "diagramwindow.h"

#include "keplericon.h"
#include "layout.h"
#include "picturemenu.h"
#include "setupapply.h"
#include "viewnamed.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>

namespace {
std::string userDecimalSeparator() {
    return QLocale().decimalPoint().toStdString();
}
} // namespace

MainWindow::MainWindow(const texts::Language& language, const Palette& colours, QWidget* parent)
    : QWidget(parent), P(this, colours.background),
      diagram_(std::make_unique<DiagramWindow>(language, colours)),
      form_(P.surface(), userDecimalSeparator(), language, colours) {
    design();
    bindTimer();
    diagram_->bind(form_);
    form_.DoEvents = [] { QCoreApplication::processEvents(); };
    // A new pixel ratio makes a new, blank image: the figure must be there again at once.
    P.setRatioHandler([this] {
        if (loaded_)
            form_.zeichnen();
    });
    pictureMenu_ = std::make_unique<PictureMenu>(PictureMenu::Host{
        *this, form_, P, [this] { return setup(); },
        // Through the member, which whoever keeps the window sets after it is made.
        [this](const SetupState& state) { reopen(state); }});
    // Opened with the window shown, it comes beside it once the window is (see setVisible).
    form_.diagramShown = [this](bool open) {
        pictureMenu_->showOpen();
        if (!open) {
            // The keys go back to the window's controls, not to no window at all.
            const bool active = diagram_->isActiveWindow();
            diagram_->hide();
            if (active)
                activateWindow();
        } else if (isVisible()) {
            diagram_->showBeside(*this);
        }
    };
    P.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&P, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pictureMenu_->menu().popup(P.mapToGlobal(at)); });
    accessibility_ = std::make_unique<Accessibility>(*this);
}

void MainWindow::setStartSetup(const SetupState& state) {
    startSetup_ = state;
    startSetupGiven_ = true;
}

SetupState MainWindow::setup() const {
    // The language and palette the window was made in, whatever set-up it started from.
    return currentSetup(form_);
}

MainWindow::~MainWindow() {
    form_.DoEvents = nullptr;
}

void MainWindow::design() {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(qstr(form_.texts().title));
    setWindowIcon(kepler::applicationIcon());
    const design::Size size = design::windowSize();
    setFixedSize(size.width, size.height);
    setObjectName(QStringLiteral("Form1"));

    const Palette& chosen = form_.colours();
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor::fromRgb(chosen.background));
    colours.setColor(QPalette::WindowText, QColor::fromRgb(chosen.text));
    colours.setColor(QPalette::Disabled, QPalette::WindowText, QColor::fromRgb(chosen.greyedText));
    setPalette(colours);
    setAutoFillBackground(true);
    setFont(fontFor(design::kWindow.font));

    // Widgets in the design's order, which also decides which lies on top where they touch.
    std::vector<QWidget*> focusChain;
    QWidget* firstFocus = nullptr;
    for (const design::Control& c : design::kControls) {
        QWidget* widget = nullptr;
        switch (c.kind) {
        case design::Kind::ScrollBar:
            widget = bars_.emplace_back(
                new ScrollBarView(form_.scrollBar(c.name), form_.colours(), this));
            break;
        case design::Kind::CheckBox:
            widget = boxes_.emplace_back(new CheckBoxView(form_.checkBox(c.name), this));
            break;
        case design::Kind::Label:
            widget = labels_.emplace_back(new LabelView(form_.label(c.name), this));
            break;
        case design::Kind::PictureBox:
            applyDesign(P, c);
            P.raise();
            // A tab stop, as a picture box is.
            P.setFocusPolicy(design::takesFocusOnClick(c) ? Qt::StrongFocus : Qt::TabFocus);
            widget = &P;
            break;
        case design::Kind::Timer:
            break;
        }
        if (widget && !form_.texts().of(c.name).name.empty())
            widget->setAccessibleName(qstr(form_.texts().of(c.name).name));
        if (widget && design::takesFocus(c))
            focusChain.push_back(widget);
        if (&c == &design::firstFocus())
            firstFocus = widget;
    }
    // Labels take no focus; a disabled box drops out of the chain by itself.
    for (std::size_t i = 1; i < focusChain.size(); ++i)
        setTabOrder(focusChain[i - 1], focusChain[i]);
    firstFocus->setFocus();

    // What a screen reader announces; the bars take their names from the labels beside them.
    label("Label2").setBuddy(&scrollBar("HScroll1"));
    label("Label3").setBuddy(&scrollBar("HScroll2"));
    label("Label4").setBuddy(&scrollBar("HScroll3"));
    label("Label5").setBuddy(&checkBox("cWny"));
    for (CheckBoxView* box : boxes_) {
        if (box->accessibleName().isEmpty())
            box->setAccessibleName(box->text());
    }
}

void MainWindow::bindTimer() {
    timer1_.setTimerType(Qt::PreciseTimer);
    timer1_.setInterval(form_.Timer1.Interval());
    form_.Timer1.changed.connect([this] {
        // Enabling a running timer leaves it running on its old phase.
        if (form_.Timer1.Enabled() == timer1_.isActive())
            return;
        if (form_.Timer1.Enabled())
            timer1_.start();
        else
            timer1_.stop();
    });
    connect(&timer1_, &QTimer::timeout, this, [this] { form_.Timer1.tick(); });
}

CheckBoxView& MainWindow::checkBox(std::string_view name) {
    return design::viewNamed(boxes_, name);
}

ScrollBarView& MainWindow::scrollBar(std::string_view name) {
    return design::viewNamed(bars_, name);
}

LabelView& MainWindow::label(std::string_view name) {
    return design::viewNamed(labels_, name);
}

void MainWindow::setVisible(bool visible) {
    if (visible && !loaded_) {
        loaded_ = true;
        form_.Form_Load();
        if (startSetupGiven_)
            applySetup(form_, startSetup_);
    }
    QWidget::setVisible(visible);
    // The diagram's window goes and comes with this one.
    if (!visible)
        diagram_->hide();
    else if (form_.diagramOpen() && !diagram_->isVisible())
        diagram_->showBeside(*this);
}

void MainWindow::updateWindowState() {
    const Qt::WindowStates state = windowState();
    form_.WindowState = state & Qt::WindowMinimized   ? 1
                        : state & Qt::WindowMaximized ? 2
                                                      : 0;
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    updateWindowState();
    form_.Form_Resize();
}

void MainWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        updateWindowState();
        form_.Form_Resize();
    }
}
