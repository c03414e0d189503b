#include "shell/mainform.h"

#include "game/game.h"
#include "grading/grading.h"
#include "grading/grading_state.h"
#include "grading/matchform.h"
#include "hits/hitform.h"

namespace zelvo {

void Mainform::matchButton_Action()
{
    matchForm& f = matchForm::instance();
    rb::EditField* first = f.matchEdit.front();
    first->SetFocus();
    first->SelectAll();
    f.Show();
    f.activateWindow();
}

void Mainform::resultButton_Action()
{
    HitForm::instance().Show();
}

void Mainform::Matching_Func()
{
    const Game& g = game();
    const matchForm& f = matchForm::instance();
    HitForm& h = HitForm::instance();
    const grading::Grader grader = grading::Grader::fromLists(g, f.R_List, f.B_List);

    // The set rows are read where the list keeps them; the hits go to the hit list in one batch. Handlers run to
    // completion, so nothing can add rows to the main list meanwhile.
    const std::vector<QStringList>& rows = StrGrid->rows();
    std::vector<QStringList> hitRows;
    const int count = int(rows.size());
    for (int i = 0; i < count; ++i) {
        const grading::Grade& grade = grader.grade(rows[size_t(i)]);
        if (grade.hit)
            hitRows.push_back(grader.hitRow(rows[size_t(i)], grade, i));
        StrGrid->setCell(i, g.K, grade.text);
        StrGrid->setCell(i, g.K + 1, grade.marker);
    }
    gradingState->gradedRevision = StrGrid->Revision();
    if (hitRows.empty())
        return;
    h.StrGrid->AddRows(std::move(hitRows));
    h.StrGrid->setListIndex(0);
}

}  // namespace zelvo
