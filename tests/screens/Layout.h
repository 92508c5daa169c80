#pragma once
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

struct Placed {
    const char* name;
    QRect geometry;  // relative to its parent
};

// Every named control sits exactly where the window's layout puts it.
inline void ExpectLayout(const QWidget* window, const std::vector<Placed>& controls) {
    for (const Placed& c : controls) {
        auto* widget = window->findChild<QWidget*>(QString::fromLatin1(c.name));
        ASSERT_NE(widget, nullptr) << c.name;
        EXPECT_EQ(widget->geometry(), c.geometry) << c.name;
    }
}

// The text, wrapped at the control's width, fits whole inside `room`. The
// strip below the last baseline counts only as deep as the text's glyphs
// reach: a line without descenders may lose its empty bottom pixels.
inline void ExpectTextFits(const QWidget* widget, const QString& text, QSize room,
                           bool wrap) {
    const QFontMetrics metrics(widget->font());
    const int flags = wrap ? Qt::TextWordWrap : 0;
    const QRect needed = metrics.boundingRect(QRect(QPoint(0, 0), room), flags, text);
    const int inkBelowBaseline = std::max(0, metrics.tightBoundingRect(text).bottom() + 1);
    const int inkHeight = needed.height() - metrics.descent() + inkBelowBaseline;
    EXPECT_LE(needed.width(), room.width()) << text.toStdString();
    EXPECT_LE(inkHeight, room.height()) << text.toStdString();
}
