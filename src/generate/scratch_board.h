#pragma once

#include <span>
#include <vector>

#include "platform/controls.h"

namespace zelvo {

// The number window's position buttons while a position run draws: each run's positions are written onto them, and
// every attempt takes its positions from them as they stand, so a button the player clicks between two attempts
// counts from the next one. The values are written without a repaint (the run's display repaints the board with
// its labels), and read back only when some button's value changed since the board was last written or read: a
// board that only this run wrote holds the flags the run wrote.
class ScratchBoard {
public:
    // `buttons`: the position buttons in number order (a control array).
    template <typename Buttons>
    explicit ScratchBoard(const Buttons& buttons)
        : m_buttons(buttons.begin(), buttons.end())
    {
    }

    int size() const { return int(m_buttons.size()); }
    void clearCaptions()
    {
        for (rb::BevelButton* b : m_buttons)
            b->setCaption(QString());
    }

    // A write of the whole board is one beginWrite, writes of its stretches in any number, and one endWrite.
    void beginWrite()
    {
        m_beforeWrite = rb::BevelButton::ValueChanges();
        m_written = 0;
    }
    // Buttons first .. first + count - 1 take flags[0 .. count - 1] (0: not drawn).
    void write(int first, int count, const char* flags)
    {
        m_written += quint64(rb::BevelButton::setValuesUnpainted(
            std::span<rb::BevelButton* const>(m_buttons).subspan(size_t(first), size_t(count)), flags));
    }
    void endWrite()
    {
        // The writes may have been interleaved with the player's clicks (the run yields between stretches): the
        // board holds what was written only when no value changed but by these writes.
        m_known = rb::BevelButton::ValueChanges() == m_beforeWrite + m_written;
        m_seen = rb::BevelButton::ValueChanges();
    }

    // Whether the board may hold other values than the flags last written or read.
    bool changed() const { return !m_known || m_seen != rb::BevelButton::ValueChanges(); }
    // Every button's value into flags[0 .. size() - 1].
    void read(char* flags)
    {
        for (size_t p = 0; p < m_buttons.size(); ++p)
            flags[p] = m_buttons[p]->Value() ? 1 : 0;
        m_seen = rb::BevelButton::ValueChanges();
        m_known = true;
    }

private:
    std::vector<rb::BevelButton*> m_buttons;
    quint64 m_beforeWrite = 0;
    quint64 m_written = 0;
    quint64 m_seen = 0; // the value changes counted when the board was last written or read
    bool m_known = false;
};

} // namespace zelvo
