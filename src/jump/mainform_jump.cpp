#include "choice/choiceform.h"
#include "choice/chosen_list.h"
#include "game/constants.h"
#include "game/game.h"
#include "jump/jump.h"
#include "setlist/setlist_state.h"
#include "shell/control_states.h"
#include "shell/mainform.h"

namespace zelvo {

using namespace controls;

void Mainform::JumpSelectPop_Change()
{
    const jump::TargetList list = jump::targetList(game(), JumpSelectPop->ListIndex());
    if (!list.refill)
        return;
    JumpMathPop->DeleteAllRows();
    for (const QString& item : list.items)
        JumpMathPop->AddRow(item);
    JumpMathPop->setListIndex(list.selected); // its change handling sets the condition's default target
}

void Mainform::JumpMathPop_Change()
{
    if (const std::optional<int> target = jump::targetOf(game(), JumpSelectPop->ListIndex(), JumpMathPop->ListIndex()))
        JumpMath = *target;
}

void Mainform::JumpChoicePop_Change()
{
    if (const std::optional<int> counter = jump::choiceCounterOf(JumpChoicePop->ListIndex()))
        JumpChoiceCounter = *counter;
}

void Mainform::JumpButton_Action()
{
    // A press while a jump still runs (its message box open) starts nothing: Run never starts a running body twice.
    JumpThread->Run();
}

platform::Task Mainform::JumpThread_Run()
{
    // The whole search runs here without a yield, so the list, the condition and the target cannot change under it.
    int budget = 0;
    const jump::Draw draw = jump::jumpDraw(
        game(), StrGrid->rows(), JumpSelectPop->ListIndex(), JumpMath, budget, platform::RandomSource::runtime());
    if (draw.end == jump::DrawEnd::NoMatch)
        platform::MsgBox(jump::kNoMatch);
    else if (draw.end == jump::DrawEnd::Selected)
        StrGrid->setListIndex(draw.row);
    co_return;
}

void Mainform::JumpChoiceButton_Action()
{
    const QString state = JumpChoiceText->Text();
    if (state == jump::kJumpChoiceIdle) {
        JumpChoiceText->setText(jump::kJumpChoiceRunning);
        setColour(JumpChoiceText, kPink);
        JumpChoiceText->repaint(); // the running label shows before the run's first slice
        StrGrid->setEnabled(false);
        JumpChoice_Flag = false;
        // A stopped run that has not reached the head of its next attempt ends here, without its end block.
        JumpChoiceThread->Kill();
        JumpChoiceThread->Run();
        return;
    }
    if (state != jump::kJumpChoiceRunning)
        return;
    // The run is not waited for: it sees the request at the head of its next attempt.
    JumpChoice_Flag = true;
    JumpChoiceText->setText(jump::kJumpChoiceIdle);
    setLabelEnabled(JumpChoiceText, JumpChoiceButton->isEnabled());
    StrGrid->setEnabled(true);
    ChoiceForm& choice = ChoiceForm::instance();
    setCommand(choice.ResetButton, choice.ResetText, true);
    setCommand(choice.EraseButton, choice.EraseText, true);
    platform::ListBox* chosen = choice.StrGrid;
    if (chosen->ListCount() > 0 && chosen->ListIndex() == -1)
        chosen->setListIndex(0);
}

namespace {

    // Whether the program is closing: a body that comes back from a message box then touches no window any more.
    bool closing()
    {
        return platform::Scheduler::instance().shutDown();
    }

    // How the duplicate test and the add step of an attempt come out. Both take the set list's epoch from the head of
    // the attempt: a reset or a load since then means the attempt's set came from rows that are gone.
    enum class Step {
        NotChosen, // the test found no chosen row that holds the set
        Duplicate, // the test found a chosen row that holds the set
        Added, // the add step added the set
        Replaced, // the main list was reset or loaded while the run waited: the attempt is dropped, and the run goes
                  // on at the head of the next attempt, which reads the stop request a reset leaves
        NoSet, // the main list has no selected row: the run ends, with no message
        GaveUp, // the shifted copy found no fit: the run ends, nothing added, no message
    };

