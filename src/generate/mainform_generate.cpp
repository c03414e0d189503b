#include "game/constants.h"
#include "game/game.h"
#include "generate/elapsed.h"
#include "generate/generate_state.h"
#include "generate/generator.h"
#include "generate/scratch_board.h"
#include "info/infoform.h"
#include "setlist/setlist_state.h"
#include "shell/control_states.h"
#include "shell/mainform.h"

#include <QElapsedTimer>

#include <algorithm>
#include <utility>

namespace zelvo {

using namespace controls;

namespace {

    bool generatorBodyAlive(const Mainform& m)
    {
        return m.Generate->IsRunning() || m.Gen25->IsRunning();
    }

    // The idle state of the commands that the stop and the run end share, by the list's row count.
    void setListCommands(Mainform& m, bool hasRows)
    {
        setCommand(m.ResetButton, m.ResetText, hasRows);
        setCommand(m.ChoiceButton, m.ChoiceText, hasRows);
        setCommand(m.matchButton, m.matchText, hasRows);
        setCommand(m.SaveButton, m.SaveText, hasRows);
    }

    // QProgressBar paints itself at once whenever a step becomes visible, and painting at once flushes everything else
    // the window has pending: inside a generator slice that is many paints of the whole window per second. The bar is
    // painted with the rest of the window when the body gives way instead.
    void setBarValue(platform::ProgressBar* bar, int value)
    {
        if (bar->Value() == value)
            return;
        bar->setUpdatesEnabled(false);
        bar->setValue(value);
        bar->setUpdatesEnabled(true);
    }

    // Switching the scroll bar on again lays the list's parts out anew each time; the restart points do it at every
    // set.
    void showVerticalScrollBar(platform::ListBox* list)
    {
        if (list->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOn)
            list->setScrollBarVertical(true);
    }

    // The recent-five pool, read again only when the history loader has replaced or changed matchBase_List since the
    // last restart point (a copy shares the list's data until either side changes).
    class PoolSnapshot {
    public:
        const RecentPool& at(const Game& g, const QStringList& matchBase)
        {
            if (!m_valid || !m_source.isSharedWith(matchBase)) {
                m_source = matchBase;
                m_pool = RecentPool(g, m_source);
                m_valid = true;
            }
            return m_pool;
        }

    private:
        QStringList m_source;
        RecentPool m_pool;
        bool m_valid = false;
    };

    // The remaining-count label, the count label, the progress bar and the scratch board change with every set, while
    // the window is only painted when the body gives way to the event loop, every few milliseconds; painting them that
    // often would cost more than the draws. So they are shown some 25 times a second (kIntervalMs), from the state of
    // the latest set, and always for the first set and when the body ends. A write held back is made as soon as the
    // interval has passed, also while the next set is still being drawn: a set that takes long to find never leaves the
    // labels behind the list.
    class ProgressDisplay {
    public:
        static constexpr qint64 kIntervalMs = 40;

        explicit ProgressDisplay(Mainform& m)
            : m_m(m)
        {
        }

        // The head of set i.
        void setHead(int i)
        {
            m_head = i;
            m_headPending = true;
            showIfDue();
        }
        // Set i has been appended.
        void setDone(int i)
        {
            m_done = i;
            m_donePending = true;
            m_doneEpoch = m_m.setListState->listEpoch;
            showIfDue();
        }
        // The board's values were set without a repaint.
        void boardChanged() { m_boardPending = true; }

        // At every attempt and set: makes a write that was held back once it is due. The clock is read at every 64th
        // call only (and at the first, which shows the first set at once); 64 attempts or sets take well under a frame.
        void showIfDue()
        {
            if (!(m_headPending || m_donePending || m_boardPending) || (m_calls++ & 63) != 0)
                return;
            if (due())
                show();
        }

