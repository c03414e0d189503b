/*
 * Builds the three fixed game descriptions and tracks which one is current. Each zelvoNGame
 * function fills its Game once, on first call, from make() plus that game's overrides and layout
 * tables. game() returns whichever Game setGame last stored and falls back to the seven-number
 * game before any call. setGame keeps only a pointer, so it should be handed one of these statics,
 * which live for the whole program. twoDigitText zero-pads a lone digit.
 */
#include "game.h"

#include "layout_choice.h"
#include "layout_grading.h"
#include "layout_hit.h"
#include "layout_info.h"
#include "layout_shell.h"

namespace zelvo {

namespace {

    // Null until setGame runs; it never owns the Game it points to.
    const Game* g_current = nullptr;

    Game make(
        int K, int N, int B, int pool, int lowestTier, const char* digit, const char* name, const char* resultsDir)
    {
        // Fields shared by every game come from K, B and the digit. For example, make(6, ..., "6",
        // ...) gives program "zelvo6", historyFile "match6.txt" and listFile "zelvo6.txt".
        Game g;
        g.program = QStringLiteral("zelvo%1").arg(digit);
        g.gameName = QString::fromUtf8(name);
        g.K = K;
        g.N = N;
        g.B = B;
        // D takes K's value in every game built here.
        g.D = K;
        g.poolSize = pool;
        g.lowestTier = lowestTier;
        g.historyFile = QStringLiteral("match%1.txt").arg(digit);
        g.missingHistoryMessage = QStringLiteral("matxh%1.txtがありません").arg(digit);
        g.listFile = g.program + QStringLiteral(".txt");
        g.choiceFile = g.program + QStringLiteral("チョイス.txt");
        g.hitFile = g.program + QStringLiteral("ヒット.txt");
        g.resultsPath = QStringLiteral("/takarakuji/loto/%1/index.html").arg(QString::fromLatin1(resultsDir));
        g.menuTagline = g.gameName + QStringLiteral(" セット作成");
        // B letters, a dot, then K letters: K=7, B=2 gives "oo.ooooooo".
        g.aboutVersion = QStringLiteral("バージョン ") + QString(B, QLatin1Char('o')) + QLatin1Char('.')
            + QString(K, QLatin1Char('o'));
        return g;
    }

} // namespace

const Game& game()
{
    return g_current ? *g_current : zelvo7Game();
}

void setGame(const Game& g)
{
    g_current = &g;
}

const Game& zelvo7Game()
{
    // The lambda runs once, at the first call, and the static then lives for the program, so the
    // returned reference is fit for setGame.
    static const Game g = [] {
        Game r = make(7, 37, 2, 35, 6, "7", "ロト７", "loto7");
        r.aboutLink = QStringLiteral("https://zelvo.example.com/");
        r.lowestTierNeedsBonus = true;
        r.hasPicker = true;
        r.choicePanelTakesOneDigitLastBall = true;
        r.jumpAnyTarget = 18;
        r.jumpLargestFrom = 20;
        r.shell = &kShellLayout7;
        r.info = &kInfoLayout7;
        r.grading = &kGradingLayout7;
        r.hit = &kHitLayout7;
        r.choice = &kChoiceLayout7;
        return r;
    }();
    return g;
}

const Game& zelvo6Game()
{
    static const Game g = [] {
        Game r = make(6, 43, 1, 30, 5, "6", "ロト６", "loto6");
        r.hasPicker = true;
        r.countLabelWidthOnOpen = 210;
        r.jumpAnyTarget = 21;
        r.jumpLargestFrom = 20;
        r.shell = &kShellLayout6;
        r.info = &kInfoLayout6;
        r.grading = &kGradingLayout6;
        r.hit = &kHitLayout6;
        r.choice = &kChoiceLayout6;
        return r;
    }();
    return g;
}

const Game& zelvo5Game()
{
    static const Game g = [] {
        Game r = make(5, 31, 1, 25, 4, "5", "ミニロト", "miniloto");
        r.placesChoiceWindow = false;
        r.jumpAnyTarget = 17;
        r.jumpLargestFrom = 15;
        r.shell = &kShellLayout5;
        r.info = &kInfoLayout5;
        r.grading = &kGradingLayout5;
        r.hit = &kHitLayout5;
        r.choice = &kChoiceLayout5;
        return r;
    }();
    return g;
}

QString twoDigitText(const QString& text)
{
    // Only one character from 1 to 9 is padded. "7" becomes "07", while "0", "12" and "" come back
    // unchanged.
    if (text.size() == 1 && text.at(0).unicode() >= '1' && text.at(0).unicode() <= '9')
        return QLatin1Char('0') + text;
    return text;
}

} // namespace zelvo
