#pragma once

#include "eventgate.h"

#include <QObject>
#include <QString>

class Form1;
class LabelView;
class MainWindow;
class ScrollBarView;
class SurfaceWidget;

// What the window tells assistive tools, in the words every front end uses: the e label and the
// readout read by their text, the bars' values in the user's terms, the figure and the diagram
// described as they are now. While the animation runs the time, the readout, the figure and the
// diagram change 40 times a second; their events are held back then and sent once when it stops, so that a screen reader
// is not flooded. Whatever the user moves is announced at once.
class Accessibility : public QObject {
public:
    explicit Accessibility(MainWindow& window);

private:
    bool held(const QAccessibleEvent& event) const;
    void figureMayHaveChanged();
    void sendFigure();
    void sendDiagram();
    void animationSwitched();

    Form1& form_;
    LabelView& readout_;
    ScrollBarView& time_;
    SurfaceWidget& picture_;
    SurfaceWidget& diagram_;
    EventGate gate_;
    QString figureSent_;
    QString diagramSent_;
    bool figurePending_ = false;
};
