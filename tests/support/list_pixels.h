#pragma once

#include <QHeaderView>
#include <QImage>
#include <QRegion>
#include <QScreen>
#include <QWidget>

#include "platform/listbox.h"

// What a list really shows on the screen, read where a player sees it.
namespace zelvo::test {

// The pixels the top-level window of `widget` shows now. On the offscreen platform the screen's grab of a window reads
// its backing store: the pixels painted so far, without painting anything again (QWidget::grab() paints the widget
// afresh, so it would show what a full repaint shows rather than what the window shows).
inline QImage shownPixels(const QWidget* widget)
{
    const QWidget* window = widget->window();
    return window->screen()->grabWindow(window->winId()).toImage();
}

// The part of the list's viewport that no cell covers (below the last row, right of the last column), in the
// coordinates of the list's top-level window.
inline QRegion uncoveredArea(const platform::ListBox* list)
{
    const QWidget* viewport = list->viewport();
    const int right = list->horizontalHeader()->length() - list->horizontalHeader()->offset();
    const int bottom = list->verticalHeader()->length() - list->verticalHeader()->offset();
    const QRegion area = QRegion(viewport->rect()).subtracted(QRect(0, 0, right, bottom));
    return area.translated(viewport->mapTo(viewport->window(), QPoint(0, 0)));
}

// The first pixel of `area` in `image` that is not `colour`, described for a failure message; empty when there is none.
inline QString pixelNotOf(const QImage& image, const QRegion& area, const QColor& colour)
{
    for (const QRect& rect : area) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const QColor shown = image.pixelColor(x, y);
                if (shown.rgb() != colour.rgb())
                    return QStringLiteral("(%1, %2) shows %3, not %4").arg(x).arg(y).arg(shown.name(), colour.name());
            }
        }
    }
    return QString();
}

} // namespace zelvo::test
