#include "widgets/Announcer.h"

#include <QAccessible>

#include "widgets/Widgets.h"

namespace pairlet {

namespace {
constexpr int kFirstSlots = 4;  // the most sentences one game event brings
}

Announcer::Announcer(QWidget* parent) : region_(new AnnounceRegion(parent)) {
    installHooks();
    region_->setObjectName(QStringLiteral("announcements"));
    region_->setGeometry(0, 0, 0, 0);
    region_->setFocusPolicy(Qt::NoFocus);
    region_->hide();
    for (int i = 0; i < kFirstSlots; ++i) addSlot(pool_.size());
    clock_.start();
}

AnnounceSlot* Announcer::addSlot(size_t at) {
    auto* slot = new AnnounceSlot(region_);
    slot->setFocusPolicy(Qt::NoFocus);
    slot->setGeometry(0, 0, 0, 0);
    pool_.insert(pool_.begin() + qsizetype(at), slot);
    lastUse_.insert(lastUse_.begin() + qsizetype(at), -kReuseAfterMs);
    return slot;
}

void Announcer::say(const QString& sentence) {
    // Nothing can listen before the first window is on screen.
    if (sentence.isEmpty() || !AssistiveToolsMayListen()) return;
    const qint64 now = clock_.elapsed();
    // A slot maybe not read yet is left alone: a new one takes its turn.
    // Hidden and without a description, a slot costs little.
    AnnounceSlot* slot = now - lastUse_[next_] >= kReuseAfterMs ? pool_[next_] : addSlot(next_);
    lastUse_[next_] = now;
    next_ = (next_ + 1) % pool_.size();
    // The description stays empty: Orca would read a stale one after every name.
    slot->setAccessibleName(sentence);
    QAccessibleEvent shown(slot, QAccessible::ObjectShow);
    TellAssistiveTools(&shown);
}

}  // namespace pairlet