        void show()
        {
            if (m_headPending) {
                const QString text = QStringLiteral("セット中（残") + QString::number(m_m.GenerateCounter + 1 - m_head)
                    + QStringLiteral("）");
                if (m_m.SettingLabel->Text() != text)
                    m_m.SettingLabel->setText(text);
            }
            // A set shown for a list that was emptied or replaced since is not shown any more.
            if (m_donePending && m_doneEpoch == m_m.setListState->listEpoch) {
                setBarValue(m_m.SetBar, m_done);
                const QString text = countText(m_m.StrGrid->ListIndex(), m_m.StrGrid->ListCount());
                if (m_m.CountLabel->Text() != text)
                    m_m.CountLabel->setText(text);
            }
            if (m_boardPending) {
                for (platform::BevelButton* b : m_m.SelectNumberButton)
                    b->update();
            }
            m_headPending = false;
            m_donePending = false;
            m_boardPending = false;
            m_clock.start();
        }

    private:
        bool due() const { return !m_clock.isValid() || m_clock.elapsed() >= kIntervalMs; }

        Mainform& m_m;
        QElapsedTimer m_clock;
        int m_head = 0;
        int m_done = 0;
        unsigned m_calls = 0;
        bool m_headPending = false;
        bool m_donePending = false;
        bool m_boardPending = false;
        quint64 m_doneEpoch = 0;
    };

    // The view learns of appended rows in batches; when a run ends it shows every row at once, with the last counts.
    void endRun(Mainform& m, ProgressDisplay& display)
    {
        m.StrGrid->Flush();
        display.show();
    }

