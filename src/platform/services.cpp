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

#include <chrono>
#include <climits>
#include <cmath>
#include <ctime>
#include <exception>
#include <limits>
#include <random>

#include "textfile.h"
#include "thread.h"

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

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

    // A number from the first line of a small system file; 0 when there is none ("max" says: no limit).
    qint64 numberInFile(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return 0;
        bool ok = false;
        const qint64 value = file.readLine(64).trimmed().toLongLong(&ok);
        return ok && value > 0 ? value : 0;
    }

    // The limits of the memory groups the program runs in (its own control group, v2 then v1, and the group seen as the
    // root inside a container); 0 for a group without a limit.
    QList<qint64> groupMemoryLimits()
    {
        QList<qint64> limits;
#ifdef Q_OS_UNIX
        QStringList limitFiles { QStringLiteral("/sys/fs/cgroup/memory.max"),
            QStringLiteral("/sys/fs/cgroup/memory/memory.limit_in_bytes") };
        QFile groups(QStringLiteral("/proc/self/cgroup"));
        if (groups.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : groups.readAll().split('\n')) {
                const QList<QByteArray> parts = line.split(':');
                if (parts.size() < 3)
                    continue;
                const QString group = QString::fromUtf8(parts.at(2).trimmed());
                if (parts.at(1).isEmpty())
                    limitFiles << QStringLiteral("/sys/fs/cgroup%1/memory.max").arg(group);
                else if (parts.at(1).split(',').contains("memory"))
                    limitFiles << QStringLiteral("/sys/fs/cgroup/memory%1/memory.limit_in_bytes").arg(group);
            }
        }
        for (const QString& path : limitFiles)
            limits << numberInFile(path);
#endif
        return limits;
    }

    qint64 physicalMemory()
    {
#ifdef Q_OS_UNIX
        const long pages = sysconf(_SC_PHYS_PAGES);
        const long pageSize = sysconf(_SC_PAGESIZE);
        if (pages > 0 && pageSize > 0)
            return qint64(pages) * pageSize;
#endif
        return 0;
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

double Val(const QString& text)
{
    int i = 0;
    const int n = text.size();
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    int start = i;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ++i;
    int digits = 0;
    int significant = 0; // whole digits from the first that is not 0
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
        if (significant > 0 || text[i] != QLatin1Char('0'))
            ++significant;
        // A whole part of more digits than the largest double has is beyond every range, whatever follows: the rest
        // of a field of millions of digits is not read.
        if (significant > std::numeric_limits<double>::max_exponent10 + 1)
            return text[start] == QLatin1Char('-') ? -HUGE_VAL : HUGE_VAL;
        ++i;
        ++digits;
    }
    if (i < n && text[i] == QLatin1Char('.')) {
        int j = i + 1;
        int frac = 0;
        while (j < n && text[j].isDigit() && text[j].unicode() < 128) {
            ++j;
            ++frac;
        }
        if (frac > 0 || digits > 0) {
            i = j;
            digits += frac;
        }
    }
    if (digits == 0)
        return 0.0;
    // Whole numbers of up to 15 digits are exact in a double: read them without building a string (grading
    // converts every cell of lists of a hundred thousand rows).
    if (digits <= 15) {
        int d = start;
        const bool negative = text[d] == QLatin1Char('-');
        if (negative || text[d] == QLatin1Char('+'))
            ++d;
        double whole = 0.0;
        for (; d < i && text[d] != QLatin1Char('.'); ++d)
            whole = whole * 10.0 + double(text[d].unicode() - u'0');
        if (d == i)
            return negative ? -whole : whole;
    }
    bool ok = false;
    double v = text.mid(start, i - start).toDouble(&ok);
    if (ok)
        return v;
    // Only a number too large for a double fails here: it is beyond every range, not "none". (A tiny fraction
    // that underflows has no whole digit other than zeros and stays 0.)
    for (int d = start; d < i && text[d] != QLatin1Char('.'); ++d) {
        if (text[d].isDigit() && text[d] != QLatin1Char('0'))
            return text[start] == QLatin1Char('-') ? -HUGE_VAL : HUGE_VAL;
    }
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

qint64 MemoryBudgetFor(qint64 physical, const QList<qint64>& groupLimits)
{
    qint64 memory = physical > 0 ? physical : 0;
    for (const qint64 limit : groupLimits) {
        if (limit > 0 && (memory == 0 || limit < memory))
            memory = limit;
    }
    constexpr qint64 kUnknownMemory = qint64(2) << 30;
    if (memory == 0)
        memory = kUnknownMemory;
    // A sixteenth of the memory the program can have. A list of every set of the largest game (some 0.4 GB) then
    // loads on a machine with 8 GB; a refused file is refused before any row is made, long before the system runs
    // short; and a load that fills the budget still ends in a few seconds where first use of fresh memory is slow
    // (a large load's largest cost on a virtual machine).
    return memory / 16;
}

qint64 MemoryBudget()
{
    if (seams().memoryBudget)
        return *seams().memoryBudget;
    static const qint64 budget = MemoryBudgetFor(physicalMemory(), groupMemoryLimits());
    return budget;
}

} // namespace platform
