#pragma once
#include <QString>

#include <cstdio>

#include "widgets/Ui.h"

namespace pairlet::test {

// For a program run by a test: a message box would wait for a click nobody
// gives, so its text goes to stderr.
class PrintedMessages final : public Messages {
public:
    void stop(QWidget*, const QString& text, const QString&) override { print(text); }
    void info(QWidget*, const QString& text, const QString&) override { print(text); }

private:
    static void print(const QString& text) { std::fprintf(stderr, "message: %s\n", qPrintable(text)); }
};

}  // namespace pairlet::test
