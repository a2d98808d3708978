#pragma once

#include "imagesurface.h"

#include <QWidget>

#include <functional>

// The picture box the figure is drawn on: a fixed-size widget that only shows the surface's
// image. The image follows the widget's device pixel ratio; after a change it is made anew and
// the ratio handler draws the figure again at once. Refresh on the surface repaints at once the
// part of the widget whose image changed since the last Refresh.
class SurfaceWidget : public QWidget {
public:
    // `size` in logical pixels; empty for the picture box's.
    explicit SurfaceWidget(QWidget* parent = nullptr,
                           Rgb background = palette::kStandard.background, QSize size = {});

    Surface& surface() { return surface_; }
    const QImage& image() const { return surface_.image(); }
    // Called after the image was made anew for another pixel ratio.
    void setRatioHandler(std::function<void()> handler) { ratioHandler_ = std::move(handler); }

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void followDevicePixelRatio();

    ImageSurface surface_;
    std::function<void()> ratioHandler_;
};
