#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>

namespace bramble {

// What the screen shows of a top-level `window` once its pending paints
// are done: the pixels its paints left, each over what was there before,
// as the offscreen platform keeps them. A window that paints only what
// changed shows here what a paint of the whole of it shows.
inline QImage OnScreen(QWidget* window)
{
    QCoreApplication::processEvents();
    return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The whole window painted at once, to hold OnScreen against.
inline QImage PaintedWhole(QWidget* window)
{
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace bramble
