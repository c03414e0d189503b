#include "textfile.h"

#include "rowstore.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QStringEncoder>

#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <span>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {

namespace {

    constexpr qint64 kBlockBytes = kWriteBlockBytes;

    // UTF-8 as text; unlike QString::fromUtf8, a byte-order mark is kept: only the file's first one is no text.
    QString decodeUtf8(QByteArrayView bytes)
    {
        QStringDecoder decoder(
            QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        return decoder.decode(bytes);
    }

    // Heap bytes of a string of `length` UTF-16 units: its header, the text and its terminator, and the allocator's
    // own word, rounded to the allocator's 16-byte steps.
    qint64 stringHeapBytes(qsizetype length)
    {
        return (16 + 2 * (qint64(length) + 1) + 8 + 15) / 16 * 16;
    }

    // Appends `text` as UTF-8 and a LF.
    void appendLine(QStringEncoder& encoder, QByteArray& block, const QString& text)
    {
        const qsizetype used = block.size();
        block.resize(used + encoder.requiredSpace(text.size()) + 1);
        char* end = encoder.appendToBuffer(block.data() + used, text);
        *end++ = '\n';
        block.resize(end - block.constData());
    }

    // No row of codes is wider than this; wider rows take the path of texts.
    constexpr int kMostCodes = 16;

    // The codes of fields 1 .. codes.size() of a line when every one is "", a one- or a two-digit number (a missing
    // field is ""; fields after them are dropped); false as soon as one is any other text. Nearly every line of a
    // list or a history file is such a line, so it is read in one pass over its bytes.
    bool numberFields(QByteArrayView line, char separator, std::span<CellCode> codes)
    {
        const char* p = line.data();
        const char* const end = p + line.size();
        size_t k = 0;
        while (k < codes.size()) {
            // No number text is longer than two bytes: a longer field is known at its third byte.
            const char* field = p;
            for (; p < end && *p != separator; ++p) {
                if (p - field == 2)
                    return false;
            }
            codes[k] = cellcode::numberCodeOf(field, p - field);
            if (codes[k++] == cellcode::kVerbatim)
                return false;
            if (p == end)
                break;
            ++p; // the separator
        }
        for (; k < codes.size(); ++k)
            codes[k] = cellcode::kEmpty;
        return true;
    }

} // namespace

bool IsRegularFile(const QString& path)
{
    // isFile() follows links and is false for folders, pipes, sockets and devices.
    return !path.isEmpty() && QFileInfo(path).isFile();
}

std::unique_ptr<QFile> OpenRegularFile(const QString& path)
{
    // The check by name keeps the program from ever opening a device; the check on the handle covers a file
    // swapped for a pipe in between.
    if (!IsRegularFile(path))
        return nullptr;
    auto file = std::make_unique<QFile>(path);
#ifdef Q_OS_UNIX
    // Without O_NONBLOCK, opening a pipe for reading waits for a writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat status { };
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return nullptr;
    }
#else
    if (!file->open(QIODevice::ReadOnly))
        return nullptr;
#endif
    return file;
}

TextLineReader::TextLineReader(QIODevice& device)
    : m_device(device)
{
}

bool TextLineReader::fill()
{
    if (m_atEnd)
        return false;
    // Only the unread part of the current line is kept; everything before it has been handed out.
    if (m_pos > 0) {
        m_buffer.remove(0, m_pos);
        m_pos = 0;
    }
    m_lineFeedAt = -1;
    const qsizetype kept = m_buffer.size();
    m_buffer.resize(kept + kBlockBytes);
    const qint64 got = m_device.read(m_buffer.data() + kept, kBlockBytes);
    m_buffer.resize(kept + qMax<qint64>(0, got));
    if (got <= 0) {
        m_atEnd = true;
        m_failed = got < 0;
        return false;
    }
    return true;
}

qsizetype TextLineReader::lineEndFrom(qsizetype from)
{
    // The LF found last is kept, so the lines of a block are searched for LF once in all, and each line's own bytes
    // once more for a CR before it: two fast scans, whichever line ends the file uses.
    const char* data = m_buffer.constData();
    const qsizetype size = m_buffer.size();
    if (m_lineFeedAt < from) {
        const void* lineFeed = std::memchr(data + from, '\n', size_t(size - from));
        m_lineFeedAt = lineFeed ? static_cast<const char*>(lineFeed) - data : size;
    }
    const void* carriageReturn = std::memchr(data + from, '\r', size_t(m_lineFeedAt - from));
    return carriageReturn ? static_cast<const char*>(carriageReturn) - data : m_lineFeedAt;
}

bool TextLineReader::readRawLine(QByteArrayView& bytes)
{
    if (!m_started) {
        m_started = true;
        while (m_buffer.size() < 3 && fill()) { }
        if (m_buffer.startsWith("\xEF\xBB\xBF"))
            m_pos = 3;
    }
    if (m_skipLineFeed) {
        m_skipLineFeed = false;
        if ((m_pos < m_buffer.size() || fill()) && m_buffer.at(m_pos) == '\n')
            ++m_pos;
    }
    qsizetype scanned = 0; // bytes of this line already looked at
    for (;;) {
        const char* data = m_buffer.constData();
        const qsizetype size = m_buffer.size();
        qsizetype i = lineEndFrom(m_pos + scanned);
        if (i < size) {
            bytes = QByteArrayView(data + m_pos, i - m_pos);
            if (data[i] == '\r') {
                if (i + 1 == size)
                    m_skipLineFeed = true;
                else if (data[i + 1] == '\n')
                    ++i;
            }
            m_pos = i + 1;
            return true;
        }
        scanned = size - m_pos;
        if (!fill()) {
            // The last line has no line end.
            if (m_pos == m_buffer.size())
                return false;
            bytes = QByteArrayView(m_buffer.constData() + m_pos, m_buffer.size() - m_pos);
            m_pos = m_buffer.size();
            return true;
        }
    }
}

