/*
 * Builds the About window: decorative ball buttons placed from the game's shell layout, three text
 * lines spanning the full width, and centring when it opens. Layout sets the size, title and box
 * buttons before CreateControls adds the controls. Only a button named bonus2Button gets an
 * action, and only when the game has an about link.
 */
#include "aboutform.h"

#include "game/constants.h"
#include "game/game.h"
#include "game/layout_shell.h"

namespace zelvo {

AboutForm::AboutForm()
    : platform::Window(QString::fromLatin1(kClassName))
{
}

void AboutForm::Layout()
{
    setContentSize(200, 260);
    setTitle(QStringLiteral("Zelvoについて..."));
    setHasCloseBox(true);
    setMinimizeButton(true);
}

void AboutForm::CreateControls()
{
    const Game& g = game();
    for (const ResultButtonLayout& place : g.shell->aboutBalls) {
        auto* b = new platform::BevelButton(content());
        platform::placeControl(b, this, QString::fromLatin1(place.name), place.left, place.top, 30, 22);
        platform::setTextSize(b, place.textSize);
        b->setBevel(5);
        b->setCaption(QString::fromUtf8(place.caption));
        // The link is attached by name, so a layout without a bonus2Button, or an empty aboutLink,
        // leaves every ball without an action.
        if (!g.aboutLink.isEmpty() && QLatin1String(place.name) == QLatin1String("bonus2Button"))
            b->Action = [this] { bonus2Button_Action(); };
    }
    struct TextLayout {
        const char* name;
        int top;
        int height;
        QString text;
        int size;
    };
    // Each text line spans the full 200-pixel content width at left 0, so only its top, height,
    // text and size differ.
    const TextLayout texts[] = { { "Qtitle", 128, 50, QStringLiteral("Zelvo"), 30 },
        { "ver", 186, 20, g.aboutVersion, 10 }, { "rev", 230, 20, QStringLiteral("Rev.5 / 2014"), 10 } };
    for (const TextLayout& t : texts) {
        auto* s = new platform::StaticText(content());
        platform::placeControl(s, this, QString::fromLatin1(t.name), 0, t.top, 200, t.height);
        platform::setTextSize(s, t.size);
        s->setText(t.text);
        s->setTextAlign(1);
    }
}

void AboutForm::Event_Open()
{
    // Centred on the main screen wherever the main window is; not clamped to the screen.
    const QSize screen = platform::ScreenSize();
    // Example: with a 1024x768 screen and a 200x260 window, top is 384 - 130 = 254 and left is 512
    // - 100 = 412.
    setTop(platform::CInt(screen.height() / 2.0 - Height() / 2.0));
    setLeft(platform::CInt(screen.width() / 2.0 - Width() / 2.0));
}

void AboutForm::bonus2Button_Action()
{
    platform::ShowURL(game().aboutLink);
}

} // namespace zelvo
