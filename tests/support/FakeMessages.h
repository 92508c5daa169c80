#pragma once
#include <QString>

#include <functional>
#include <vector>

#include "widgets/Ui.h"

// Records the message boxes instead of showing them.
class FakeMessages : public pairlet::Messages {
public:
    struct Shown {
        bool stopIcon;
        QString text;
        QString title;
    };
    std::vector<Shown> shown;
    std::function<void()> onShow;  // runs while the box would be up

    void stop(QWidget*, const QString& text, const QString& title) override {
        shown.push_back({true, text, title});
        if (onShow) onShow();
    }
    void info(QWidget*, const QString& text, const QString& title) override {
        shown.push_back({false, text, title});
        if (onShow) onShow();
    }
};
