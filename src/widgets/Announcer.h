#pragma once
#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <deque>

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
// descriptions, values, alerts): only a notification object being shown,
// whose name it then asks for. An answer that takes longer than 800 ms
// (the program busy with an effect or a sound played to its end) makes
// AT-SPI give the program up as hung and the sentence is lost; so sentences
// wait until the program is back in its event loop, or until flush() just
// before a window that waits for the player. Each sentence is a new object
// that keeps its name (assistive tools may keep a name they once read), let
// go only long after; sentences said together are spoken in order.
class Announcer {
public:
    // The region is hidden inside parent and takes no room.
    explicit Announcer(QWidget* parent);

    void say(const QString& sentence);
    // Tells the sentences waiting now.
    void flush();

    AnnounceRegion* region() const { return region_; }
    // Sentences still held.
    int held() const { return int(said_.size()); }

    // How long a sentence is held: far longer than any client takes to read it.
    static constexpr qint64 kHoldMs = 30000;

private:
    struct Said {
        AnnounceSlot* slot;
        qint64 when;
    };
    AnnounceRegion* region_;
    QStringList waiting_;
    bool flushQueued_ = false;
    std::deque<Said> said_;
    QElapsedTimer clock_;
};

}  // namespace pairlet
