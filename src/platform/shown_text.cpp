#include "shown_text.h"

#include <QStringView>

#include <algorithm>
#include <utility>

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

    // Whether a character has a script of its own. Digits, punctuation, spaces and marks have none: a run of them
    // takes the script of the letter before it, or of the first letter after it where none comes before.
    bool hasScript(char32_t c)
    {
        if (c < 0x80)
            return char32_t((c | 0x20) - U'a') < 26; // ASCII letters, at the cost of a compare (fields of digits)
        return QChar::script(c) > QChar::Script_Common;
    }

    // The code point at `i` and how many units it takes.
    std::pair<char32_t, qsizetype> codePointAt(QStringView text, qsizetype i)
    {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            return { QChar::surrogateToUcs4(c, text.at(i + 1)), 2 };
        return { c.unicode(), 1 };
    }

    // How far beyond a part a letter is looked for that gives the run at its edge its script: the search costs a
    // repaint of a cell of millions of digits (and no letter) some 25 microseconds, where the run's script is still
    // what it would be in nearly any text a field may hold.
    constexpr qsizetype kScriptSearch = qsizetype(1) << 16;

    // Whether none of 16 characters is a letter or lies beyond ASCII: a field's long runs of digits are passed over a
    // block at a time (the compiler checks a block in a few vector steps).
    bool noLetterAmong16(const char16_t* c)
    {
        bool found = false;
        for (int k = 0; k < 16; ++k)
            found |= (c[k] >= 0x80) | (char16_t((c[k] | 0x20) - u'a') < 26);
        return !found;
    }

    // The first character of the `length` units at `from` that has a script of its own, or an empty view.
    QStringView firstWithScript(QStringView text, qsizetype from = 0, qsizetype length = kScriptSearch)
    {
        const qsizetype end = length < text.size() - from ? from + length : text.size();
        const char16_t* units = text.utf16();
        for (qsizetype i = from; i < end;) {
            if (end - i >= 16 && noLetterAmong16(units + i)) {
                i += 16;
                continue;
            }
            const auto [c, size] = codePointAt(text, i);
            if (hasScript(c))
                return text.sliced(i, size);
            i += size;
        }
        return {};
    }

    // The last character of the `length` units before `end` that has a script of its own, or an empty view.
    QStringView lastWithScript(QStringView text, qsizetype end, qsizetype length = kScriptSearch)
    {
        const qsizetype from = length < end ? end - length : 0;
        const char16_t* units = text.utf16();
        for (qsizetype i = end - 1; i >= from; --i) {
            if (i + 1 - from >= 16 && noLetterAmong16(units + i - 15)) {
                i -= 15;
                continue;
            }
            const qsizetype start
                = i > 0 && text.at(i).isLowSurrogate() && text.at(i - 1).isHighSurrogate() ? i - 1 : i;
            const auto [c, size] = codePointAt(text, start);
            if (hasScript(c))
                return text.sliced(start, size);
            i = start;
        }
        return {};
    }

    QString joined(QStringView first, QStringView second)
    {
        QString text;
        text.reserve(first.size() + second.size());
        text.append(first);
        text.append(second);
        return text;
    }

    // The characters [from, end) of `text` (itself the part of a longer one between `before` and `after`) to lay out
    // on their own. The font places a run of characters without a script (and where it lacks that script's letters,
    // picks the font to draw it in) by the script of the letter next to it. Where that letter lies outside the part,
    // it is taken in, just beyond the part's own edge and so beyond what shows: the part's last letter before a part
    // that begins without one, or its first letter after a part that holds none.
    QString withItsScript(const QString& text, qsizetype from, qsizetype end, QStringView before, QStringView after)
    {
        const QStringView part = QStringView(text).sliced(from, end - from);
        if (!part.isEmpty() && !hasScript(codePointAt(part, 0).first)) {
            QStringView letter = lastWithScript(text, from);
            if (letter.isEmpty() && from < kScriptSearch)
                letter = lastWithScript(before, before.size(), kScriptSearch - from);
            if (!letter.isEmpty())
                return joined(letter, part);
        }
        if (end < text.size() || !after.isEmpty()) {
            if (firstWithScript(part, 0, part.size()).isEmpty()) {
                QStringView letter = firstWithScript(text, end);
                if (letter.isEmpty() && text.size() - end < kScriptSearch)
                    letter = firstWithScript(after, 0, kScriptSearch - (text.size() - end));
                if (!letter.isEmpty())
                    return joined(part, letter);
            }
        }
        return from == 0 && end == text.size() ? text : part.toString();
    }

} // namespace

QString shownPart(const QString& text, int width, Qt::Alignment alignment, QStringView before, QStringView after)
{
    const qsizetype size = text.size();
    const qsizetype keep = qsizetype(std::max(width, 0)) + kBeyondTheEdge;
    const Qt::Alignment horizontal = horizontalOf(alignment);
    const bool fromEnd = horizontal == Qt::AlignRight;
    const bool fromStart = horizontal == Qt::AlignLeft || horizontal == 0;
    if (!fromStart && !fromEnd) {
        // A centred text shows its middle; past the whole length, a part of it by characters (see the header).
        if (size <= std::max(keep, kWholeTextLength))
            return text;
        return boundedPart(text, alignment, std::min(kWholeTextLength, 4 * keep));
    }
    if (size <= keep)
        return withItsScript(text, 0, size, before, after);
    // The edge the text is aligned to shows its first (or last) characters; where every character moves the pen on
    // by a pixel at least, those that fill the width are all that can show. A text up to the whole length is cut so
    // only when it is plain throughout: a single right-to-left letter anywhere can reorder its line.
    const qsizetype from = fromEnd ? size - keep : 0;
    if (size <= kWholeTextLength ? allPlain(text) : allPlain(QStringView(text).sliced(from, keep)))
        return withItsScript(text, from, from + keep, before, after);
    if (size <= kWholeTextLength)
        return withItsScript(text, 0, size, before, after);
    // Past the whole length, a text that is not plain where it shows shows a part at its edge that could fill the
    // width four times over at a pixel a character: what it shows may differ from the whole text, at the cost of a
    // short text (a field of random bytes mixes scripts, each a costly layout of its own).
    const auto [start, end] = boundedSpan(text, alignment, std::min(kWholeTextLength, 4 * keep));
    return withItsScript(text, start, end, before, after);
}

std::pair<qsizetype, qsizetype> boundedSpan(const QString& text, Qt::Alignment alignment, qsizetype length)
{
    const qsizetype size = text.size();
    if (size <= length)
        return { 0, size };
    const Qt::Alignment horizontal = horizontalOf(alignment);
    qsizetype from = horizontal == Qt::AlignLeft || horizontal == 0 ? 0
        : horizontal == Qt::AlignRight                              ? size - length
                                                                    : (size - length) / 2;
    qsizetype end = from + length;
    if (from > 0 && text.at(from).isLowSurrogate())
        --from;
    if (end < size && text.at(end - 1).isHighSurrogate())
        ++end;
    return { from, end };
}

QString boundedPart(const QString& text, Qt::Alignment alignment, qsizetype length)
{
    const auto [from, end] = boundedSpan(text, alignment, length);
    return from == 0 && end == text.size() ? text : text.mid(from, end - from);
}

} // namespace platform