    // The duplicate test of one attempt: the main list's selected set against every chosen row, compared as text,
    // with a yield after every chosen row that differs. The chosen list's row count is read again before every row.
    // Positions do not survive a yield: when the set under test (the main list's selection, read again after every
    // yield) or the chosen list's rows changed while the run waited, the test starts again from the first chosen row
    // with what the lists hold then, so a set is never added beside a chosen row it was not compared with.
    platform::Task testAgainstChosen(Mainform& m, quint64 epoch, Step& result)
    {
        const Game& g = game();
        for (;;) {
            const int selected = m.StrGrid->ListIndex();
            if (selected < 0) {
                result = Step::NoSet;
                co_return;
            }
            const QStringList set = m.StrGrid->RowCells(selected);
            platform::ListBox* chosen = ChoiceForm::instance().StrGrid;
            const quint64 chosenRevision = chosen->Revision();
            const platform::RowStore::SetTexts match(set, g.K);
            bool changed = false;
            for (int r = 0; r < chosen->ListCount(); ++r) {
                if (chosen->rows().rowHolds(r, match)) {
                    result = Step::Duplicate;
                    co_return;
                }
                co_await platform::Yield();
                if (m.setListState->listEpoch != epoch) {
                    result = Step::Replaced;
                    co_return;
                }
                chosen = ChoiceForm::instance().StrGrid;
                const int now = m.StrGrid->ListIndex();
                if (now < 0 || !choice::sameSet(set, m.StrGrid->RowCells(now), g.K)
                    || chosen->Revision() != chosenRevision) {
                    changed = true;
                    break;
                }
            }
            if (!changed) {
                result = Step::NotChosen;
                co_return;
            }
        }
    }

    // The add step: the main list's selected set, plain or shifted by ShiftCheck, appended to the chosen list, then the
    // closing steps it shares with the choice button.
    platform::Task addSelectedSet(Mainform& m, quint64 epoch, const platform::RandomSource& random, Step& result)
    {
        const Game& g = game();
        if (!m.ShiftCheck->Value()) {
            // No yield since the duplicate test: the selection is the set it tested.
            ChoiceForm::instance().addSet(jump::plainCopy(g, m.StrGrid->RowCells(m.StrGrid->ListIndex())));
            m.finishChoiceAdd();
            result = Step::Added;
            co_return;
        }
        // Shift tries as the walk makes them (jump::shiftedCopy), with a yield after every ball's shift and after every
        // ball of the two-digit pass. Every try reads the selected set afresh.
        int failed = 0;
        for (;;) {
            const int selected = m.StrGrid->ListIndex();
            if (selected < 0) {
                result = Step::NoSet;
                co_return;
            }
            std::vector<int> numbers = jump::sourceNumbers(g, m.StrGrid->RowCells(selected));
            for (int& n : numbers) {
                n += jump::drawShift(random);
                co_await platform::Yield();
                if (m.setListState->listEpoch != epoch) {
                    result = Step::Replaced;
                    co_return;
                }
            }
            if (!jump::shiftFits(g, numbers)) {
                // A row no shift can fit (only a hand-edited list brings one) would be tried for ever.
                if (++failed >= constants::kShiftTries) {
                    result = Step::GaveUp;
                    co_return;
                }
                continue;
            }
            for (int k = 0; k < g.K; ++k) {
                co_await platform::Yield();
                if (m.setListState->listEpoch != epoch) {
                    result = Step::Replaced;
                    co_return;
                }
            }
            ChoiceForm::instance().addSet(jump::shiftedTexts(numbers));
            m.finishChoiceAdd();
            result = Step::Added;
            co_return;
        }
    }

