#pragma once
#include <QElapsedTimer>
#include <QString>
#include <QWidget>

#include <vector>

namespace pairlet {

// Read by assistive tools as a status bar: a screen reader speaks what is
// announced inside it without naming a role.
class AnnounceRegion final : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

// One announced sentence, read as a notification when it is "shown".
class AnnounceSlot final : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

// Speaks short sentences through the screen reader without moving the
// focus. Orca 43 speaks nothing else a Qt 6.4 program sends (changed names,
// descriptions, values, alerts): only a notification object being shown.
// It asks for the object's name when it gets to the event, which is seconds
// later when the program was busy (an effect, a sound played to its end)
// and Orca's question waited. So each sentence takes a slot of its own, a
// slot is used again only long after, and sentences said together are
// spoken in order.
class Announcer {
public:
    // The region is hidden inside parent and takes no room.
    explicit Announcer(QWidget* parent);

    void say(const QString& sentence);

    AnnounceRegion* region() const { return region_; }
    int slotCount() const { return int(pool_.size()); }

    // A slot is used again only this long after its last sentence: far
    // longer than the program is ever busy.
    static constexpr qint64 kReuseAfterMs = 30000;

private:
    AnnounceSlot* addSlot(size_t at);

    AnnounceRegion* region_;
    std::vector<AnnounceSlot*> pool_;
    std::vector<qint64> lastUse_;
    size_t next_ = 0;
    QElapsedTimer clock_;
};

}  // namespace pairlet