bool TextLineReader::readLine(QString& line)
{
    QByteArrayView bytes;
    if (!readRawLine(bytes))
        return false;
    line = decodeUtf8(bytes);
    return true;
}

qint64 TextLineReader::skipLines(qint64 limit)
{
    qint64 lines = 0;
    QByteArrayView line;
    while (lines < limit && readRawLine(line))
        ++lines;
    return lines;
}

CountedLines ReadCountedLines(QIODevice& device, qint64 lineBytes, qint64 budget,
    const std::function<qint64(const QString& countLine)>& wanted, const std::function<void(qint64 lines)>& begin,
    const std::function<qint64(QByteArrayView line)>& take, const std::function<qint64(QByteArrayView line)>& leastHeap)
{
    CountedLines result;
    try {
        TextLineReader counter(device);
        counter.readLine(result.countLine);
        const qint64 limit = qMin(qMax<qint64>(0, wanted(result.countLine)), budget / lineBytes + 1);
        qint64 present = 0;
        qint64 counted = 0; // the least the lines counted so far will keep
        if (leastHeap) {
            QByteArrayView line;
            while (present < limit && counted <= budget && counter.readRawLine(line)) {
                counted += lineBytes + leastHeap(line);
                ++present;
            }
        } else {
            present = counter.skipLines(limit);
            counted = present * lineBytes;
        }
        if (counter.failed() || !device.seek(0))
            return result;
        if (counted > budget) {
            result.status = CountedLines::Status::TooLarge;
            return result;
        }

        TextLineReader reader(device);
        QString countLine;
        reader.readLine(countLine);
        begin(present);
        qint64 used = 0;
        QByteArrayView line;
        while (result.lines < present && reader.readRawLine(line)) {
            used += lineBytes + take(line);
            ++result.lines;
            if (used > budget) {
                result.status = CountedLines::Status::TooLarge;
                return result;
            }
        }
        if (reader.failed() || result.lines != present)
            return result;
    } catch (const std::bad_alloc&) {
        result.status = CountedLines::Status::TooLarge;
        return result;
    }
    result.status = CountedLines::Status::Ok;
    return result;
}

QString DecodeText(QByteArrayView bytes, qint64& heapBytes)
{
    if (bytes.isEmpty())
        return QString();
    // A number text is the one shared string of its cell code.
    if (const CellCode code = cellcode::numberCode(bytes); code != cellcode::kVerbatim)
        return cellcode::codeText(code);
    QString text = decodeUtf8(bytes);
    heapBytes += stringHeapBytes(text.size());
    return text;
}

qint64 LeastTextHeapBytes(QByteArrayView bytes)
{
    // A shared number text or an empty one takes nothing; any other keeps at least a unit per (up to) three bytes.
    if (cellcode::numberCode(bytes) != cellcode::kVerbatim)
        return 0;
    return stringHeapBytes((bytes.size() + 2) / 3);
}

qint64 AppendFields(QStringList& fields, QByteArrayView line, char separator, int count)
{
    qint64 heap = 0;
    qsizetype start = 0;
    for (int k = 0; k < count; ++k) {
        if (start > line.size()) {
            fields.append(QString());
            continue;
        }
        qsizetype end = line.indexOf(separator, start);
        if (end < 0)
            end = line.size();
        fields.append(DecodeText(line.sliced(start, end - start), heap));
        start = end + 1;
    }
    return heap;
}

qint64 AppendFieldsRow(RowStore& rows, QByteArrayView line, char separator, int count)
{
    count = std::min(count, rows.columns());
    std::array<CellCode, kMostCodes> codes {};
    if (count <= kMostCodes) {
        const std::span<CellCode> lineCodes(codes.data(), size_t(count));
        if (numberFields(line, separator, lineCodes)) {
            rows.appendCodes(lineCodes);
            return 0;
        }
    }
    QStringList cells;
    cells.reserve(count);
    const qint64 heap = AppendFields(cells, line, separator, count);
    rows.append(cells);
    return heap + RowStore::verbatimRowBytes(rows.columns());
}

bool WriteBlocks(QIODevice& device, const std::function<bool(QByteArray& block)>& next)
{
    QByteArray block;
    block.reserve(kWriteBlockBytes * 2);
    bool more = true;
    while (more) {
        block.resize(0);
        more = next(block);
        if (!block.isEmpty() && device.write(block) != block.size())
            return false;
    }
    return true;
}

bool WriteFileBlocks(const QString& path, const std::function<bool(QByteArray& block)>& next)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A full disk often shows only when the buffered data is flushed: the commit must not run before that has been
    // seen to succeed, or it would put a cut-off file in the old one's place.
    const bool written = WriteBlocks(file, next) && file.flush() && file.error() == QFileDevice::NoError;
    if (!written) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

std::function<bool(QByteArray& block)> TextLineBlocks(qsizetype count, std::function<QString(qsizetype)> line)
{
    return [count, line = std::move(line), i = qsizetype(0)](QByteArray& block) mutable {
        QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
        for (; i < count && block.size() < kWriteBlockBytes; ++i)
            appendLine(encoder, block, line(i));
        return i < count;
    };
}

bool WriteTextFile(const QString& path, qsizetype count, const std::function<QString(qsizetype)>& line)
{
    return WriteFileBlocks(path, TextLineBlocks(count, line));
}

} // namespace platform
