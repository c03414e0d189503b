#include "services.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QCursor>
#include <QMessageBox>
#include <QSaveFile>
#include <QScreen>
#include <QUrl>
#include <QDir>

#include <climits>
#include <cmath>
#include <exception>

#include "thread.h"

namespace rb {

namespace {

bool g_quitRequested = false;
int g_quitCode = 0;

std::mt19937_64& rng()
{
    static std::mt19937_64 engine{std::random_device{}()};
    return engine;
}

QString dialogFilter(const QString& fileType)
{
    // The only type the program hands to a dialog is plain text.
    if (fileType == QLatin1String("text/plain"))
        return QStringLiteral("テキスト (*.txt)");
    return QString();
}

}  // namespace

Seams& seams()
{
    static Seams s;
    return s;
}

void seedRandom(std::uint64_t seed)
{
    rng().seed(seed);
}

void resetServices()
{
    g_quitRequested = false;
    g_quitCode = 0;
    bool enabled = seams().enabled;
    seams() = Seams{};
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
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), QDir::homePath(),
                                        dialogFilter(fileType));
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
    return std::uniform_real_distribution<double>(0.0, 1.0)(rng());
}

int RandomInRange(int low, int high)
{
    if (high < low)
        return low;
    return std::uniform_int_distribution<int>(low, high)(rng());
}

double TotalSeconds()
{
    if (seams().clock)
        return *seams().clock;
    return QDateTime::currentMSecsSinceEpoch() / 1000.0;
}

double MonotonicSeconds()
{
    if (seams().clock)
        return *seams().clock;
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer.nsecsElapsed() / 1e9;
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
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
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

double CDbl(const QString& text)
{
    return Val(text);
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

QString Str(double value)
{
    if (std::floor(value) == value && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    return QString::number(value, 'g', 15);
}

QString NthField(const QString& text, const QString& sep, int k)
{
    if (k < 1 || sep.isEmpty())
        return QString();
    int start = 0;
    for (int field = 1; field < k; ++field) {
        int at = text.indexOf(sep, start);
        if (at < 0)
            return QString();
        start = at + sep.size();
    }
    int end = text.indexOf(sep, start);
    return end < 0 ? text.mid(start) : text.mid(start, end - start);
}

int CountFields(const QString& text, const QString& sep)
{
    if (sep.isEmpty())
        return text.isEmpty() ? 0 : 1;
    return text.count(sep) + 1;
}

QStringList SplitTextLines(const QByteArray& raw)
{
    QByteArray bytes = raw;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QString text = QString::fromUtf8(bytes);
    QStringList lines;
    int start = 0;
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        QChar c = text[i];
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            lines.append(text.mid(start, i - start));
            if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n'))
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

std::optional<QStringList> ReadTextLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return SplitTextLines(file.readAll());
}

bool WriteTextLines(const QString& path, const QStringList& lines, bool report)
{
    QSaveFile file(path);
    bool ok = file.open(QIODevice::WriteOnly);
    if (ok) {
        QByteArray bytes;
        for (const QString& line : lines) {
            bytes += line.toUtf8();
            bytes += '\n';
        }
        ok = file.write(bytes) == bytes.size();
        ok = file.commit() && ok;
    }
    if (!ok && report)
        MsgBox(QStringLiteral("ファイルを保存できませんでした"));
    return ok;
}

}  // namespace rb