    // The body of both generator threads; they differ only in the draw.
    platform::Task generatorBody(Mainform& m, GenerationMode mode)
    {
        const Game& g = game();
        SetListState& list = *m.setListState;
        SetGenerator gen(g, platform::RandomSource::runtime());
        PoolSnapshot poolSnapshot;
        ProgressDisplay display(m);
        bool firstSet = true;

        // The rows and their keys get their room at once: growing them on the way would move a large list inside one
        // slice and hold the event loop up.
        m.StrGrid->ReserveRows(m.StrGrid->ListCount() + m.GenerateCounter + 1);
        ScratchBoard board(m.SelectNumberButton);
        m.SetBar->setMaximum(m.GenerateCounter);
        setBarValue(m.SetBar, 0);
        m.SetBar->show();
        // The scratch board's captions are empty; nothing but this body writes them.
        if (mode == GenerationMode::Positions)
            board.clearCaptions();

        for (int i = 0; i <= m.GenerateCounter; ++i) {
            display.setHead(i);

            bool appended = false;
            while (!appended) {
                // Restart point: the only place the stop request is read.
                m.SetCountTime_Func();
                gen.restart();
                m.OverFlow_Counter = 0;
                showVerticalScrollBar(m.StrGrid);
                if (m.Generate_Flag) {
                    endRun(m, display);
                    co_return;
                }
                const quint64 epoch = list.listEpoch;
                const RecentPool& pool = poolSnapshot.at(g, m.matchBase_List);

                if (mode == GenerationMode::Positions) {
                    // The scratch board holds the position flags; it is painted with the labels.
                    gen.drawPositions();
                    // A pass a member with a yield after each, made as stretches of the passes whose yields would only
                    // count down: the last yield of a stretch is the one that may give way.
                    board.beginWrite();
                    for (int p = 0; p < g.N;) {
                        const int stretch = std::min(g.N - p, platform::QuickYieldsLeft() + 1);
                        board.write(p, stretch, gen.flags().data() + p);
                        p += stretch;
                        co_await platform::Yields(stretch);
                    }
                    board.endWrite();
                    display.boardChanged();
                }

                for (;;) {
                    // Every attempt takes its positions from the board as it stands.
                    if (mode == GenerationMode::Positions && board.changed())
                        board.read(gen.flags().data());
                    const SetGenerator::Outcome outcome
                        = mode == GenerationMode::Positions ? gen.positionAttempt() : gen.poolAttempt(pool);
                    m.OverFlow_Counter = gen.attempts();
                    display.showIfDue();
                    co_await platform::Yield();
                    // A reset or a load while this body waited replaced the list it was drawing for: the set in
                    // progress is dropped, and the restart point meets the stop request the reset left.
                    if (list.listEpoch != epoch || outcome == SetGenerator::Outcome::LimitExceeded)
                        break;
                    if (outcome == SetGenerator::Outcome::Dropped)
                        continue;

                    // The boxes are read at every candidate: one switched after a stop takes effect at once.
                    const GenerationFilters filters { m.old5Check->Value(), m.JumpNumberCheck->Value(),
                        m.DoubleNumberCheck->Value() };
                    if (checkCandidate(g, gen.candidate(), filters, pool, m.StrGrid->rows()) != CheckResult::Accepted)
                        continue;

                    // The set's number cells; the grade and marker cells stay empty.
                    m.StrGrid->AddRowCodes(gen.candidate().cellCodes());
                    appended = true;
                    break;
                }
            }

            // Per-set display.
            m.color_flag1 = true;
            display.setDone(i);
            setCommand(m.ChoiceButton, m.ChoiceText, true);
            setJumpControls(m, true);
            if (m.StrGrid->ListCount() > constants::kJumpChoiceMinRows)
                setJumpChoiceControls(m, true);
            if (firstSet) {
                // The count label reads the selection before row 0 is selected, as after every set.
                display.show();
                m.StrGrid->setListIndex(0);
                firstSet = false;
            }
            co_await platform::Yield();
        }
        endRun(m, display);
    }

} // namespace

void Mainform::SetButton_Action()
{
    GenerateState& state = *generateState;
    if (SetText->Text() == kIdleText) {
        // A stop request is cleared whenever no body is alive: a reset made while idle (which enables nothing but
        // sets the request) must not make the next run end at once without a set. While the body of a stopped
        // run is still alive the request stays, so that body ends, and this start waits for it.
        const bool bodyAlive = generatorBodyAlive(*this);
        Generate_Flag = bodyAlive;
        SetText->setText(kRunningText);
        ResetButton->setEnabled(true);
        matchButton->setEnabled(false);
        SaveButton->setEnabled(false);
        LoadButton->setEnabled(false);
        setColour(SetText, kPink);
        setColour(ResetText, kBlack);
        setColour(matchText, kGrey);
        setColour(SaveText, kGrey);
        setColour(LoadText, kGrey);
        setColour(CounterText, kGrey);
        setColour(TimerLabel, kPink);
        setOptionBoxes(*this, false);
        SetProgress->show();
        SettingLabel->show();
        setAscendingSort(*this);
        // Elapsed times come from the monotonic clock: setting the system clock back cannot make them negative.
        startTime = platform::MonotonicSeconds();
        state.shownSeconds = 0;
        TimerLabel->setText(kZeroTime);
        infoForm::instance().Show();
        platform::Thread* body = old5Check->Value() ? Generate : check25->Value() ? Gen25 : Generate;
        if (bodyAlive)
            state.pendingStart = body;
        else
            body->Run();
        resetResultButtons(QStringLiteral("★"));
        return;
    }

    SetText->setText(kIdleText);
    Generate_Flag = true;
    state.pendingStart = nullptr;
    setCommand(SetButton, SetText, matchOpen_Flag);
    SetProgress->hide();
    SetBar->hide();
    const bool hasRows = StrGrid->ListCount() > 0;
    setCommand(LoadButton, LoadText, true);
    setColour(CounterText, kBlack);
    setListCommands(*this, hasRows);
    if (hasRows) {
        setJumpControls(*this, true);
        if (StrGrid->ListCount() > constants::kJumpChoiceMinRows)
            setJumpChoiceControls(*this, true);
    }
    setColour(TimerLabel, kBlack);
    setOptionBoxes(*this, true);
    SettingLabel->hide();
    SettingLabel->setText(kSettingText);
    resetResultButtons(QStringLiteral("★"));
}

void Mainform::ResetButton_Action()
{
    setCommand(SetButton, SetText, matchOpen_Flag);
    Generate_Flag = true;
    // A Jump & Choice run draws from this list too: it is asked to stop. It drops the attempt in hand and ends at
    // the head of the next, also when a list was loaded in between.
    if (JumpChoiceThread->IsRunning())
        JumpChoice_Flag = true;
    generateState->pendingStart = nullptr;
    generateState->shownSeconds = -1;
    TimerLabel->setText(kZeroTime);
    StrGrid->DeleteAllRows();
    setListState->listReplaced();
    StrGrid->setScrollBarVertical(true);
    SetProgress->hide();
    SetBar->hide();
    setListCommands(*this, false);
    setCommand(LoadButton, LoadText, true);
    setColour(CounterText, kBlack);
    setColour(TimerLabel, kBlack);
    setJumpControls(*this, false);
    setJumpChoiceControls(*this, false);
    setOptionBoxes(*this, true);
    SettingLabel->hide();
    SettingLabel->setText(kSettingText);
    CountLabel->setText(kNoSets);
    SetText->setText(kIdleText);
    setAscendingSort(*this);
    resetResultButtons(QStringLiteral("★"));
    for (platform::BevelButton* b : Number)
        b->setValue(false);

    infoForm& info = infoForm::instance();
    info.blankStrip(info.mainGrid);
    color_flag1 = false;
    info.blackenRecentDraws();
    info.refreshStrips();
}

void Mainform::CounterPop_Change()
{
    const int row = CounterPop->ListIndex();
    if (row >= 0 && row < int(constants::kSetCounts.size()))
        GenerateCounter = constants::kSetCounts[size_t(row)] - 1;
}

void Mainform::old5Check_Action()
{
    if (old5Check->Value())
        check25->setValue(false);
}

void Mainform::check25_Action()
{
    if (check25->Value())
        old5Check->setValue(false);
}

platform::Task Mainform::Generate_Run()
{
    co_await generatorBody(*this, GenerationMode::Positions);
}

platform::Task Mainform::Gen25_Run()
{
    co_await generatorBody(*this, GenerationMode::RecentPool);
}

void Mainform::Generate_End()
{
    // A start pressed while this body was still finishing after a stop has put the window into its running state
    // already; its body runs now that this one is gone.
    if (platform::Thread* next = std::exchange(generateState->pendingStart, nullptr)) {
        Generate_Flag = false;
        next->Run();
        return;
    }
    Generate_Flag = false;
    SetText->setText(kIdleText);
    SetButton->setEnabled(true);
    LoadButton->setEnabled(true);
    setColour(SetText, kBlack);
    setColour(LoadText, kBlack);
    setListCommands(*this, StrGrid->ListCount() > 0);
    setColour(CounterText, kBlack);
    setColour(TimerLabel, kBlack);
    setOptionBoxes(*this, true);
    SetProgress->hide();
    SettingLabel->hide();
    SetBar->hide();
    SettingLabel->setText(kSettingText);
}

void Mainform::SetCountTime_Func()
{
    // Read at every restart point, for a label of whole seconds that is painted between slices: the coarse clock
    // is exact enough and costs a fraction of the fine one.
    const double elapsed = platform::CoarseMonotonicSeconds() - startTime;
    const long long seconds = elapsed >= 1.0 ? static_cast<long long>(std::min(elapsed, 9.0e15)) : 0;
    // The text changes once a second; rewriting it at every restart point would only cost time.
    if (seconds == generateState->shownSeconds)
        return;
    generateState->shownSeconds = seconds;
    TimerLabel->setText(elapsedTimeText(elapsed));
}

} // namespace zelvo
