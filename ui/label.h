#pragma once

#include <QLabel>

// A label with a caption, optional auto size and its top edge in centimetres.
// Auto size keeps the left and top edges: a single-line label takes the size of its text;
// with word wrap it keeps its width and takes the height of the wrapped text.
class Label : public QLabel {
    Q_OBJECT
public:
    Label(const QString& caption, QWidget* parent);

    QString Caption() const { return caption; }
    void setCaption(const QString& text);
    void setAutoSize(bool on);
    // Top edge in centimetres from the top of the window's client area.
    float Top() const;
    // Paints the label at once.
    void Refresh() { repaint(); }

protected:
    void changeEvent(QEvent* event) override;

private:
    void fit();

    QString caption;
    bool autoSize = false;
};
