#include "shown_text.h"

#include <QStringView>

#include <algorithm>
#include <array>
#include <cstring>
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

    // Whether a character has a script of its own. Digits, punctuation, spaces and combining marks of no script have
    // none: a run of them takes the script of the letter before it, or of the first letter after it where none comes
    // before.
    bool hasScript(char32_t c)
    {
        return QChar::script(c) > QChar::Script_Common;
    }

    // A combining mark: Qt keeps it in the run of the letter it follows, whatever its own script.
    bool isMark(char32_t c)
    {
        const QChar::Category category = QChar::category(c);
        return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
            || category == QChar::Mark_Enclosing;
    }

    // A bit for each UTF-16 unit that the search for a letter must look at one by one: a character with a script of
    // its own, and each half of a surrogate pair. Looked up once, it spares a field of signs a script look-up a
    // character.
    class ScriptUnits {
    public:
        ScriptUnits()
        {
            for (char32_t c = 0; c <= 0xFFFF; ++c)
                if (QChar::isSurrogate(c) || hasScript(c))
                    m_bits[c >> 6] |= quint64(1) << (c & 63);
        }
        bool needsLook(char16_t unit) const { return (m_bits[unit >> 6] >> (unit & 63)) & 1; }

    private:
        std::array<quint64, 0x10000 / 64> m_bits {};
    };

    const ScriptUnits& scriptUnits()
    {
        static const ScriptUnits units;
        return units;
    }

    // Whether none of 16 characters is an ASCII letter or lies beyond ASCII: a field's long runs of digits are passed
    // over a block at a time, four characters to a 64-bit word (in the general registers: the compiler's vector form
    // of the same test ran several times slower between a cell's paints than on its own).
    bool noLetterAmong16(const char16_t* c)
    {
        constexpr quint64 kLanes = 0x0001000100010001;
        quint64 any = 0;
        quint64 letters = 0;
        for (int k = 0; k < 16; k += 4) {
            quint64 word;
            std::memcpy(&word, c + k, sizeof word);
            any |= word;
            // In each 16-bit lane below 0x80, bit 7 of (c | 0x20) + 0x1F is set from 'a' on, and of (c | 0x20) + 5
            // from past 'z' on. A lane of 0x80 or more may carry into the next, but then `any` refuses the block.
            const quint64 lower = word | 0x20 * kLanes;
            letters |= (lower + 0x1F * kLanes) & ~(lower + 0x05 * kLanes);
        }
        return (any & 0xFF80 * kLanes) == 0 && (letters & 0x80 * kLanes) == 0;
    }

    // The code point at `i` and how many units it takes.
    std::pair<char32_t, qsizetype> codePointAt(QStringView text, qsizetype i)
    {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            return { QChar::surrogateToUcs4(c, text.at(i + 1)), 2 };
        return { c.unicode(), 1 };
    }

    // The search for the letter that gives a run of characters without a script at a part's edge its script, as
    // Qt's itemizer gives it: the last letter before the run, passing over combining marks (they never set the
    // script of a run that a letter before them set), or where no letter comes before, the first character after
    // it that has a script. It goes on across the texts it is given in turn (a part, then what stands around it in
    // a longer text) and takes at most kWholeTextLength steps, a step being one UTF-16 unit or 16 ASCII characters
    // that hold no letter: the runs of digits a field may hold are passed over for some 65,536 characters, and the
    // search costs a cell's paint a few microseconds whatever the field holds.
    class LetterSearch {
    public:
        enum class Outcome {
            Letter, // `letter` is what gives the run its script
            Unknown, // no letter within reach, or only combining marks: the run's script is not known
            NoneBeyond, // the texts hold no letter on that side of the run
        };

        // Looks back from `end` of `text`, a text that stands before the one looked at last.
        Outcome back(QStringView text, qsizetype end)
        {
            const char16_t* units = text.utf16();
            const ScriptUnits& lookUp = scriptUnits();
            for (qsizetype i = end; i > 0;) {
                if (m_steps-- <= 0)
                    return Outcome::Unknown;
                if (i >= 16 && units[i - 1] < 0x80 && noLetterAmong16(units + i - 16)) {
                    i -= 16;
                    continue;
                }
                if (!lookUp.needsLook(units[i - 1])) {
                    --i;
                    continue;
                }
                const qsizetype start
                    = i >= 2 && QChar::isLowSurrogate(units[i - 1]) && QChar::isHighSurrogate(units[i - 2]) ? i - 2
                                                                                                            : i - 1;
                m_steps -= i - start - 1; // a surrogate pair takes a step a unit
                const char32_t c = codePointAt(text, start).first;
                if (hasScript(c)) {
                    letter = text.sliced(start, i - start);
                    if (!isMark(c))
                        return Outcome::Letter;
                    m_sawMark = true;
                }
                i = start;
            }
            return m_sawMark ? Outcome::Unknown : Outcome::NoneBeyond;
        }

        // Looks on from `from` of `text`, a text that stands after the one looked at last.
        Outcome on(QStringView text, qsizetype from)
        {
            const char16_t* units = text.utf16();
            const qsizetype size = text.size();
            const ScriptUnits& lookUp = scriptUnits();
            for (qsizetype i = from; i < size;) {
                if (m_steps-- <= 0)
                    return Outcome::Unknown;
                if (size - i >= 16 && units[i] < 0x80 && noLetterAmong16(units + i)) {
                    i += 16;
                    continue;
                }
                if (!lookUp.needsLook(units[i])) {
                    ++i;
                    continue;
                }
                const auto [c, length] = codePointAt(text, i);
                m_steps -= length - 1;
                if (hasScript(c)) {
                    letter = text.sliced(i, length);
                    return Outcome::Letter;
                }
                i += length;
            }
            return Outcome::NoneBeyond;
        }

        QStringView letter;

    private:
        qsizetype m_steps = kWholeTextLength;
        bool m_sawMark = false;
    };

    // A letter a part may take in: one that is plain itself, so that, beyond a plain part that fills the box, it is
    // drawn beyond what shows and turns no line right to left.
    bool isPlainLetter(QStringView letter)
    {
        return letter.size() == 1 && isPlain(letter.front().unicode());
    }

    QString joined(QStringView first, QStringView second)
    {
        QString text;
        text.reserve(first.size() + second.size());
        text.append(first);
        text.append(second);
        return text;
    }

    // The characters [from, end) of `text` (itself the part of a longer one between `before` and `after`), cut from
    // it where they are plain and fill the box, to lay out on their own. The font places a run of characters without
    // a script (and where it lacks that script's letters, picks the font to draw it in) by the script of the letter
    // next to it. Where that letter lies outside the part and is plain, it is taken in, just beyond the part's own
    // edge and so beyond what shows: the letter before a part that begins without one, or the first letter after a
    // part that holds none. Any other letter is left out, and the run is drawn as a run of no script.
    QString withItsScript(const QString& text, qsizetype from, qsizetype end, QStringView before, QStringView after)
    {
        const QStringView part = QStringView(text).sliced(from, end - from);
        if (!part.isEmpty() && !hasScript(codePointAt(part, 0).first)) {
            LetterSearch back;
            LetterSearch::Outcome found = back.back(text, from);
            if (found == LetterSearch::Outcome::NoneBeyond)
                found = back.back(before, before.size());
            if (found == LetterSearch::Outcome::Letter && isPlainLetter(back.letter))
                return joined(back.letter, part);
            if (found != LetterSearch::Outcome::NoneBeyond)
                return part.toString();
        }
        LetterSearch within;
        if (within.on(part, 0) == LetterSearch::Outcome::NoneBeyond) {
            LetterSearch on;
            LetterSearch::Outcome found = on.on(text, end);
            if (found == LetterSearch::Outcome::NoneBeyond)
                found = on.on(after, 0);
            if (found == LetterSearch::Outcome::Letter && isPlainLetter(on.letter))
                return joined(part, on.letter);
        }
        return part.toString();
    }

} // namespace

