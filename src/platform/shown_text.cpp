#include "shown_text.h"

#include <QStringView>

#include <algorithm>

namespace platform {

namespace {

    // Characters kept beyond the box's edge: the last one that can reach into the box is still drawn with the
    // neighbours it is kerned or joined with, and a glyph that reaches a little back over its own start is kept.
    constexpr qsizetype kBeyondTheEdge = 3;

    // A character that is drawn on its own, left to right, and moves the pen on by a pixel at least in every font:
    // printing ASCII and Latin-1, Japanese punctuation, kana, CJK ideographs and full-width forms. Not plain:
    // right-to-left letters (a line shows their logical end first, and one of them anywhere in a text can turn its
    // whole line right to left), combining marks, zero-width and control characters, surrogates (emoji and their
    // joined sequences), and scripts whose glyphs are reordered or joined. Of a plain text, no character past the
    // box's width in characters can reach into the box, and the part before it is drawn as the whole text draws it.
    bool isPlain(char16_t c)
    {
        if (c < 0x20)
            return false;
        if (c <= 0x7E)
            return true;
        if (c < 0xA0)
            return false;
        if (c <= 0xFF)
            return c != 0xAD; // the soft hyphen shows only at a line break
        return (c >= 0x3000 && c <= 0x3029) // ideographic space and punctuation, before the combining tone marks
            || (c >= 0x3030 && c <= 0x303F) // after them
            || (c >= 0x3041 && c <= 0x3096) // hiragana, before the combining sound marks
            || (c >= 0x309B && c <= 0x30FF) // the spacing sound marks and katakana
            || (c >= 0x4E00 && c <= 0x9FFF) // CJK ideographs
            || (c >= 0xFF01 && c <= 0xFF5E); // full-width forms
    }

    bool allPlain(QStringView text)
    {
        return std::all_of(text.begin(), text.end(), [](QChar c) { return isPlain(c.unicode()); });
    }

    Qt::Alignment horizontalOf(Qt::Alignment alignment)
    {
        return alignment & (Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignJustify);
    }

} // namespace

QString shownPart(const QString& text, int width, Qt::Alignment alignment)
{
    const qsizetype size = text.size();
    const qsizetype keep = qsizetype(std::max(width, 0)) + kBeyondTheEdge;
    if (size <= keep)
        return text;
    const Qt::Alignment horizontal = horizontalOf(alignment);
    const bool fromEnd = horizontal == Qt::AlignRight;
    const bool fromStart = horizontal == Qt::AlignLeft || horizontal == 0;
    if (fromStart || fromEnd) {
        // The edge the text is aligned to shows its first (or last) characters; where every character moves the pen
        // on by a pixel at least, those that fill the width are all that can show. A text up to the whole length is
        // cut so only when it is plain throughout: a single right-to-left letter anywhere can reorder its line.
        const qsizetype from = fromEnd ? size - keep : 0;
        const QStringView part = QStringView(text).mid(from, keep);
        if (size <= kWholeTextLength ? allPlain(text) : allPlain(part))
            return part.toString();
    }
    if (size <= kWholeTextLength)
        return text;
    // Past the whole length, a text that is not plain where it shows shows a part at its edge that could fill the
    // width four times over at a pixel a character: what it shows may differ from the whole text, at the cost of a
    // short text (a field of random bytes mixes scripts, each a costly layout of its own).
    return boundedPart(text, alignment, std::min(kWholeTextLength, 4 * keep));
}

QString boundedPart(const QString& text, Qt::Alignment alignment, qsizetype length)
{
    const qsizetype size = text.size();
    if (size <= length)
        return text;
    const Qt::Alignment horizontal = horizontalOf(alignment);
    qsizetype from = horizontal == Qt::AlignLeft || horizontal == 0 ? 0
        : horizontal == Qt::AlignRight                              ? size - length
                                                                    : (size - length) / 2;
    qsizetype end = from + length;
    if (from > 0 && text.at(from).isLowSurrogate())
        --from;
    if (end < size && text.at(end - 1).isHighSurrogate())
        ++end;
    return text.mid(from, end - from);
}

} // namespace platform
