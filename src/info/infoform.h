#pragma once

#include <QHash>
#include <QStringList>

#include <array>
#include <vector>

#include "platform/platform.h"

namespace zelvo {

// The winning-numbers window beside the main window: the recent draws as number fields and as a chart, the
// past-draw viewer's number board, and the strips of the sets selected in the main list and in the chosen list.
class infoForm : public platform::Window {
    Q_OBJECT
public:
    static constexpr const char* kClassName = "infoForm.infoForm";
    static infoForm& instance() { return platform::Window::instance<infoForm>(); }
    infoForm();

    // --- Controls --------------------------------------------------------------------------------------------
    std::vector<platform::StaticText*> rowLabels; // aLabel ..
    std::vector<std::vector<platform::StaticText*>> mainFields; // [row][c]: a_Text1 ..
    std::vector<std::vector<platform::StaticText*>> bonusFields; // [row][j]: a_Textb1, a_Textb2 / a_Textb
    platform::StaticText *mainNum = nullptr, *subNum = nullptr, *mNum = nullptr, *cNum = nullptr;
    platform::Separator *Separator1 = nullptr, *Separator2 = nullptr; // Separator2 only where the game has it
    platform::ListBox *StrGrid = nullptr, *mainGrid = nullptr, *choiceGrid = nullptr;
    platform::BevelButton *eButton = nullptr, *txtButton = nullptr, *updateButton = nullptr;
    platform::ControlArray<platform::BevelButton> Number;

    // A recent-draw field by its name ("a_Text1", "g_Textb2", "e_Textb"); null for a name the window lacks.
    platform::StaticText* recentField(const QString& name) const { return m_fields.value(name, nullptr); }

    // --- Handlers --------------------------------------------------------------------------------------------
    void StrGrid_Change();
    bool StrGrid_CellBackgroundPaint(platform::Graphics& g, int row, int column);
    bool mainGrid_CellBackgroundPaint(platform::Graphics& g, int row, int column);
    bool choiceGrid_CellBackgroundPaint(platform::Graphics& g, int row, int column);
    void eButton_Action();
    void txtButton_Action();
    void updateButton_Action();

    // --- Operations others call ------------------------------------------------------------------------------
    // Repaints both strips now that their inputs (Mainform::mathG / color_flag1, ChoiceForm::mathGc /
    // color_flag2) may have changed. Writing a strip's cells repaints it on its own.
    void refreshStrips();
    // Every chart cell back to " "; rows and borders stay.
    void blankChart();
    // Shows a set in one of the two strips: every cell " ", then each ball's text, unchanged, in the column of its
    // value (number - 1); a ball whose value is no number of the game writes nothing. Returns the set's ball inputs
    // for the strip's gap colouring, to be stored where the strip's painter reads them; both strips are repainted.
    std::array<int, 8> showSetInStrip(platform::ListBox* strip, const QStringList& cells);
    void blankStrip(platform::ListBox* strip);
    // Every recent-draw number field, main and bonus numbers, back to black.
    void blackenRecentDraws();
    // The URL the "hit" button opens.
    static QString resultsUrl();

protected:
    void Layout() override;
    void CreateControls() override;
    void AddMenuHandlers() override;
    void Event_Open() override;

private:
    platform::StaticText* makeText(
        const QString& name, int left, int top, int width, int height, const QString& text, int textSize, int align);
    platform::ListBox* makeNumberList(const QString& name, int top, int height);
    platform::BevelButton* makeButton(
        const QString& name, int left, int top, int width, int height, const QString& caption);
    void prepareLists();

    QHash<QString, platform::StaticText*> m_fields;
};

// Hides the winning-numbers window for the length of a file action and shows it again however the action ends.
// Shown again, it comes to the front; `front`, the window the action was started from, is brought back in front of
// it, since the two may overlap (the chosen-list window docks where the winning-numbers window stands).
class InfoHidden {
public:
    explicit InfoHidden(platform::Window* front = nullptr)
        : m_front(front)
    {
        infoForm::instance().Hide();
    }
    ~InfoHidden()
    {
        infoForm::instance().Show();
        if (m_front && m_front->Visible()) {
            m_front->Show();
            m_front->activateWindow();
        }
    }
    InfoHidden(const InfoHidden&) = delete;
    InfoHidden& operator=(const InfoHidden&) = delete;

private:
    platform::Window* m_front;
};

} // namespace zelvo