QString shownPart(const QString& text, int width, Qt::Alignment alignment, QStringView before, QStringView after)
{
    const qsizetype size = text.size();
    const qsizetype keep = qsizetype(std::max(width, 0)) + kBeyondTheEdge;
    if (size <= keep)
        return text;
    const Qt::Alignment horizontal = horizontalOf(alignment);
    const bool fromEnd = horizontal == Qt::AlignRight;
    if (fromEnd || horizontal == Qt::AlignLeft || horizontal == 0) {
        // The edge the text is aligned to shows its first (or last) characters; where every character moves the pen
        // on by a pixel at least, those that fill the width are all that can show. A text up to the whole length is
        // cut so only when it is plain throughout: a single right-to-left letter anywhere can reorder its line.
        const qsizetype from = fromEnd ? size - keep : 0;
        if (size <= kWholeTextLength ? allPlain(text) : allPlain(QStringView(text).sliced(from, keep)))
            return withItsScript(text, from, from + keep, before, after);
    }
    if (size <= kWholeTextLength)
        return text;
    // Past the whole length, a text that is not plain where it shows (or is centred, see the header) shows a part at
    // the edge it is aligned to (or its middle) that could fill the width four times over at a pixel a character:
    // what it shows may differ from the whole text, at the cost of a short text (a field of random bytes mixes
    // scripts, each a costly layout of its own).
    return boundedPart(text, alignment, std::min(kWholeTextLength, 4 * keep));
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
