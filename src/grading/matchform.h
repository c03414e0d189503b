#pragma once

#include <QStringList>

#include <array>
#include <vector>

#include "platform/platform.h"

namespace zelvo {

// The draw entry dialog. It is hidden, never closed, so its fields and the entered draw last from one opening to the
// next.
class matchForm : public platform::Window {
    Q_OBJECT
public:
    static constexpr const char* kClassName = "matchForm.matchForm";
    static matchForm& instance() { return platform::Window::instance<matchForm>(); }
    matchForm();

    // --- The entered draw --------------------------------------------------------------------------------------
    // match[1] .. match[K] and bonus[1] .. bonus[B] as typed; 0 after an invalid entry. Element 0 is unused.
    std::array<int, 8> match {};
    std::array<int, 3> bonus {};
    // Element 0 empty; the draw's number texts in ascending order from element 1 on; empty after an invalid entry.
    QStringList R_List;
    QStringList B_List;

    // --- Controls ----------------------------------------------------------------------------------------------
    std::vector<platform::EditField*> matchEdit; // matchEdit1 .. matchEditK
    std::vector<platform::EditField*> bonusEdit; // bonus1Edit, bonus2Edit / bonusEdit
    platform::PushButton* OKButton = nullptr;
    platform::PushButton* CancelButton = nullptr;

    void OKButton_Action();
    void CancelButton_Action();
    void matchReset_Func();

protected:
    void Layout() override;
    void CreateControls() override;

private:
    platform::EditField* makeField(const QString& name, int left);
    void clearGrades();
};

} // namespace zelvo
