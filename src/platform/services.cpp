#include "services.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QSaveFile>
#include <QScreen>
#include <QUrl>

#include <array>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstring>
#include <ctime>
#include <exception>
#include <limits>
#include <random>

#include "textfile.h"
#include "thread.h"

namespace platform {

namespace {

    bool g_quitRequested = false;
    int g_quitCode = 0;

    QString dialogFilter(const QString& fileType)
    {
        // The only type the program hands to a dialog is plain text.
        if (fileType == QLatin1String("text/plain"))
            return QStringLiteral("テキスト (*.txt)");
        return QString();
    }

} // namespace

Seams& seams()
{
    static Seams s;
    return s;
}

RandomEngine& randomEngine()
{
    static RandomEngine engine { [] {
        std::random_device device;
        return (std::uint64_t(device()) << 32) ^ std::uint64_t(device());
    }() };
    return engine;
}

void seedRandom(std::uint64_t seed)
{
    randomEngine().reseed(seed);
}

void resetServices()
{
    g_quitRequested = false;
    g_quitCode = 0;
    bool enabled = seams().enabled;
    seams() = Seams {};
    seams().enabled = enabled;
}

void MsgBox(const QString& text)
{
    if (seams().enabled) {
        seams().messages.append(text);
        if (seams().onMessage)
            seams().onMessage(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

static QString nextSeamFile(const QString& fileType, const QString& defaultName)
{
    seams().dialogFilters.append(fileType);
    seams().dialogDefaultNames.append(defaultName);
    if (seams().nextFileNames.empty())
        return QString();
    QString name = seams().nextFileNames.front();
    seams().nextFileNames.pop_front();
    return name;
}

QString GetSaveFolderItem(const QString& fileType, const QString& defaultName)
{
    if (seams().enabled)
        return nextSeamFile(fileType, defaultName);
    QString start = QDir::home().filePath(defaultName);
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), QString(), start, dialogFilter(fileType));
}

QString GetOpenFolderItem(const QString& fileType)
{
    if (seams().enabled)
        return nextSeamFile(fileType, QString());
    return QFileDialog::getOpenFileName(
        QApplication::activeWindow(), QString(), QDir::homePath(), dialogFilter(fileType));
}

QString ApplicationFolder()
{
    if (!seams().applicationFolder.isEmpty())
        return seams().applicationFolder;
    return QCoreApplication::applicationDirPath();
}

QString GetFolderItem(const QString& name)
{
    return QDir(ApplicationFolder()).filePath(name);
}

void Launch(const QString& path)
{
    if (seams().enabled) {
        seams().launchedFiles.append(path);
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void ShowURL(const QString& url)
{
    if (seams().enabled) {
        seams().openedUrls.append(url);
        return;
    }
    QDesktopServices::openUrl(QUrl(url));
}

QSize ScreenSize()
{
    if (seams().screen)
        return *seams().screen;
    if (QScreen* s = QGuiApplication::primaryScreen())
        return s->size();
    return QSize(1024, 768);
}

QPoint MousePosition()
{
    if (seams().mouse)
        return *seams().mouse;
    return QCursor::pos();
}

double Rnd()
{
    return randomEngine().nextDouble();
}

namespace {

    // The test clock's reading, moved on by its step.
    double readTestClock()
    {
        Seams& s = seams();
        const double now = *s.clock;
        *s.clock += s.clockStep;
        return now;
    }

    // Both monotonic clocks count from the first reading of either. The coarse one is the same clock as the
    // steady one, read from the kernel's tick instead of the hardware counter.
    using SteadyClock = std::chrono::steady_clock;
    SteadyClock::time_point clockOrigin()
    {
        static const SteadyClock::time_point origin = SteadyClock::now();
        return origin;
    }

} // namespace

double MonotonicSeconds()
{
    if (seams().clock)
        return readTestClock();
    const SteadyClock::time_point origin = clockOrigin();
    return std::chrono::duration<double>(SteadyClock::now() - origin).count();
}

double CoarseMonotonicSeconds()
{
#if defined(__linux__) && defined(CLOCK_MONOTONIC_COARSE)
    if (seams().clock)
        return readTestClock();
    static_assert(SteadyClock::is_steady);
    const SteadyClock::time_point origin = clockOrigin();
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    const auto sinceEpoch = std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
    return std::chrono::duration<double>(sinceEpoch - origin.time_since_epoch()).count();
#else
    return MonotonicSeconds();
#endif
}

void Quit(int code)
{
    g_quitRequested = true;
    g_quitCode = code;
    Scheduler::instance().killAll();
    if (QCoreApplication::instance())
        QCoreApplication::exit(code);
}

bool QuitRequested()
{
    return g_quitRequested;
}

int QuitCode()
{
    return g_quitCode;
}

bool Guard(const std::function<void()>& fn)
{
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        MsgBox(QString::fromUtf8(e.what()));
    } catch (...) {
        MsgBox(QStringLiteral("予期しないエラーが発生しました"));
    }
    return false;
}

namespace {

    bool isAsciiDigit(char16_t c)
    {
        return c >= u'0' && c <= u'9';
    }

    // A run of zeros as long as a block of skipZeros.
    constexpr qsizetype kZeroBlock = 1024;
    constexpr std::array<char16_t, kZeroBlock> kZeros = [] {
        std::array<char16_t, kZeroBlock> zeros {};
        zeros.fill(u'0');
        return zeros;
    }();

    // The first place at or after `from` that is not a '0'. Whole blocks are compared by memcmp, the widest
    // compare the C library has: a field of ten million zeros is passed over in a few milliseconds.
    qsizetype skipZeros(const char16_t* text, qsizetype from, qsizetype size)
    {
        qsizetype i = from;
        while (size - i >= kZeroBlock && std::memcmp(text + i, kZeros.data(), sizeof kZeros) == 0)
            i += kZeroBlock;
        while (i < size && text[i] == u'0')
            ++i;
        return i;
    }

    // A decimal rounds to the nearest double, and no halfway point between two doubles has more than 768
    // significant digits. A number cut after more digits than that, with a '1' in place of the rest when any of it
    // is not 0, lies on the same side of every halfway point as the whole number and so reads the same double.
    constexpr qsizetype kKeptDigits = 800;
    // A fraction that starts with more zeros than this is below half the smallest double, whatever its other digits:
    // every such fraction reads as this many zeros and a 1 (or zeros alone) would.
    constexpr qsizetype kUnderflowZeros = 400;

} // namespace

double Val(const QString& text)
{
    // A field may hold millions of digits: only what can change the double is read and converted, so the value of
    // a long text costs what a short one's does, and is the value of the whole text.
    const auto* p = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && (p[i] == u' ' || p[i] == u'\t'))
        ++i;
    const qsizetype start = i;
    const bool negative = i < n && p[i] == u'-';
    if (i < n && (p[i] == u'+' || p[i] == u'-'))
        ++i;
    const qsizetype wholeStart = i;
    i = skipZeros(p, i, n);
    const bool leadingZeros = i > wholeStart;
    const qsizetype significantStart = i;
    while (i < n && isAsciiDigit(p[i])) {
        ++i;
        // A whole part of more digits than the largest double has is beyond every range, whatever follows: the rest
        // of a field of millions of digits is not read.
        if (i - significantStart > std::numeric_limits<double>::max_exponent10 + 1)
            return negative ? -HUGE_VAL : HUGE_VAL;
    }
    const qsizetype wholeDigits = i - significantStart;
    const bool whole = leadingZeros || wholeDigits > 0;
    const bool fraction = i < n && p[i] == u'.' && (whole || (i + 1 < n && isAsciiDigit(p[i + 1])));
    if (!whole && !fraction)
        return 0.0;
    // Whole numbers of up to 15 digits are exact in a double: read them without the conversion (grading converts
    // every cell of lists of a hundred thousand rows).
    if (!fraction && wholeDigits <= 15) {
        double value = 0.0;
        for (qsizetype d = significantStart; d < significantStart + wholeDigits; ++d)
            value = value * 10.0 + double(p[d] - u'0');
        return negative ? -value : value;
    }
    // The same number without what cannot change it: its sign, its whole digits, and its fraction as far as it
    // counts.
    QString number = QStringView(p + start, wholeStart - start).toString();
    if (wholeDigits == 0 && leadingZeros)
        number += QLatin1Char('0');
    number += QStringView(p + significantStart, wholeDigits);
    if (fraction) {
        number += QLatin1Char('.');
        ++i;
        if (wholeDigits == 0) {
            // The zeros that open the fraction place its digits: they are kept, up to where nothing is left but 0.
            const qsizetype zerosStart = i;
            i = skipZeros(p, i, n);
            if (i - zerosStart > kUnderflowZeros) {
                number += QString(kUnderflowZeros, QLatin1Char('0'));
                if (i < n && isAsciiDigit(p[i]))
                    number += QLatin1Char('1');
                i = n;
            } else {
                number += QStringView(p + zerosStart, i - zerosStart);
            }
        }
        const qsizetype digitsStart = i;
        while (i < n && isAsciiDigit(p[i]) && wholeDigits + (i - digitsStart) < kKeptDigits)
            ++i;
        number += QStringView(p + digitsStart, i - digitsStart);
        if (i < n && isAsciiDigit(p[i])) {
            const qsizetype rest = skipZeros(p, i, n);
            if (rest < n && isAsciiDigit(p[rest]))
                number += QLatin1Char('1');
        }
    }
    bool ok = false;
    const double v = number.toDouble(&ok);
    if (ok)
        return v;
    // Only a number too large for a double fails here: it is beyond every range, not "none". (A tiny fraction
    // that underflows has no whole digit other than zeros and stays 0.)
    if (wholeDigits > 0)
        return negative ? -HUGE_VAL : HUGE_VAL;
    return 0.0;
}

int CInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= double(INT_MAX))
        return INT_MAX;
    if (value <= double(INT_MIN))
        return INT_MIN;
    return int(std::trunc(value));
}

namespace {

    // Every line of the device; nullopt when reading failed part-way.
    std::optional<QStringList> readAllLines(QIODevice& device)
    {
        QStringList lines;
        TextLineReader reader(device);
        QString line;
        while (reader.readLine(line))
            lines.append(line);
        if (reader.failed())
            return std::nullopt;
        return lines;
    }

} // namespace

std::optional<QStringList> ReadTextLines(const QString& path)
{
    const std::unique_ptr<QFile> file = OpenRegularFile(path);
    if (!file)
        return std::nullopt;
    return readAllLines(*file);
}

bool WriteTextLines(const QString& path, const QStringList& lines, bool report)
{
    const bool ok = WriteTextFile(path, lines.size(), [&lines](qsizetype i) { return lines.at(i); });
    if (!ok && report)
        MsgBox(QStringLiteral("ファイルを保存できませんでした"));
    return ok;
}

} // namespace platform
