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
    platform::EditField* first = f.matchEdit.front();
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

    // The set rows are read where the list keeps them; the grades are written a column at a time and the hits go to
    // the hit list in one batch. Handlers run to completion, so nothing can add rows to the main list meanwhile.
    const platform::RowStore& rows = StrGrid->rows();
    const grading::GradedRows graded = grading::gradeListRows(grader, rows);
    QStringList texts;
    QStringList markers;
    for (const grading::Grade& outcome : grader.outcomes()) {
        texts.append(outcome.text);
        markers.append(outcome.marker);
    }
    StrGrid->SetColumn(g.K, texts, graded.outcome);
    StrGrid->SetColumn(g.K + 1, markers, graded.outcome);
    gradingState->gradedRevision = StrGrid->Revision();
    if (graded.hits.empty())
        return;
    std::vector<QStringList> hitRows;
    hitRows.reserve(graded.hits.size());
    for (int i : graded.hits)
        hitRows.push_back(grader.hitRow(rows, i, grader.outcomes()[graded.outcome[size_t(i)]]));
    h.StrGrid->AddRows(std::move(hitRows));
    h.StrGrid->setListIndex(0);
}

} // namespace zelvo
