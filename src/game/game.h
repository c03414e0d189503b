#pragma once

#include <QString>
#include <QStringList>

namespace zelvo {

struct ShellLayout;
struct InfoLayout;
struct GradingLayout;
struct HitLayout;
struct ChoiceLayout;

// Everything that differs between the three games lives here; no code asks which game it is.
struct Game {
    QString program; // "zelvo7": window title of the main window, default list file stem
    QString gameName; // "ロト７"
    int K = 0; // main numbers per draw
    int N = 0; // highest number
    int B = 0; // bonus numbers per draw
    int D = 0; // recent draws shown
    int poolSize = 0; // numbers in the recent-five pool (caption of the pool check box)
    int lowestTier = 0; // "1等" .. "<lowestTier>等"
    bool lowestTierNeedsBonus = false; // the lowest prize asks a bonus number beside its main matches
    QString historyFile; // "match7.txt"
    QString missingHistoryMessage; // "matxh7.txtがありません" (sic)
    QString listFile; // default name of the set list file
    QString choiceFile; // default name of the choice list file
    QString hitFile; // default name of the hit list file
    QString resultsPath; // path of the game's results page on the operator's site
    QString menuTagline; // second half of the application menu's title
    QString aboutVersion; // "バージョン oo.ooooooo"
    QString aboutLink; // the maker's page behind the About box's right-hand star; empty: no link
    bool hasPicker = false; // the hidden number picker on the scratch board
    bool placesChoiceWindow = true; // one game shows the chosen-list window where it stands
    bool choicePanelTakesOneDigitLastBall = false; // the chosen-list panel reads "1".."9" in the last ball column
    int countLabelWidthOnOpen = 0; // 0: keep the designer width
    int jumpAnyTarget = 0; // target the jump condition "全て" starts with
    int jumpLargestFrom = 0; // lowest target of the jump condition "最大 " (its list runs up to N)

    const ShellLayout* shell = nullptr;
    const InfoLayout* info = nullptr;
    const GradingLayout* grading = nullptr;
    const HitLayout* hit = nullptr;
    const ChoiceLayout* choice = nullptr;

    // Two-digit number text as the lists hold it: "01" .. "37".
    static QString numberText(int n) { return n < 10 ? QStringLiteral("0%1").arg(n) : QString::number(n); }
    QString tierText(int tier) const { return QStringLiteral("%1等").arg(tier); }
};

// The game of this run; set once by the start-up before any window exists.
const Game& game();
void setGame(const Game& g);

const Game& zelvo7Game();
const Game& zelvo6Game();
const Game& zelvo5Game();

// Two-digit form of a number text: exactly "1".."9" gain a leading zero, every other text stays as it is.
QString twoDigitText(const QString& text);

} // namespace zelvo
