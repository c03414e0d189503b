#include "grading/matchform.h"

#include "game/game.h"
#include "game/layout_grading.h"
#include "grading/draw_entry.h"
#include "hits/hitform.h"
#include "shell/mainform.h"

namespace zelvo {

namespace {

    const QString kNoDrawMark = QStringLiteral("★");

} // namespace

matchForm::matchForm()
    : platform::Window(QString::fromLatin1(kClassName))
{
    const Game& g = game();
    R_List = QStringList(g.K + 1, QString());
    B_List = QStringList(g.B + 1, QString());
}

void matchForm::Layout()
{
    const GradingLayout& s = *game().grading;
    setContentSize(s.width, s.height);
    placeCentredOnScreen();
    setTitle(QString());
    // A small window put away only through its two buttons.
    setHasCloseBox(false);
    setMinimizeButton(false);
}

platform::EditField* matchForm::makeField(const QString& name, int left)
{
    auto* e = new platform::EditField(content());
    platform::setTextSize(e, 10);
    e->setMaxLength(2);
    e->setAlignment(Qt::AlignCenter);
    e->setFrame(true);
    platform::placeControl(e, this, name, left, 41, 26, 16);
    return e;
}

void matchForm::CreateControls()
{
    const Game& g = game();
    const GradingLayout& s = *g.grading;
    const auto bonusName
        = [&g](int i) { return g.B == 1 ? QStringLiteral("bonusEdit") : QStringLiteral("bonus%1Edit").arg(i + 1); };

    // Created as the designer made them: six main fields, the first bonus field and the buttons, then a seventh
    // main field and a second bonus field where the game has them.
    matchEdit.resize(size_t(g.K));
    bonusEdit.resize(size_t(g.B));
    for (int i = 0; i < g.K && i < 6; ++i)
        matchEdit[size_t(i)] = makeField(QStringLiteral("matchEdit%1").arg(i + 1), s.mainLefts[size_t(i)]);
    bonusEdit[0] = makeField(bonusName(0), s.bonusLefts[0]);

    OKButton = new platform::PushButton(content());
    platform::setTextSize(OKButton, 10);
    OKButton->setCaption(QStringLiteral("O.K"));
    OKButton->setDefaultButton(true);
    platform::placeControl(OKButton, this, QStringLiteral("OKButton"), s.okLeft, 83, s.buttonWidth, 20);
    CancelButton = new platform::PushButton(content());
    platform::setTextSize(CancelButton, 10);
    CancelButton->setCaption(QStringLiteral("Cancel"));
    CancelButton->setCancelButton(true);
    platform::placeControl(CancelButton, this, QStringLiteral("CancelButton"), s.cancelLeft, 83, s.buttonWidth, 20);

    for (int i = 6; i < g.K; ++i)
        matchEdit[size_t(i)] = makeField(QStringLiteral("matchEdit%1").arg(i + 1), s.mainLefts[size_t(i)]);
    for (int i = 1; i < g.B; ++i)
        bonusEdit[size_t(i)] = makeField(bonusName(i), s.bonusLefts[size_t(i)]);

    // Keyboard order: the main fields, the bonus fields, then the two buttons.
    std::vector<QWidget*> order(matchEdit.begin(), matchEdit.end());
    order.insert(order.end(), bonusEdit.begin(), bonusEdit.end());
    order.push_back(OKButton);
    order.push_back(CancelButton);
    for (size_t i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);

    OKButton->Action = [this] { OKButton_Action(); };
    CancelButton->Action = [this] { CancelButton_Action(); };
}

void matchForm::CancelButton_Action()
{
    Hide();
}

void matchForm::matchReset_Func()
{
    match.fill(0);
    bonus.fill(0);
}

void matchForm::clearGrades()
{
    platform::ListBox* list = Mainform::instance().StrGrid;
    const int K = game().K;
    // A column at a time: a list may hold millions of sets.
    const QString blank[] = { QString() };
    const std::vector<std::uint8_t> everyRow(size_t(list->ListCount()), 0);
    list->SetColumn(K, blank, everyRow);
    list->SetColumn(K + 1, blank, everyRow);
}

void matchForm::OKButton_Action()
{
    const Game& g = game();
    Mainform& m = Mainform::instance();

    // The fields show the sorted main numbers whatever the check decides.
    QStringList typed;
    for (platform::EditField* e : matchEdit)
        typed.append(e->Text());
    for (platform::EditField* e : bonusEdit)
        typed.append(e->Text());
    const grading::DrawEntry entry = grading::confirmDraw(g, typed);
    for (int i = 0; i < g.K; ++i)
        matchEdit[size_t(i)]->setText(entry.fieldTexts.value(i));
    for (int i = 0; i < g.B; ++i)
        bonusEdit[size_t(i)]->setText(entry.fieldTexts.value(g.K + i));
    matchReset_Func();
    for (int i = 0; i < g.K; ++i)
        match[size_t(i + 1)] = entry.match.value(i);
    for (int i = 0; i < g.B; ++i)
        bonus[size_t(i + 1)] = entry.bonus.value(i);
    R_List = entry.R_List;
    B_List = entry.B_List;

    // Publish the draw: the hit list window starts over with the draw row alone.
    HitForm& h = HitForm::instance();
    h.matchGrid->DeleteAllRows();
    h.StrGrid->DeleteAllRows();
    h.matchGrid->AddRow(QString());
    for (int i = 0; i < g.K; ++i)
        m.resultMain[size_t(i)]->setCaption(entry.buttonCaptions.value(i));
    for (int i = 0; i < g.B; ++i)
        m.resultBonus[size_t(i)]->setCaption(entry.buttonCaptions.value(g.K + i));
    for (int c = 0; c < g.K + g.B; ++c)
        h.matchGrid->setCell(0, c, entry.drawRow.value(c));
    // Each selection change redraws the draw panel from the draw row; the row is left unselected.
    h.matchGrid->setListIndex(0);
    h.matchGrid->setListIndex(-1);

    if (!entry.valid) {
        // No message: the display returns to the state in which no draw is shown.
        h.Hide();
        m.resetResultButtons(kNoDrawMark);
        clearGrades();
    }
    Hide();
    if (m.resultBonus[0]->Caption() == kNoDrawMark)
        return;

    m.Matching_Func();

    h.showGradedHits();
    m.StrGrid->SetFocus();
    for (platform::BevelButton* b : m.resultMain)
        b->setEnabled(true);
    for (platform::BevelButton* b : m.resultBonus)
        b->setEnabled(true);
    h.Show();
}

} // namespace zelvo
