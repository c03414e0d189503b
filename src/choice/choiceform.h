#pragma once

#include <array>

#include "platform/rb.h"

namespace zelvo {

// The chosen-list window. For now only the frame and the inputs of the winning-numbers window's choice strip; it
// is created hidden at start-up and shown by the chosen list and jump selection.
class ChoiceForm : public rb::Window {
    Q_OBJECT
public:
    static constexpr const char* kClassName = "ChoiceForm.ChoiceForm";
    static ChoiceForm& instance() { return rb::Window::instance<ChoiceForm>(); }
    ChoiceForm();

    // Inputs of the gap colouring of infoForm's choiceGrid: mathGc[1] .. mathGc[K] hold ball k of the selected
    // chosen set minus one; color_flag2 switches the marks on.
    std::array<int, 8> mathGc {};
    bool color_flag2 = false;

protected:
    void Layout() override;
};

} // namespace zelvo
