#include "controls.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStandardItemModel>

#include <algorithm>

#include "services.h"
#include "shown_text.h"
#include "window.h"

namespace platform {

void placeControl(
    QWidget* control, Window* window, const QString& name, int left, int top, int width, int height, int index)
{
    control->setParent(window->content());
    control->setObjectName(name);
    if (index >= 0)
        control->setProperty("Index", index);
    control->setGeometry(left, top, width, height);
    control->show();
}

void setTextSize(QWidget* control, int size, bool bold)
{
    QFont f = control->font();
    f.setPixelSize(size > 0 ? std::max(size, 9) : 12);
    control->setProperty("textPixelSize", f.pixelSize());
    f.setBold(bold);
    control->setFont(f);
}

// --- BevelButton ---------------------------------------------------------------------------------------------

BevelButton::BevelButton(QWidget* parent)
    : Control<QAbstractButton>(parent)
{
    setCheckable(false);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (Action)
            Guard(Action);
    });
}

void BevelButton::setCaption(const QString& c)
{
    // Every run rewrites the result buttons' captions: one that reads so already is not painted again.
    if (c == text())
        return;
    setText(c);
    update();
}

void BevelButton::setValue(bool v)
{
    if (m_value == v)
        return;
    m_value = v;
    ++s_valueChanges;
    update();
}

void BevelButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool down = m_value || isDown();
    QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor face = down ? QColor(0x3A, 0x6E, 0xC8) : QColor(0xF4, 0xF4, 0xF4);
    QColor edge = down ? QColor(0x23, 0x4A, 0x8F) : QColor(0x9A, 0x9A, 0x9A);
    QPainterPath path;
    switch (Bevel) {
    case 5: // round ball
        path.addRoundedRect(r, r.height() / 2, r.height() / 2);
        break;
    case 6: // large bevel
        path.addRoundedRect(r, 6, 6);
        break;
    case 3:
        path.addRoundedRect(r, 3, 3);
        break;
    default:
        path.addRoundedRect(r, 2, 2);
        break;
    }
    QLinearGradient grad(r.topLeft(), r.bottomLeft());
    grad.setColorAt(0, down ? face.darker(110) : Qt::white);
    grad.setColorAt(1, down ? face : face.darker(108));
    p.fillPath(path, grad);
    p.setPen(QPen(edge, 1));
    p.drawPath(path);
    QColor textColor = down ? Qt::white : Qt::black;
    if (!isEnabled() && !down)
        textColor = QColor(0x99, 0x99, 0x99);
    p.setPen(textColor);
    p.setFont(font());
    p.drawText(rect(), Qt::AlignCenter, text());
}

// --- StaticText ----------------------------------------------------------------------------------------------

StaticText::StaticText(QWidget* parent)
    : Control<QLabel>(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void StaticText::setText(const QString& t)
{
    m_text = t;
    showText();
}

void StaticText::showText()
{
    // A text read from a file may be millions of characters long: the label lays out, measures and paints only the
    // part of it that can show in its width, whatever its font's size. Of a long text, only a part at the edge it
    // is aligned to is searched for "&&", twice the length a text is laid out whole up to: the part that can show
    // lies within it.
    const Qt::Alignment edge = wordWrap() ? Qt::AlignLeft : alignment();
    const auto [from, end] = boundedSpan(m_text, edge, 2 * kWholeTextLength);
    QString shown = m_text.mid(from, end - from);
    if (shown.contains(QLatin1String("&&")))
        shown.replace(QLatin1String("&&"), QLatin1String("&"));
    // What lies beyond that part still gives a run of digits at its edge the script they are shown in.
    const QStringView whole(m_text);
    QLabel::setText(
        wordWrap() ? boundedPart(shown) : shownPart(shown, width(), edge, whole.first(from), whole.sliced(end)));
    fitText();
}

void StaticText::setMultiline(bool on)
{
    setWordWrap(on);
    const int base = property("textPixelSize").toInt();
    if (on && base > 0 && font().pixelSize() != base) {
        QFont f = font(); // a wrapped text keeps its size: undo a fit made while it was one line
        f.setPixelSize(base);
        setFont(f);
    }
    showText();
}

void StaticText::fitText()
{
    // Japanese glyphs are wider than the texts' fixed boxes were drawn for: a one-line text that would be cut
    // off is drawn a pixel or two smaller instead.
    if (wordWrap())
        return;
    const int base = property("textPixelSize").toInt();
    if (base <= 0)
        return;
    // No glyph is wider than the font's size: a text that fits at that bound needs no measuring (labels that
    // count a running generation are set many times a second).
    if (QLabel::text().size() * base <= width() && font().pixelSize() == base)
        return;
    QFont f = font();
    f.setPixelSize(base);
    while (f.pixelSize() > 7 && QFontMetrics(f).horizontalAdvance(QLabel::text()) > width())
        f.setPixelSize(f.pixelSize() - 1);
    if (f.pixelSize() != font().pixelSize())
        setFont(f);
}

void StaticText::resizeEvent(QResizeEvent* e)
{
    QLabel::resizeEvent(e);
    showText();
}

void StaticText::setTextColor(unsigned rgb)
{
    setTextColor(RGBColor(rgb));
}

void StaticText::setTextColor(const QColor& c)
{
    m_color = c;
    m_rgb = c.isValid() && c.alpha() == 255 ? c.rgb() & 0xFFFFFFu : kNoRgb;
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, c);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, c);
    setPalette(pal);
}

