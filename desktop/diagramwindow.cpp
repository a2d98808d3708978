#include "diagramwindow.h"

#include "design.h"
#include "form1.h"
#include "keplericon.h"
#include "layout.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeySequence>
#include <QScreen>

#include <algorithm>

namespace {
QSize diagramSize() {
    const design::Size size = design::diagramSize();
    return {size.width, size.height};
}
} // namespace

DiagramWindow::DiagramWindow(const texts::Language& language, const Palette& colours)
    : picture_(this, colours.background, diagramSize()) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setObjectName(QStringLiteral("Diagram"));
    setWindowTitle(qstr(language.diagram.title));
    setWindowIcon(kepler::applicationIcon());
    setFixedSize(picture_.size());
    // The main window alone keeps the program running.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Opening it leaves the keys with the window's controls, as the page's panel does.
    setAttribute(Qt::WA_ShowWithoutActivating);
    picture_.setObjectName(QStringLiteral("DiagramPicture"));
    picture_.setAccessibleName(qstr(language.diagram.title));
    // A screen reader reads the picture as soon as the window is active.
    picture_.setFocusPolicy(Qt::TabFocus);
    picture_.setFocus();

    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Escape), QKeySequence(QStringLiteral("Ctrl+W"))}) {
        auto* closing = new QAction(this);
        closing->setShortcut(keys);
        connect(closing, &QAction::triggered, this, &QWidget::close);
        addAction(closing);
    }
}

void DiagramWindow::bind(Form1& form) {
    form_ = &form;
    form.attachDiagram(picture_.surface());
    // A new pixel ratio makes a new, blank image.
    picture_.setRatioHandler([this] {
        if (form_->diagramOpen())
            form_->zeichnen();
    });
}

void DiagramWindow::showBeside(const QWidget& window) {
    const QScreen* screen = window.screen();
    const QRect frame = window.frameGeometry();
    // Not shown yet, this window's frame is taken to be as wide as the main window's.
    const QSize margins = frame.size() - window.size();
    const QRect available = screen ? screen->availableGeometry() : frame;
    move(besideWindow(frame, size() + margins, available));
    show();
}

void DiagramWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (form_ && form_->diagramOpen())
        form_->showDiagram(false);
}

QPoint besideWindow(const QRect& window, const QSize& size, const QRect& available) {
    int x = window.right() + 1;
    if (x + size.width() > available.right() + 1 && window.left() - size.width() >= available.left())
        x = window.left() - size.width();
    // Where neither side has room, as far right as fits; the left edge counts most.
    x = std::max(std::min(x, available.right() + 1 - size.width()), available.left());
    const int y = std::max(std::min(window.top(), available.bottom() + 1 - size.height()),
                           available.top());
    return {x, y};
}
