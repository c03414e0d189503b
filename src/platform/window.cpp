#include "window.h"

#include <QAction>

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <algorithm>

#include "controls.h"
#include "services.h"
#include "thread.h"

namespace platform {

namespace {

    QHash<QString, Window*>& registry()
    {
        static QHash<QString, Window*> r;
        return r;
    }

} // namespace

Window::Window(const QString& className)
    : QWidget(nullptr)
    , m_className(className)
{
    setObjectName(className.section(QLatin1Char('.'), 0, 0));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
        | Qt::WindowMinimizeButtonHint);
    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("content"));
    m_content->setAutoFillBackground(true);
    QPalette pal = m_content->palette();
    pal.setColor(QPalette::Window, Qt::white);
    m_content->setPalette(pal);
    // The registry holds the window from its creation on, so a getter called while it is built finds it.
    registry().insert(className, this);
    moveTo(kDefaultLeft, kDefaultTop);
    applyLayoutHeight();
}

Window::~Window()
{
    if (registry().value(m_className) == this)
        registry().remove(m_className);
}

Window* Window::lookup(const QString& className)
{
    return registry().value(className, nullptr);
}

void Window::closeAll()
{
    Scheduler::instance().deletePendingNow();
    const auto windows = registry().values();
    registry().clear();
    for (Window* w : windows) {
        w->m_closing = true;
        delete w;
    }
}

void Window::build()
{
    Layout();
    CreateControls();
    AddMenuHandlers();
    if (m_visibleSetting)
        show();
    Event_Open();
}

void Window::applyLayoutHeight()
{
    int bar = 0;
    if (m_menuBar) {
        bar = m_menuBar->sizeHint().height();
        m_menuBar->setGeometry(0, 0, m_width, bar);
    }
    m_content->setGeometry(0, bar, m_width, m_height);
    setFixedSize(m_width, m_height + bar);
}

void Window::setContentSize(int width, int height)
{
    m_width = width;
    m_height = height;
    applyLayoutHeight();
}

void Window::moveTo(int left, int top)
{
    // The client area goes where it is asked to, whatever frame the window manager draws round it: the same measure
    // Left and Top read.
    setGeometry(QRect(QPoint(left, top), size()));
}

void Window::setLeft(int left)
{
    moveTo(left, Top());
}

void Window::setTop(int top)
{
    moveTo(Left(), top);
}

void Window::Show()
{
    // Shown means in view: a window the user minimised comes back too.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        raise();
}

void Window::placeCentredOnScreen()
{
    const QSize screen = ScreenSize();
    moveTo(std::max(0, (screen.width() - m_width) / 2), std::max(0, (screen.height() - m_height) / 2));
}

void Window::setHasCloseBox(bool has)
{
    m_hasCloseBox = has;
    setWindowFlag(Qt::WindowCloseButtonHint, has);
}

void Window::setMinimizeButton(bool has)
{
    setWindowFlag(Qt::WindowMinimizeButtonHint, has);
}

int Window::MouseX() const
{
    return m_content->mapFromGlobal(MousePosition()).x();
}

int Window::MouseY() const
{
    return m_content->mapFromGlobal(MousePosition()).y();
}

MenuItem* MenuItem::Child(const QString& name) const
{
    for (MenuItem* c : m_children)
        if (c->Name == name)
            return c;
    return nullptr;
}

static QKeySequence shortcutOf(const QString& text)
{
    if (text.isEmpty())
        return QKeySequence();
    QString t = text;
    t.replace(QLatin1String("Cmd+"), QLatin1String("Ctrl+"));
    return QKeySequence(t);
}

void Window::setMenuBar(MenuItem* bar)
{
    if (!m_menuBar) {
        m_menuBar = new QMenuBar(this);
        m_menuBar->setObjectName(QStringLiteral("MenuBar1"));
        m_menuBar->setNativeMenuBar(false);
    }
    m_menuBar->clear();
    for (MenuItem* menu : bar->children()) {
        QMenu* m = m_menuBar->addMenu(menu->Text);
        m->setObjectName(menu->Name);
        for (MenuItem* item : menu->children()) {
            QAction* a = m->addAction(item->Text);
            a->setObjectName(item->Name);
            a->setShortcut(shortcutOf(item->KeyboardShortcut));
            const QString name = item->Name;
            connect(a, &QAction::triggered, this, [this, name] { triggerMenu(name); });
        }
    }
    applyLayoutHeight();
}

void Window::AddMenuHandler(const QString& itemName, std::function<bool()> handler)
{
    m_menuHandlers.insert(itemName, std::move(handler));
}

void Window::triggerMenu(const QString& name)
{
    auto it = m_menuHandlers.find(name);
    if (it != m_menuHandlers.end()) {
        auto handler = it.value();
        Guard([&] { handler(); });
    }
}

QWidget* Window::control(const QString& name, int index) const
{
    const auto children = m_content->findChildren<QWidget*>(name);
    for (QWidget* w : children) {
        QVariant idx = w->property("Index");
        if (index < 0 ? !idx.isValid() : (idx.isValid() && idx.toInt() == index))
            return w;
    }
    return nullptr;
}

void Window::keyPressEvent(QKeyEvent* event)
{
    // Qt gives default and cancel buttons their keys only inside a QDialog; our windows are plain widgets. A key
    // reaches here when the focused control left it unused (an edit field and a list leave Return and Escape).
    const int key = event->key();
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape)) {
        const auto buttons = m_content->findChildren<PushButton*>();
        for (PushButton* b : buttons) {
            const bool wanted = key == Qt::Key_Escape ? b->isCancelButton() : b->isDefault();
            if (wanted && b->isEnabled() && b->isVisibleTo(this)) {
                b->click();
                event->accept();
                return;
            }
        }
    }
    QWidget::keyPressEvent(event);
}

void Window::closeEvent(QCloseEvent* event)
{
    if (!m_hasCloseBox && !m_closing) {
        event->ignore(); // its lists would be lost with it
        return;
    }
    if (m_closed) {
        event->accept(); // closing already: its close handling ran once
        return;
    }
    m_closed = true;
    Guard([this] { Event_Close(); });
    // It stays the class's instance until it is deleted, so code that asks for it meanwhile (a body still on the
    // call stack, the rest of this handler) reaches this window and never builds a second one.
    if (Scheduler::instance().bodyOnStack() && testAttribute(Qt::WA_DeleteOnClose)) {
        // A thread body is on the call stack (inside a message box, say) and may still use this window until
        // it next yields: the window goes once no body runs.
        setAttribute(Qt::WA_DeleteOnClose, false);
        Scheduler::instance().deleteWhenIdle(this);
    }
    event->accept();
}

} // namespace platform
