#pragma once

#include <QHash>
#include <QMenuBar>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <typeinfo>

namespace platform {

class MenuItem;

// A fixed-size top-level window whose controls sit at exact pixel positions in its content area. One window per
// class: reach it through Window::instance<T>(), which builds it on first use and runs its events in the order
// Layout, CreateControls, AddMenuHandlers, Open. A closed window stays the instance until it is deleted (at the next
// turn of the event loop, or once no thread body is on the call stack): until then instance() returns it, closing
// and hidden, rather than building another.
class Window : public QWidget {
    Q_OBJECT
public:
    explicit Window(const QString& className);
    ~Window() override;

    template <class W> static W& instance()
    {
        const QString key = W::kClassName;
        if (Window* existing = lookup(key))
            return static_cast<W&>(*existing);
        W* w = new W();
        w->build();
        return *w;
    }
    template <class W> static W* existing() { return static_cast<W*>(lookup(W::kClassName)); }
    static Window* lookup(const QString& className);
    // Closes and forgets every window (quitting, and tests that start a new program).
    static void closeAll();

    QString className() const { return m_className; }
    QWidget* content() const { return m_content; }

    // Geometry: Width and Height are the content size. Left and Top are where the window stands on the screen now
    // (its client area, without the frame the window manager adds), also after the user or the window manager
    // moved it; setting them moves it in the same measure, so a value set reads back unchanged.
    int Left() const { return geometry().x(); }
    int Top() const { return geometry().y(); }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void setLeft(int left);
    void setTop(int top);
    void setContentSize(int width, int height);
    QString Title() const { return windowTitle(); }
    void setTitle(const QString& title) { setWindowTitle(title); }
    bool Visible() const { return isVisible(); }
    void Show();
    void Hide() { hide(); }
    void Close()
    {
        m_closing = true;
        close();
        m_closing = false;
    }
    // Without a close box a close request from the window manager is ignored.
    void setHasCloseBox(bool has);
    bool HasCloseBox() const { return m_hasCloseBox; }
    void setMinimizeButton(bool has);
    // Placement setting for small dialog-like windows: first shown centred on the main screen rather than where
    // the platform puts a new window (over the main window's commands).
    void placeCentredOnScreen();
    // Designer setting: a visible window shows itself once built, before its Open handling runs.
    void setVisibleSetting(bool visible) { m_visibleSetting = visible; }

    // Pointer position in content coordinates.
    int MouseX() const;
    int MouseY() const;

    // Menu bar shared by the application and the main window; handlers are found by item name.
    void setMenuBar(MenuItem* bar);
    void AddMenuHandler(const QString& itemName, std::function<bool()> handler);
    QMenuBar* menuBarWidget() const { return m_menuBar; }

    // Controls: found by objectName (and "Index" for control arrays).
    QWidget* control(const QString& name, int index = -1) const;
    template <class C> C* find(const QString& name, int index = -1) const
    {
        return qobject_cast<C*>(control(name, index));
    }

protected:
    virtual void Layout() { }
    virtual void CreateControls() { }
    virtual void AddMenuHandlers() { }
    virtual void Event_Open() { }
    virtual void Event_Close() { }

    void closeEvent(QCloseEvent* event) override;
    // Return and Enter press the window's default push button, Escape its cancel button, as in a dialog.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build();
    void triggerMenu(const QString& name);
    void applyLayoutHeight();
    void moveTo(int left, int top);

    QString m_className;
    QWidget* m_content = nullptr;
    QMenuBar* m_menuBar = nullptr;
    QHash<QString, std::function<bool()>> m_menuHandlers;
    // Where the platform puts a window the program has not placed.
    static constexpr int kDefaultLeft = 40;
    static constexpr int kDefaultTop = 60;
    int m_width = 100;
    int m_height = 100;
    bool m_hasCloseBox = true;
    bool m_closing = false;
    bool m_closed = false; // its close was accepted; it is deleted soon
    bool m_visibleSetting = true;
};

// A menu or menu item of the platform's menu tree.
class MenuItem {
public:
    explicit MenuItem(
        const QString& name = QString(), const QString& text = QString(), const QString& shortcut = QString())
        : Name(name)
        , Text(text)
        , KeyboardShortcut(shortcut)
    {
    }
    ~MenuItem() { qDeleteAll(m_children); }
    QString Name;
    QString Text;
    QString KeyboardShortcut;
    bool AutoEnable = true;

    void Append(MenuItem* child) { m_children.append(child); }
    MenuItem* Child(const QString& name) const;
    const QList<MenuItem*>& children() const { return m_children; }

private:
    QList<MenuItem*> m_children;
};

} // namespace platform
