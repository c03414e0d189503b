#pragma once

#include <QString>
#include <QStringView>
#include <Qt>

#include <utility>

namespace platform {

// A text read from a file may be millions of characters long, and laying a text out costs its whole length. Whatever
// shows such a text (a cell, a label) lays out only the part of it that can show; the text itself is kept, saved and
// compared whole.
//
// Texts up to this length show exactly as the whole text would: each is laid out whole, unless it holds only plain
// characters (see shown_text.cpp), whose part that shows is known without laying anything out.
inline constexpr qsizetype kWholeTextLength = 4096;

// The part of `text` to lay out where it is drawn on one line, in the control's font (whatever its size), into a box
// `width` pixels wide starting at its left edge, with the box's horizontal `alignment`, in a left-to-right control.
// Where the part is cut from the text's plain characters, a run of characters without a script of their own (digits,
// punctuation, spaces) that reaches its edge keeps the script of its letter beyond that edge, so the font places its
// glyphs, and picks the font they are drawn in, as in the whole text: where that letter is plain too, it is taken into
// the part, beyond what shows; any other letter (right to left, joined, a surrogate pair) is left out, and the run is
// drawn as one of no script. Where `text` is itself a part of a longer text, `before` and `after` are what stands
// around it there. (A word-wrapped label lays out the start of its text, boundedPart, and takes no letter in.)
// A text of kWholeTextLength characters or fewer shows with it exactly what the whole text shows. Of a longer text the
// part has at most about kWholeTextLength characters (and about four times the width where it is not plain), so its
// cost stays bounded, and what it shows may differ from what the whole text would show: where it is not plain at the
// edge it is aligned to; wherever it is centred, even where plain, as its middle is cut by characters, not by pixels;
// where a letter beyond the part that is not plain gives the run at its edge its script, or a right-to-left letter
// (or mark) beyond it turns the whole text's line right to left; and where the letter that gives the run at its edge
// its script lies further beyond the edge than the search for it reaches, some 65,536 characters over ASCII digits,
// punctuation and spaces, and kWholeTextLength characters over any others (a text that long may already show
// otherwise).
// The text itself is returned, not copied, when it is laid out whole.
QString shownPart(const QString& text, int width, Qt::Alignment alignment = Qt::AlignLeft, QStringView before = {},
    QStringView after = {});

// The whole text up to `length` characters, else the `length` characters at the edge the text is aligned to (its
// start where it is aligned left, its end where it is aligned right, else its middle), without splitting a surrogate
// pair. A text that wraps onto several lines shows its start: it is laid out as this part aligned left.
QString boundedPart(const QString& text, Qt::Alignment alignment = Qt::AlignLeft, qsizetype length = kWholeTextLength);
// Where boundedPart's part lies in the text: [first, second).
std::pair<qsizetype, qsizetype> boundedSpan(
    const QString& text, Qt::Alignment alignment = Qt::AlignLeft, qsizetype length = kWholeTextLength);

} // namespace platform
