#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <span>
#include <vector>

namespace platform {

class Window;

// Puts a control into a window's content area at its exact geometry, under its name (and index for a member of
// a control array). Designer values are applied by the caller before any handler is bound.
void placeControl(
    QWidget* control, Window* window, const QString& name, int left, int top, int width, int height, int index = -1);
// Font of a control: the platform's TextSize in pixels (0 = the default size).
void setTextSize(QWidget* control, int size, bool bold = false);

// Geometry accessors every control shares: where it sits in its window's content, and its size.
template <class Base> class Control : public Base {
public:
    using Base::Base;
    int Left() const { return this->x(); }
    int Top() const { return this->y(); }
    int Width() const { return this->width(); }
    int Height() const { return this->height(); }
    void setWidth(int w) { this->resize(w, this->height()); }
    bool Enabled() const { return this->isEnabled(); }
    bool Visible() const { return this->isVisibleTo(this->parentWidget()); }
    int Index() const { return this->property("Index").isValid() ? this->property("Index").toInt() : -1; }
};

// A button that shows a pressed state. A click runs Action and never changes Value; only code sets Value.
class BevelButton : public Control<QAbstractButton> {
    Q_OBJECT
public:
    explicit BevelButton(QWidget* parent = nullptr);
    std::function<void()> Action;

    QString Caption() const { return text(); }
    void setCaption(const QString& c);
    bool Value() const { return m_value; }
    void setValue(bool v);
    // The values alone of buttons[i], which become values[i] != 0: the caller asks for the repaint (update()) when
    // it shows the change. Returns how many changed.
    static int setValuesUnpainted(std::span<BevelButton* const> buttons, const char* values)
    {
        // Without a branch: a generator writes whole boards of values that change at random.
        int changed = 0;
        for (size_t i = 0; i < buttons.size(); ++i) {
            BevelButton* b = buttons[i];
            const bool v = values[i] != 0;
            changed += int(b->m_value != v);
            b->m_value = v;
        }
        s_valueChanges += quint64(changed);
        return changed;
    }
    // Grows whenever the value of any bevel button changes: a reader of many buttons' values reads them again only
    // when this moved.
    static quint64 ValueChanges() { return s_valueChanges; }
    int Bevel = 0;
    void setBevel(int b)
    {
        Bevel = b;
        update();
    }
    QSize sizeHint() const override { return size(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool m_value = false;
    static inline quint64 s_valueChanges = 0;
};

// Static text kept exactly as set ("&&" stays "&&"); shown with "&&" as one "&". Of a long text only the part that
// can show is laid out (shownPart).
class StaticText : public Control<QLabel> {
    Q_OBJECT
public:
    explicit StaticText(QWidget* parent = nullptr);
    std::function<bool(int x, int y)> MouseDown;

    QString Text() const { return m_text; }
    void setText(const QString& t);
    QColor TextColor() const { return m_color; }
    // Whether the text colour is the opaque colour 0xRRGGBB. Inline: a generator run asks it of several labels
    // at every set, and sets a colour only when it differs.
    bool hasTextColor(unsigned rgb) const { return m_rgb == rgb; }
    void setTextColor(unsigned rgb);
    void setTextColor(const QColor& c);
    int TextAlign() const { return m_align; }
    void setTextAlign(int align); // 0 left, 1 centre, 2 right
    void setMultiline(bool on);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void showText();
    void fitText();
    QString m_text; // as set, whole: the label itself holds the part of it that can show, with "&&" as "&"
    QColor m_color = Qt::black;
    unsigned m_rgb = 0x000000; // m_color as 0xRRGGBB, or kNoRgb for a colour that is not opaque
    static constexpr unsigned kNoRgb = 0xFFFFFFFFu;
    int m_align = 0;
};

class CheckBox : public Control<QCheckBox> {
    Q_OBJECT
public:
    explicit CheckBox(QWidget* parent = nullptr);
    std::function<void()> Action; // a user's click
    QString Caption() const { return text(); }
    void setCaption(const QString& c) { setText(c); }
    bool Value() const { return isChecked(); }
    void setValue(bool v);
};

// A pop-up menu. ListIndex stays -1 after rows are added to an empty menu; setting it runs Change at once.
class PopupMenu : public Control<QComboBox> {
    Q_OBJECT
public:
    explicit PopupMenu(QWidget* parent = nullptr);
    std::function<void()> Change;

    void AddRow(const QString& text);
    void AddSeparator();
    void DeleteAllRows();
    int ListCount() const { return count(); }
    QString List(int row) const { return itemText(row); }
    QString Text() const { return m_index >= 0 ? itemText(m_index) : QString(); }
    int ListIndex() const { return m_index; }
    void setListIndex(int index);

private:
    void userPicked(int index);
    void showIndex();
    int m_index = -1;
    bool m_updating = false;
};

class EditField : public Control<QLineEdit> {
    Q_OBJECT
public:
    explicit EditField(QWidget* parent = nullptr);
    QString Text() const { return text(); }
    void setText(const QString& t) { QLineEdit::setText(t); }
    void SetFocus() { setFocus(Qt::OtherFocusReason); }
    void SelectAll() { selectAll(); }
};

class PushButton : public Control<QPushButton> {
    Q_OBJECT
public:
    explicit PushButton(QWidget* parent = nullptr);
    std::function<void()> Action;
    QString Caption() const { return text(); }
    void setCaption(const QString& c) { setText(c); }
    void setDefaultButton(bool on);
    void setCancelButton(bool on);
    bool isCancelButton() const { return m_cancel; }

private:
    bool m_cancel = false;
};

class ProgressBar : public Control<QProgressBar> {
    Q_OBJECT
public:
    explicit ProgressBar(QWidget* parent = nullptr);
    int Value() const { return value(); }
    void setValue(int v) { QProgressBar::setValue(qBound(minimum(), v, maximum())); }
    int Maximum() const { return maximum(); }
    void setMaximum(int m) { QProgressBar::setMaximum(m); }
};

// A small spinning busy sign.
class ProgressWheel : public Control<QWidget> {
    Q_OBJECT
public:
    explicit ProgressWheel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;

private:
    QTimer m_timer;
    int m_step = 0;
};

// A drawing area with a backdrop picture.
class Canvas : public Control<QWidget> {
    Q_OBJECT
public:
    explicit Canvas(QWidget* parent = nullptr);
    std::function<bool(int x, int y)> MouseDown;
    void setBackdrop(const QPixmap* picture);
    const QPixmap* Backdrop() const { return m_backdrop; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    const QPixmap* m_backdrop = nullptr;
};

class Separator : public Control<QFrame> {
    Q_OBJECT
public:
    explicit Separator(QWidget* parent = nullptr);
};

// Members of a control array share one name and are told apart by Index.
template <class C> class ControlArray {
public:
    void add(C* member) { m_members.push_back(member); }
    C* operator()(int index) const
    {
        return index >= 0 && index < int(m_members.size()) ? m_members[size_t(index)] : nullptr;
    }
    int count() const { return int(m_members.size()); }
    auto begin() const { return m_members.begin(); }
    auto end() const { return m_members.end(); }

private:
    std::vector<C*> m_members;
};

} // namespace platform
