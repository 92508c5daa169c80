#pragma once
#include <QApplication>
#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace pairlet::test {

// Answers modal windows as they come up: each step takes the next modal
// window, once it has the keyboard, in order. Past the deadline a window
// still open is closed and the test fails, so a broken test fails instead
// of hanging; so does a step left over when the driver goes. Given no steps,
// it fails the test on any modal window that comes up, and closes it; told
// AfterLast::NoMore, it does so too for any window after its last step.
class ModalDriver {
public:
    using Step = std::function<void(QDialog*)>;
    enum class AfterLast { Stop, NoMore };

    explicit ModalDriver(std::vector<Step> steps, std::chrono::milliseconds deadline = std::chrono::seconds(5),
                         AfterLast after = AfterLast::Stop)
        : steps_(steps.begin(), steps.end()), noMore_(after == AfterLast::NoMore) {
        poll_.setInterval(5);
        QObject::connect(&poll_, &QTimer::timeout, &context_, [this] { poll(); });
        poll_.start();
        watchdog_.setSingleShot(true);
        QObject::connect(&watchdog_, &QTimer::timeout, &context_, [this] { giveUp(); });
        watchdog_.start(int(deadline.count()));
    }
    explicit ModalDriver(Step step) : ModalDriver(std::vector<Step>{std::move(step)}) {}
    ~ModalDriver() {
        if (!steps_.empty() && !gaveUp_) ADD_FAILURE() << steps_.size() << " modal window(s) never came up";
    }
    ModalDriver(const ModalDriver&) = delete;
    ModalDriver& operator=(const ModalDriver&) = delete;

    // Object names of the windows answered so far.
    const std::vector<std::string>& answered() const { return answered_; }
    bool done() const { return steps_.empty(); }

private:
    void poll() {
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!modal || modal == last_) return;
        if (steps_.empty()) {  // none were given, or told no more: polling stops after the last otherwise
            ADD_FAILURE() << "a modal window came up: " << modal->objectName().toStdString();
            modal->done(QDialog::Rejected);
            return;
        }
        if (QApplication::activeWindow() != modal) {
            modal->activateWindow();
            return;
        }
        last_ = modal;
        Step step = std::move(steps_.front());
        steps_.pop_front();
        answered_.push_back(modal->objectName().toStdString());
        if (steps_.empty() && !noMore_) poll_.stop();
        step(modal);
    }

    void giveUp() {
        poll_.stop();
        if (steps_.empty() && !(last_ && last_->isVisible())) return;
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            ADD_FAILURE() << "modal window left open: " << dialog->objectName().toStdString();
            dialog->done(QDialog::Rejected);
        }
        gaveUp_ = true;
    }

    std::deque<Step> steps_;
    std::vector<std::string> answered_;
    QPointer<QDialog> last_;
    bool gaveUp_ = false;
    const bool noMore_;
    QObject context_;
    QTimer poll_;
    QTimer watchdog_;
};

// A step for a window of class W, handed to answer as one; another window
// up in its place fails the test and is left to the deadline.
template <class W, class Answer>
ModalDriver::Step Expect(Answer answer) {
    return [answer](QDialog* d) {
        auto* window = qobject_cast<W*>(d);
        ASSERT_NE(window, nullptr) << "another window came up: " << d->objectName().toStdString();
        answer(window);
    };
}

}  // namespace pairlet::test
