#pragma once

#include "redrawhost.h"

#include <QMetaType>
#include <QSet>
#include <QString>

#include <array>
#include <initializer_list>

// The display options as the eight check boxes hold them, indexed by Option.
struct Options {
    std::array<int, 8> values{};
    std::array<bool, 8> enabled{};

    // As the window starts: every box checked but cPrj, every box enabled.
    static Options start();
    // Every box unchecked and enabled.
    static Options none();
    Options& set(std::initializer_list<Option> options, int value);
    Options& disable(std::initializer_list<Option> options);
};
Q_DECLARE_METATYPE(Options)

// The window as the redraw sees it. Calls named in `failing` throw: "value cKB",
// "enabled cPrj", "timeValue", "timeMax", "setReadout", "refreshReadout".
class FakeHost : public RedrawHost {
public:
    Options options = Options::start();
    int time = 1000;
    int max = 10000;
    QSet<QString> failing;

    QString readout;
    int readoutRefreshes = 0;

    int value(Option option) const override;
    bool enabled(Option option) const override;
    int timeValue() const override;
    int timeMax() const override;
    void setReadout(const QString& text) override;
    void refreshReadout() override;

private:
    void mayFail(const QString& call) const;
};

QString optionName(Option option);