void StaticText::setTextAlign(int align)
{
    m_align = align;
    Qt::Alignment h = align == 1 ? Qt::AlignHCenter : align == 2 ? Qt::AlignRight : Qt::AlignLeft;
    setAlignment(h | Qt::AlignVCenter);
    showText(); // the edge it is aligned to shows another part of a long text
}

void StaticText::mousePressEvent(QMouseEvent* e)
{
    if (MouseDown) {
        const QPoint pos = e->position().toPoint();
        Guard([&] { MouseDown(pos.x(), pos.y()); });
        return;
    }
    QLabel::mousePressEvent(e);
}

// --- CheckBox ------------------------------------------------------------------------------------------------

CheckBox::CheckBox(QWidget* parent)
    : Control<QCheckBox>(parent)
{
    connect(this, &QCheckBox::clicked, this, [this] {
        if (Action)
            Guard(Action);
    });
}

void CheckBox::setValue(bool v)
{
    setChecked(v);
}

// --- PopupMenu -----------------------------------------------------------------------------------------------

PopupMenu::PopupMenu(QWidget* parent)
    : Control<QComboBox>(parent)
{
    connect(this, qOverload<int>(&QComboBox::activated), this, [this](int i) { userPicked(i); });
}

void PopupMenu::showIndex()
{
    m_updating = true;
    setCurrentIndex(m_index);
    m_updating = false;
}

void PopupMenu::AddRow(const QString& text)
{
    addItem(text);
    showIndex(); // a combo box would select its first row by itself
}

void PopupMenu::AddSeparator()
{
    insertSeparator(count());
    showIndex();
}

void PopupMenu::DeleteAllRows()
{
    m_updating = true;
    clear();
    m_updating = false;
    m_index = -1;
}

void PopupMenu::setListIndex(int index)
{
    if (index < -1 || index >= count())
        return;
    m_index = index;
    showIndex();
    if (Change)
        Guard(Change);
}

void PopupMenu::userPicked(int index)
{
    if (m_updating || index == m_index)
        return;
    m_index = index;
    if (Change)
        Guard(Change);
}

// --- EditField, PushButton, ProgressBar ----------------------------------------------------------------------

EditField::EditField(QWidget* parent)
    : Control<QLineEdit>(parent)
{
}

PushButton::PushButton(QWidget* parent)
    : Control<QPushButton>(parent)
{
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (Action)
            Guard(Action);
    });
}

void PushButton::setDefaultButton(bool on)
{
    setDefault(on);
}

void PushButton::setCancelButton(bool on)
{
    m_cancel = on;
    if (on)
        setShortcut(QKeySequence(Qt::Key_Escape));
}

ProgressBar::ProgressBar(QWidget* parent)
    : Control<QProgressBar>(parent)
{
    setTextVisible(false);
    setMinimum(0);
}

// --- ProgressWheel -------------------------------------------------------------------------------------------

ProgressWheel::ProgressWheel(QWidget* parent)
    : Control<QWidget>(parent)
{
    m_timer.setInterval(100);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_step = (m_step + 1) % 12;
        update();
    });
}

void ProgressWheel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(width() / 2.0, height() / 2.0);
    const double radius = qMin(width(), height()) / 2.0;
    for (int i = 0; i < 12; ++i) {
        int age = (m_step - i + 12) % 12;
        QColor c(0x55, 0x55, 0x55, 255 - age * 18);
        p.setPen(QPen(c, 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, -radius * 0.45), QPointF(0, -radius * 0.9));
        p.rotate(30);
    }
}

void ProgressWheel::showEvent(QShowEvent*)
{
    m_timer.start();
}

void ProgressWheel::hideEvent(QHideEvent*)
{
    m_timer.stop();
}

// --- Canvas, Separator ---------------------------------------------------------------------------------------

Canvas::Canvas(QWidget* parent)
    : Control<QWidget>(parent)
{
}

void Canvas::setBackdrop(const QPixmap* picture)
{
    m_backdrop = picture;
    update();
}

void Canvas::paintEvent(QPaintEvent*)
{
    if (!m_backdrop || m_backdrop->isNull())
        return;
    QPainter p(this);
    p.drawPixmap(0, 0, *m_backdrop);
}

void Canvas::mousePressEvent(QMouseEvent* e)
{
    if (MouseDown) {
        const QPoint pos = e->position().toPoint();
        Guard([&] { MouseDown(pos.x(), pos.y()); });
    }
}

Separator::Separator(QWidget* parent)
    : Control<QFrame>(parent)
{
    setFrameShape(QFrame::HLine);
    setFrameShadow(QFrame::Sunken);
}

} // namespace platform
