#pragma once

#include "imagesurface.h"

#include <QWidget>

// The picture box the figure is drawn on: a fixed-size widget that shows the surface's image.
// The image follows the widget's device pixel ratio; after a change it is blank until the next
// redraw. Refresh on the surface repaints the widget at once.
class SurfaceWidget : public QWidget {
public:
    explicit SurfaceWidget(QWidget* parent = nullptr);

    Surface& surface() { return surface_; }
    const QImage& image() const { return surface_.image(); }

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void followDevicePixelRatio();

    ImageSurface surface_;
};
