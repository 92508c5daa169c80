#pragma once
#include <QApplication>
#include <QDialog>
#include <QObject>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

// Drives the next modal window once it is on screen. A window still open
// after a few seconds is closed, so a broken test fails instead of hanging.
class ModalDriver {
public:
    explicit ModalDriver(std::function<void(QDialog*)> drive) {
        QTimer::singleShot(0, &context_, [drive] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr) << "no modal window came up";
            dialog->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(dialog, 2000));
            drive(dialog);
        });
        watchdog_.setSingleShot(true);
        QObject::connect(&watchdog_, &QTimer::timeout, &context_, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                ADD_FAILURE() << "modal window left open: " << dialog->objectName().toStdString();
                dialog->done(QDialog::Rejected);
            }
        });
        watchdog_.start(5000);
    }

private:
    QObject context_;
    QTimer watchdog_;
};
