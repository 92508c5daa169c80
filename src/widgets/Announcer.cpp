/*
 * Queues sentences and turns each into a hidden child widget whose show event carries its name to
 * assistive tools. say() arranges one flush() for the next turn of the event loop, however many
 * sentences come before it.
 */
#include "widgets/Announcer.h"

#include <QAccessible>
#include <QTimer>

#include <utility>

#include "widgets/Accessibility.h"

namespace pairlet {

Announcer::Announcer(QWidget* parent) : region_(new AnnounceRegion(parent)) {
    region_->setObjectName(QStringLiteral("announcements"));
    region_->setGeometry(0, 0, 0, 0);
    region_->setFocusPolicy(Qt::NoFocus);
    region_->hide();
    clock_.start();
}

void Announcer::say(const QString& sentence) {
    // Nothing can listen before the first window is on screen.
    if (sentence.isEmpty() || !AssistiveToolsMayListen()) return;
    waiting_ << sentence;
    if (flushQueued_) return;
    flushQueued_ = true;
    QTimer::singleShot(0, region_, [this] { flush(); });
}

void Announcer::flush() {
    // Cleared first, so that a later say() queues a new flush. After a direct call the timer still
    // fires and finds nothing waiting.
    flushQueued_ = false;
    const qint64 now = clock_.elapsed();
    // said_ is in order of time, so the first young entry ends the search.
    while (!said_.empty() && now - said_.front().when >= kHoldMs) {
        said_.front().slot->deleteLater();
        said_.pop_front();
    }
    const QStringList sentences = std::exchange(waiting_, {});
    for (const QString& sentence : sentences) {
        auto* slot = new AnnounceSlot(region_);
        slot->setFocusPolicy(Qt::NoFocus);
        // The description stays empty: Orca would read it after every name.
        slot->setAccessibleName(sentence);
        said_.push_back({slot, now});
        QAccessibleEvent shown(slot, QAccessible::ObjectShow);
        TellAssistiveTools(&shown);
    }
}

}  // namespace pairlet
