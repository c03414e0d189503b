#include "memory_budget.h"

#include <QFile>

#include <optional>

#include "services.h"

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace platform {

namespace {

    // A hierarchy of control groups as the program sees it: the group shown at its mount point and where it is mounted.
    struct GroupMount {
        QString root; // "/" unless the mount shows only part of the hierarchy (a container without its own namespace)
        QString point;
        bool v2 = false; // cgroup v2 (memory.max) or the memory controller of v1 (memory.limit_in_bytes)
    };

    // The whole of a small system file; empty when it is missing or cannot be read (a folder in its place included).
    QByteArray fileText(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return file.readAll();
    }

    // A limit from a limit file's text; 0 (no limit) for "max", for anything but a whole number of bytes and for the
    // figures v1 reports for "no limit" (2^63 less a page, or more on some kernels): no machine has an exabyte.
    qint64 limitFrom(const QByteArray& text)
    {
        constexpr quint64 kNoMachineHasThisMuch = quint64(1) << 60;
        bool ok = false;
        const quint64 value = text.trimmed().toULongLong(&ok);
        return ok && value > 0 && value < kNoMachineHasThisMuch ? qint64(value) : 0;
    }

    // The lesser of two limits, 0 standing for none.
    qint64 least(qint64 limit, qint64 other)
    {
        if (other <= 0)
            return limit;
        return limit > 0 && limit < other ? limit : other;
    }

    // A mount's root or mount point as the kernel writes it in mountinfo, where a space, a tab, a newline and a
    // backslash stand as "\040", "\011", "\012" and "\134" (a systemd unit's "\x2d" as "\134x2d"): any backslash
    // and three octal digits is the byte they give.
    QByteArray unescaped(const QByteArray& field)
    {
        if (!field.contains('\\'))
            return field;
        const auto octal = [](char c) { return c >= '0' && c <= '7'; };
        QByteArray bytes;
        bytes.reserve(field.size());
        for (qsizetype i = 0; i < field.size(); ++i) {
            if (field.at(i) == '\\' && i + 3 < field.size() && field.at(i + 1) >= '0' && field.at(i + 1) <= '3'
                && octal(field.at(i + 2)) && octal(field.at(i + 3))) {
                bytes
                    += char(((field.at(i + 1) - '0') << 6) | ((field.at(i + 2) - '0') << 3) | (field.at(i + 3) - '0'));
                i += 3;
            } else {
                bytes += field.at(i);
            }
        }
        return bytes;
    }

    QList<GroupMount> groupMounts(const QString& root)
    {
        QList<GroupMount> mounts;
        // "36 32 0:33 / /sys/fs/cgroup/memory rw,relatime - cgroup cgroup rw,memory": the group shown, the mount
        // point, then after the dash the file system type and its options (v1 names its controllers there).
        for (const QByteArray& line : fileText(root + QStringLiteral("/proc/self/mountinfo")).split('\n')) {
            const qsizetype dash = line.indexOf(" - ");
            if (dash < 0)
                continue;
            const QList<QByteArray> mount = line.left(dash).split(' ');
            const QList<QByteArray> source = line.mid(dash + 3).split(' ');
            if (mount.size() < 5 || source.size() < 3)
                continue;
            const bool v2 = source.at(0) == "cgroup2";
            if (v2 || (source.at(0) == "cgroup" && source.at(2).split(',').contains("memory")))
                mounts << GroupMount { QString::fromUtf8(unescaped(mount.at(3))),
                    QString::fromUtf8(unescaped(mount.at(4))), v2 };
        }
        if (mounts.isEmpty()) {
            // Where systems mount them: v2 alone, v2 beside v1 ("unified"), v1's memory controller.
            const QString top = QStringLiteral("/");
            mounts << GroupMount { top, QStringLiteral("/sys/fs/cgroup"), true }
                   << GroupMount { top, QStringLiteral("/sys/fs/cgroup/unified"), true }
                   << GroupMount { top, QStringLiteral("/sys/fs/cgroup/memory"), false };
        }
        return mounts;
    }

    // How many ".." a group's names begin with: inside a cgroup namespace, the kernel writes a group (or a mount's
    // root) outside the namespace's own root from there, "/../other/app", and the root of a mount made outside the
    // namespace as "/.." or "/../..".
    qsizetype climbs(const QStringList& names)
    {
        qsizetype count = 0;
        while (count < names.size() && names.at(count) == QLatin1String(".."))
            ++count;
        return count;
    }

    // The names along the program's group in a hierarchy, from the group the mount shows down to its own group. A
    // mount that shows neither the program's group nor one of its ancestors (another group of the hierarchy mounted a
    // second time, or a group outside what a container's namespace shows) has no group of the program's path: none.
    // A mount whose root climbs further out of a namespace than the group shows an ancestor whose names down to the
    // program's group are not known: its mount point alone is read.
    std::optional<QStringList> groupPath(const QString& group, const QString& mountRoot)
    {
        const QStringList names = group.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        const QStringList rootNames = mountRoot.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        const qsizetype groupClimbs = climbs(names);
        const qsizetype rootClimbs = climbs(rootNames);
        const QStringList below = names.sliced(groupClimbs);
        const QStringList rootBelow = rootNames.sliced(rootClimbs);
        // A "." or a ".." past the climbs would lead the folders read away from the group's own.
        for (const QStringList& list : { below, rootBelow })
            if (list.contains(QStringLiteral("..")) || list.contains(QStringLiteral(".")))
                return std::nullopt;
        if (rootClimbs > groupClimbs && rootBelow.isEmpty())
            return QStringList();
        if (rootClimbs != groupClimbs || below.size() < rootBelow.size() || below.first(rootBelow.size()) != rootBelow)
            return std::nullopt;
        return below.sliced(rootBelow.size());
    }

    // The least limit of one hierarchy along the program's group, own group first, then every ancestor up to the mount
    // point: a parent's limit holds for all its children, whatever their own say. Where the system names no group of
    // the program's in the hierarchy, the mount point's own group is read.
    qint64 leastLimitIn(const QString& root, const GroupMount& mount, const std::optional<QString>& group)
    {
        const std::optional<QStringList> onPath = group ? groupPath(*group, mount.root) : QStringList();
        if (!onPath)
            return 0;
        const QStringList& path = *onPath;
        const QString top = root + mount.point;
        const auto folder = [&](qsizetype depth) {
            return depth == 0 ? top : top + QLatin1Char('/') + path.first(depth).join(QLatin1Char('/'));
        };
        if (!mount.v2) {
            // v1 reports the least limit of the whole path itself, ancestors above the mount point included.
            constexpr QByteArrayView kKey = "hierarchical_memory_limit ";
            for (const QByteArray& line : fileText(folder(path.size()) + QStringLiteral("/memory.stat")).split('\n')) {
                const QByteArray value = line.startsWith(kKey) ? line.mid(kKey.size()).trimmed() : QByteArray();
                bool ok = false;
                value.toULongLong(&ok);
                if (ok)
                    return limitFrom(value);
            }
        }
        const QString limitFile = mount.v2 ? QStringLiteral("/memory.max") : QStringLiteral("/memory.limit_in_bytes");
        qint64 limit = 0;
        for (qsizetype depth = path.size(); depth >= 0; --depth)
            limit = least(limit, limitFrom(fileText(folder(depth) + limitFile)));
        return limit;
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

qint64 leastGroupMemoryLimit(const QString& root)
{
    // "0::/user.slice/..." names the v2 group, "4:memory:/..." the v1 memory group; both when both are mounted. A
    // hierarchy the file does not name is read at its mount point only.
    std::optional<QString> v2Group;
    std::optional<QString> v1Group;
    for (const QByteArray& line : fileText(root + QStringLiteral("/proc/self/cgroup")).split('\n')) {
        const QList<QByteArray> parts = line.split(':');
        if (parts.size() < 3)
            continue;
        // The path is everything after the second colon, as written: a group's name may hold colons, and spaces
        // or tabs at its end.
        const QString group = QString::fromUtf8(line.mid(parts.at(0).size() + parts.at(1).size() + 2));
        if (parts.at(0) == "0" && parts.at(1).isEmpty())
            v2Group = group;
        else if (parts.at(1).split(',').contains("memory"))
            v1Group = group;
    }
    qint64 limit = 0;
    for (const GroupMount& mount : groupMounts(root))
        limit = least(limit, leastLimitIn(root, mount, mount.v2 ? v2Group : v1Group));
    return limit;
}

qint64 MemoryBudgetFor(qint64 physical, const QList<qint64>& groupLimits)
{
    qint64 memory = physical > 0 ? physical : 0;
    for (const qint64 limit : groupLimits)
        memory = least(memory, limit);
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
    static const qint64 budget = MemoryBudgetFor(physicalMemory(), { leastGroupMemoryLimit(QString()) });
    return budget;
}

} // namespace platform
