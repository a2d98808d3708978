#include "surfacewidget.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

SurfaceWidget::SurfaceWidget(QWidget* parent, Rgb background, QSize size)
    : QWidget(parent), surface_(devicePixelRatioF(), background, size) {
    setFixedSize(surface_.size());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(background));
    setPalette(pal);
    // The image covers the whole widget, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A tick of the diagram changes only its two points: copying the whole image to the window
    // each time would cost more than drawing them.
    surface_.setRefreshHandler([this](const QRect& changed) {
        if (!changed.isEmpty())
            repaint(changed);
    });
}

void SurfaceWidget::followDevicePixelRatio() {
    const qreal dpr = devicePixelRatioF();
    if (qFuzzyCompare(surface_.image().devicePixelRatio(), dpr))
        return;
    surface_.setDevicePixelRatio(dpr);
    if (ratioHandler_)
        ratioHandler_();
    update();
}

bool SurfaceWidget::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::ScreenChangeInternal:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    case QEvent::DevicePixelRatioChange:
#endif
        followDevicePixelRatio();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void SurfaceWidget::showEvent(QShowEvent* event) {
    followDevicePixelRatio();
    QWidget::showEvent(event);
}

void SurfaceWidget::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QRect r = event->rect();
    const qreal dpr = surface_.image().devicePixelRatio();
    p.drawImage(r, surface_.image(),
                QRectF(r.x() * dpr, r.y() * dpr, r.width() * dpr, r.height() * dpr));
}