    // After the last set and after "既にチョイス": the chosen-list window shown with its commands, docked.
    void finishJumpChoice(Mainform& m)
    {
        ChoiceForm& choice = ChoiceForm::instance();
        platform::ListBox* chosen = choice.StrGrid;
        // With no rows there is nothing to select (the list may have been emptied while the run waited).
        if (chosen->ListIndex() == -1 && chosen->ListCount() > 0)
            chosen->setListIndex(0);
        choice.CountLabel->setText(countText(chosen->ListIndex(), chosen->ListCount()));
        setCommand(choice.ResetButton, choice.ResetText, true);
        setCommand(choice.EraseButton, choice.EraseText, true);
        setCommand(choice.SaveButton, choice.SaveText, true);
        choice.Show();
        chosen->Refresh();
        m.Drawer_flag = true;
        m.DrawerButton->setValue(true);
    }

} // namespace

platform::Task Mainform::JumpChoiceThread_Run()
{
    const Game& g = game();
    const platform::RandomSource random = platform::RandomSource::runtime();
    // Every way out but the finish's goes straight to the end block (JumpChoiceThread_End).
    for (int set = 0; set <= JumpChoiceCounter; ++set) {
        jump::SetCounters counters;
        for (;;) {
            // Head of an attempt: the only place the stop request is read.
            if (JumpChoice_Flag)
                co_return;
            // The list was emptied while the run waited: nothing to draw, no message.
            if (StrGrid->ListCount() == 0)
                co_return;
            const quint64 epoch = setListState->listEpoch;
            // The condition and the target are read again at every attempt; the search does not yield.
            const jump::Draw draw
                = jump::jumpDraw(g, StrGrid->rows(), JumpSelectPop->ListIndex(), JumpMath, counters.budget, random);
            if (draw.end == jump::DrawEnd::NoMatch) {
                // The attempt goes on with the selection as it was.
                platform::MsgBox(jump::kNoMatch);
                if (closing())
                    co_return;
            } else if (draw.end == jump::DrawEnd::Selected) {
                StrGrid->setListIndex(draw.row);
            }
            // The wait of the list's change handling, which runs to its end here. Every attempt passes it, whatever
            // its draw came to: an attempt that proves a duplicate at the first chosen row yields nowhere else, and
            // once a set's budget is spent (or under the separator) thousands of attempts in a row draw nothing.
            // An accepted draw's selection change and the search before it cost as much as hundreds of passes: the
            // slice alarm ends the slice on time all the same.
            co_await platform::Yield();

            Step tested = Step::Replaced;
            if (setListState->listEpoch == epoch)
                co_await testAgainstChosen(*this, epoch, tested);
            if (tested == Step::Replaced) {
                counters = {}; // a set in progress for rows that are gone starts afresh on the rows there are
                continue;
            }
            if (tested == Step::NoSet)
                co_return;
            if (tested == Step::Duplicate) {
                if (!counters.addDuplicate())
                    continue;
                platform::MsgBox(jump::kAlreadyChosen);
                if (!closing())
                    finishJumpChoice(*this);
                co_return;
            }

            Step added = Step::NoSet;
            co_await addSelectedSet(*this, epoch, random, added);
            if (added == Step::Replaced) {
                counters = {};
                continue;
            }
            if (added != Step::Added)
                co_return;
            break;
        }
        co_await platform::Yield();
    }
    finishJumpChoice(*this);
}

void Mainform::JumpChoiceThread_End()
{
    JumpChoice_Flag = false;
    ChoiceForm& choice = ChoiceForm::instance();
    platform::ListBox* chosen = choice.StrGrid;
    if (chosen->ListCount() == 0) {
        setCommand(choice.ResetButton, choice.ResetText, false);
        setCommand(choice.EraseButton, choice.EraseText, false);
    } else {
        setCommand(choice.SaveButton, choice.SaveText, true);
    }
    if (chosen->ListCount() == 1)
        chosen->setListIndex(0);
    // The button is offered again only for a list to draw from: a reset during the run leaves it as the reset left
    // it, disabled with its label grey.
    setCommand(JumpChoiceButton, JumpChoiceText, StrGrid->ListCount() > 0);
    JumpChoiceText->setText(jump::kJumpChoiceIdle);
    StrGrid->setEnabled(true);
    choice.CountLabel->setText(countText(chosen->ListIndex(), chosen->ListCount()));
}

} // namespace zelvo
