#pragma once

#include <QApplication>
#include <QHash>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QtTest>

#include "platform/listbox.h"

// A user's gestures on a list, for tests at every level: the runtime's own list and every list window.
namespace zelvo::test {

// Where a click on `row` lands in the list's viewport; the row is scrolled into sight first, as a user would.
inline QPoint rowPoint(platform::ListBox* list, int row)
{
    const QModelIndex index = list->model()->index(row, 0);
    list->scrollTo(index);
    return list->visualRect(index).center();
}

// The rows the view highlights.
inline QList<int> selectedRows(const platform::ListBox* list)
{
    QList<int> rows;
    for (const QModelIndex& index : list->selectionModel()->selectedRows())
        rows << index.row();
    return rows;
}

inline void sendMouse(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, pos, target->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

// Performs one gesture named "kind:argument" on the list, as a user would:
//   click:R, rightclick:R, Ctrlclick:R, Shiftclick:R, double:R   a click on row R
//   drag:A-B        press on row A, move across every row to B, release there
//   key:NAME, keyCtrl:NAME, keyShift:NAME, keyCtrlShift:NAME       a key (Up, Down, PageUp, PageDown, Home, End,
//                   Left, Right, Tab, Space, A) with its modifiers
//   type:TEXT       typed keys (the view's keyboard search)
//   wheel:, wheelCtrl:, wheelShift:                               one step of the wheel down
//   focus:          the list takes the focus
inline void performGesture(platform::ListBox* list, const QString& gesture)
{
    const QString kind = gesture.section(QLatin1Char(':'), 0, 0);
    const QString arg = gesture.section(QLatin1Char(':'), 1);
    QWidget* viewport = list->viewport();
    Qt::KeyboardModifiers mods;
    if (kind.contains(QLatin1String("Ctrl")))
        mods |= Qt::ControlModifier;
    if (kind.contains(QLatin1String("Shift")))
        mods |= Qt::ShiftModifier;

    if (kind.endsWith(QLatin1String("click"))) {
        const Qt::MouseButton button = kind.startsWith(QLatin1String("right")) ? Qt::RightButton : Qt::LeftButton;
        QTest::mouseClick(viewport, button, mods, rowPoint(list, arg.toInt()));
    } else if (kind == QLatin1String("double")) {
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, rowPoint(list, arg.toInt()));
    } else if (kind == QLatin1String("drag")) {
        const int from = arg.section(QLatin1Char('-'), 0, 0).toInt();
        const int to = arg.section(QLatin1Char('-'), 1).toInt();
        sendMouse(viewport, QEvent::MouseButtonPress, rowPoint(list, from), Qt::LeftButton, Qt::LeftButton);
        for (int r = from; r != to;) {
            r += to > from ? 1 : -1;
            sendMouse(viewport, QEvent::MouseMove, rowPoint(list, r), Qt::NoButton, Qt::LeftButton);
        }
        sendMouse(viewport, QEvent::MouseButtonRelease, rowPoint(list, to), Qt::LeftButton, Qt::NoButton);
    } else if (kind.startsWith(QLatin1String("key"))) {
        static const QHash<QString, Qt::Key> keys { { QStringLiteral("Up"), Qt::Key_Up },
            { QStringLiteral("Down"), Qt::Key_Down }, { QStringLiteral("PageUp"), Qt::Key_PageUp },
            { QStringLiteral("PageDown"), Qt::Key_PageDown }, { QStringLiteral("Home"), Qt::Key_Home },
            { QStringLiteral("End"), Qt::Key_End }, { QStringLiteral("Left"), Qt::Key_Left },
            { QStringLiteral("Right"), Qt::Key_Right }, { QStringLiteral("Tab"), Qt::Key_Tab },
            { QStringLiteral("Space"), Qt::Key_Space }, { QStringLiteral("A"), Qt::Key_A } };
        QVERIFY2(keys.contains(arg), qPrintable(gesture));
        QTest::keyClick(list, keys.value(arg), mods);
    } else if (kind == QLatin1String("type")) {
        QTest::keyClicks(list, arg);
    } else if (kind.startsWith(QLatin1String("wheel"))) {
        const QPoint pos(20, 20);
        QWheelEvent e(
            pos, viewport->mapToGlobal(pos), QPoint(), QPoint(0, -120), Qt::NoButton, mods, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &e);
    } else if (kind == QLatin1String("focus")) {
        list->clearFocus();
        list->setFocus(Qt::TabFocusReason);
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(list, &in);
    } else {
        QFAIL(qPrintable(QStringLiteral("unknown gesture ") + gesture));
    }
}

} // namespace zelvo::test
