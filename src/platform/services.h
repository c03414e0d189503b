#pragma once

#include <QColor>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

#include "random.h"

// Application services of the runtime layer. Every outside effect (message boxes, dialogs, the browser, the
// screen, the pointer, the random source and the clock) goes through here so that tests can steer it.
namespace platform {

// --- Message boxes and dialogs -------------------------------------------------------------------------------
void MsgBox(const QString& text);
// Full path chosen in a save dialog filtered by the file type name ("text/plain"), or empty when cancelled.
QString GetSaveFolderItem(const QString& fileType, const QString& defaultName);
// Full path chosen in an open dialog filtered by the file type name, or empty when cancelled.
QString GetOpenFolderItem(const QString& fileType);

// --- Folder items ------------------------------------------------------------------------------------------
QString ApplicationFolder();
// The file of that bare name in the application's folder (no dialog); the path whether or not it exists.
QString GetFolderItem(const QString& name);
// Opens the file in the application the system assigns to it.
void Launch(const QString& path);
void ShowURL(const QString& url);

// --- Screen, pointer, random source, clock -------------------------------------------------------------------
QSize ScreenSize();
QPoint MousePosition(); // global pointer position
double Rnd(); // uniform in [0, 1)
double MonotonicSeconds(); // for elapsed times: never goes back
// The same clock at a few milliseconds' resolution, for a display read very often: a fraction of the cost.
double CoarseMonotonicSeconds();

// --- Quitting -----------------------------------------------------------------------------------------------
// Works before the event loop has started too: the start-up then returns the code without entering the loop.
void Quit(int code = 0);
bool QuitRequested();
int QuitCode();

// --- Handler guard -------------------------------------------------------------------------------------------
// Runs fn; an exception shows its message in a message box and the program keeps running. Returns false when
// fn threw.
bool Guard(const std::function<void()>& fn);

// --- Text and numbers ----------------------------------------------------------------------------------------
// Skips leading blanks and reads the longest leading decimal number; 0 where there is none.
double Val(const QString& text);
// Converts a real to an integer, truncating toward zero; values beyond the Int32 range clamp.
int CInt(double value);
// 0xRRGGBB
inline QColor RGBColor(unsigned rgb)
{
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// --- Text files ----------------------------------------------------------------------------------------------
// UTF-8, LF, CRLF or CR line ends, a byte-order mark stripped. nullopt when the file is no regular file (a pipe, a
// device, a folder), cannot be opened or a read fails. Streams for large files: see textfile.h.
std::optional<QStringList> ReadTextLines(const QString& path);
// UTF-8 with LF line ends, atomically, through WriteTextFile (textfile.h): every write, the flush and the file's error
// state are checked before the commit, and a failure keeps the old file. Shows "ファイルを保存できませんでした" on
// failure when report is true.
bool WriteTextLines(const QString& path, const QStringList& lines, bool report = true);

// --- Test seams ----------------------------------------------------------------------------------------------
struct Seams {
    bool enabled = false; // tests: no real modal window, browser or launch
    QStringList messages; // every MsgBox text, in order
    std::deque<QString> nextFileNames; // answers of the next dialogs; "" = cancelled
    QStringList dialogFilters; // the file type each dialog was asked for
    QStringList dialogDefaultNames; // default names proposed by save dialogs
    QStringList openedUrls;
    QStringList launchedFiles;
    std::optional<QSize> screen;
    std::optional<QPoint> mouse;
    std::optional<double> clock; // overrides both clocks when set
    // With the clock set: every read of it moves it on by this many seconds afterwards, as if the work between two
    // reads took that long (a body's slices then end after a fixed count of yields).
    double clockStep = 0;
    // With the clock set: the yields of a slice that only count down before one reads the clock, as the yields
    // between two reads of the real clock do (0: every yield reads it, so a test steers each slice exactly).
    int testClockQuickYields = 0;
    bool refuseThreads = false; // the system refuses every new OS thread (the slice alarm's), as at the process limit
    QString applicationFolder; // overrides the executable's folder when not empty
    std::optional<qint64> memoryBudget; // overrides MemoryBudget() (memory_budget.h) when set
    std::function<void(const QString&)> onMessage; // runs inside MsgBox (a modal box would run events there)
};
Seams& seams();
void seedRandom(std::uint64_t seed);
// Clears the quit request and the recorded seams (tests).
void resetServices();

} // namespace platform
