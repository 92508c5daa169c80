#pragma once
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

// A title-less dialog is its client area of exactly clientSize with a black
// one-pixel border on every side, and the client's grey just inside it.
inline void ExpectOnePixelBorder(QWidget* dialog, QSize clientSize) {
    auto* client = dialog->findChild<QWidget*>("client", Qt::FindDirectChildrenOnly);
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->geometry(), QRect(QPoint(1, 1), clientSize));
    EXPECT_EQ(dialog->size(), clientSize + QSize(2, 2));
    const QImage shot = dialog->grab().toImage();
    ASSERT_EQ(shot.size(), dialog->size());
    const int w = shot.width(), h = shot.height();
    const QRgb black = qRgb(0, 0, 0), grey = qRgb(192, 192, 192);
    int wrong = 0;
    for (int x = 0; x < w; ++x) wrong += (shot.pixel(x, 0) != black) + (shot.pixel(x, h - 1) != black);
    for (int y = 0; y < h; ++y) wrong += (shot.pixel(0, y) != black) + (shot.pixel(w - 1, y) != black);
    EXPECT_EQ(wrong, 0) << "border pixels that are not black";
    for (QPoint inside : {QPoint(1, 1), QPoint(w - 2, 1), QPoint(1, h - 2), QPoint(w - 2, h - 2)})
        EXPECT_EQ(shot.pixel(inside), grey) << inside.x() << "," << inside.y();
}
