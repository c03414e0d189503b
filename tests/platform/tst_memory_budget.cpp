#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/memory_budget.h"
#include "platform/rowstore.h"
#include "support/file_helpers.h"

using namespace platform;

namespace {

// A fixture tree: paths under the fixture's root and their text.
using Files = QMap<QString, QByteArray>;

// Texts with a meaning of their own in a fixture tree.
const QByteArray kMissing = "<missing>"; // no such file (with(): takes the file out)
const QByteArray kFolder = "<folder>"; // a folder where the file should be
const QByteArray kUnreadable = "<unreadable>"; // a file of 300 MB the program may not read (mode 000)

constexpr qint64 MB = qint64(1) << 20;
const QByteArray k600MB = QByteArray::number(600 * MB) + '\n';
const QByteArray kV1NoLimit = "9223372036854771712\n"; // what v1 reports for "no limit": 2^63 less a page

const QString kCgroup = QStringLiteral("proc/self/cgroup");
const QString kMountInfo = QStringLiteral("proc/self/mountinfo");

// The program's group and its ancestors, from its own group up to the root of the mount.
const QStringList kPath { QStringLiteral("user.slice/user-1000.slice/app-zelvo.scope"),
    QStringLiteral("user.slice/user-1000.slice"), QStringLiteral("user.slice"), QString() };
const QStringList kLevels { QStringLiteral("own"), QStringLiteral("parent"), QStringLiteral("grandparent"),
    QStringLiteral("root") };

const QByteArray kV2Mounts = "24 31 0:22 / /sys rw,nosuid,nodev,noexec,relatime shared:7 - sysfs sysfs rw\n"
                             "30 24 0:26 / /sys/fs/cgroup rw,nosuid,nodev,noexec,relatime shared:9 - cgroup2 cgroup2 "
                             "rw,nsdelegate,memory_recursiveprot\n";
// v1: each controller in a folder of its own. The cpu controller comes first and names another group: only the
// memory line counts.
const QByteArray kV1Mounts = "32 23 0:29 / /sys/fs/cgroup rw,relatime - tmpfs tmpfs rw,mode=755\n"
                             "33 32 0:30 / /sys/fs/cgroup/cpu,cpuacct rw,relatime - cgroup cgroup rw,cpu,cpuacct\n"
                             "36 32 0:33 / /sys/fs/cgroup/memory rw,relatime - cgroup cgroup rw,memory\n";
// v1 and v2 side by side: v2 (without the memory controller) in "unified".
const QByteArray kHybridMounts = kV1Mounts + "42 32 0:39 / /sys/fs/cgroup/unified rw,relatime - cgroup2 cgroup2 rw\n";

// The folder of the group at `level` of the path in the hierarchy mounted at `mountPoint` (under the fixture's root).
QString folder(const char* mountPoint, int level)
{
    return QDir::cleanPath(QLatin1String(mountPoint) + QLatin1Char('/') + kPath.at(level));
}

QString v2Folder(int level)
{
    return folder("sys/fs/cgroup", level);
}

QString v1Folder(int level)
{
    return folder("sys/fs/cgroup/memory", level);
}

QString unifiedFolder(int level)
{
    return folder("sys/fs/cgroup/unified", level);
}

Files with(Files files, const Files& changes)
{
    for (auto it = changes.cbegin(); it != changes.cend(); ++it) {
        if (it.value() == kMissing)
            files.remove(it.key());
        else
            files.insert(it.key(), it.value());
    }
    return files;
}

// A v2 system without limits: "max" on every group of the path (v2's root group has no limit file).
Files v2System()
{
    Files files { { kCgroup, "0::/" + kPath.at(0).toUtf8() + '\n' }, { kMountInfo, kV2Mounts } };
    for (int level = 0; level < 3; ++level)
        files.insert(v2Folder(level) + QStringLiteral("/memory.max"), "max\n");
    return files;
}

// A v1 system without limits whose memory.stat does not sum the path up (older kernels, or a trimmed stat).
Files v1System()
{
    Files files { { kCgroup, "12:pids:/\n4:memory:/" + kPath.at(0).toUtf8() + "\n3:cpu,cpuacct:/\n1:name=systemd:/\n" },
        { kMountInfo, kV1Mounts }, { v1Folder(0) + "/memory.stat", "cache 0\nrss 0\n" } };
    for (int level = 0; level < 4; ++level)
        files.insert(v1Folder(level) + QStringLiteral("/memory.limit_in_bytes"), kV1NoLimit);
    return files;
}

// v1's memory controller beside v2 in "unified", each naming the program's group, no limits.
Files hybridSystem()
{
    Files files = v1System();
    files.insert(kCgroup, files.value(kCgroup) + "0::/" + kPath.at(0).toUtf8() + '\n');
    files.insert(kMountInfo, kHybridMounts);
    for (int level = 0; level < 3; ++level)
        files.insert(unifiedFolder(level) + QStringLiteral("/memory.max"), "max\n");
    return files;
}

} // namespace

class TestMemoryBudget : public QObject {
    Q_OBJECT

private slots:
    void budgetFollowsTheMachine_data();
    void budgetFollowsTheMachine();
    void leastLimitAlongTheGroupPath_data();
    void leastLimitAlongTheGroupPath();
};

void TestMemoryBudget::budgetFollowsTheMachine_data()
{
    constexpr qint64 GB = qint64(1) << 30;
    QTest::addColumn<qint64>("physical");
    QTest::addColumn<QList<qint64>>("groupLimits");
    QTest::addColumn<qint64>("budget");
    QTest::addColumn<bool>("everySetFits"); // a list of every set of each game loads

    QTest::newRow("8 GB") << 8 * GB << QList<qint64> {} << GB / 2 << true;
    QTest::newRow("8 GB as the system reports it")
        << 8 * GB - 300 * (GB >> 10) << QList<qint64> {} << (8 * GB - 300 * (GB >> 10)) / 16 << true;
    QTest::newRow("16 GB") << 16 * GB << QList<qint64> {} << GB << true;
    QTest::newRow("24 GB, groups without a limit") << 24 * GB << QList<qint64> { 0, 0 } << 3 * GB / 2 << true;
    QTest::newRow("4 GB") << 4 * GB << QList<qint64> {} << GB / 4 << false;
    QTest::newRow("container of 2 GB on 64 GB") << 64 * GB << QList<qint64> { 0, 2 * GB } << GB / 8 << false;
    QTest::newRow("container of 8 GB on 64 GB") << 64 * GB << QList<qint64> { 8 * GB, 0 } << GB / 2 << true;
    QTest::newRow("the smallest limit holds") << 64 * GB << QList<qint64> { 16 * GB, 8 * GB } << GB / 2 << true;
    QTest::newRow("a limit above the machine") << 8 * GB << QList<qint64> { 32 * GB } << GB / 2 << true;
    QTest::newRow("size unknown, a limit") << qint64(0) << QList<qint64> { 8 * GB } << GB / 2 << true;
    QTest::newRow("nothing known: 2 GB assumed") << qint64(0) << QList<qint64> {} << GB / 8 << false;
}

// A sixteenth of the memory the program can have: every set of every game loads on a machine of 8 GB, and a list
// that fills the budget leaves fifteen sixteenths of the memory to the rest of the system.
void TestMemoryBudget::budgetFollowsTheMachine()
{
    QFETCH(qint64, physical);
    QFETCH(QList<qint64>, groupLimits);
    QFETCH(qint64, budget);
    QFETCH(bool, everySetFits);
    QCOMPARE(MemoryBudgetFor(physical, groupLimits), budget);
    // Every set of each game (sets of 7 of 37, 6 of 43, 5 of 31), a row of its numbers and two result cells.
    struct EverySet {
        qint64 sets;
        int cells;
    };
    bool fits = true;
    for (const EverySet& list : { EverySet { 10'295'472, 9 }, EverySet { 6'096'454, 8 }, EverySet { 169'911, 7 } })
        fits = fits && list.sets * RowStore::rowBytes(list.cells) <= budget;
    QCOMPARE(fits, everySetFits);
}

void TestMemoryBudget::leastLimitAlongTheGroupPath_data()
{
    QTest::addColumn<Files>("files");
    QTest::addColumn<qint64>("limit"); // 0: none

    const QString maxFile = QStringLiteral("/memory.max");
    const QString limitFile = QStringLiteral("/memory.limit_in_bytes");

    // A limit on any group of the path holds: a parent's limit bounds every group below it.
    for (int level = 0; level < 4; ++level) {
        const QByteArray name = kLevels.at(level).toUtf8();
        QTest::addRow("v2, limit on the %s group", name.constData())
            << with(v2System(), { { v2Folder(level) + maxFile, k600MB } }) << 600 * MB;
        QTest::addRow("v1, limit on the %s group", name.constData())
            << with(v1System(), { { v1Folder(level) + limitFile, k600MB } }) << 600 * MB;
        QTest::addRow("both, v1 limit on the %s group", name.constData())
            << with(hybridSystem(), { { v1Folder(level) + limitFile, k600MB } }) << 600 * MB;
        QTest::addRow("both, v2 limit on the %s group", name.constData())
            << with(hybridSystem(), { { unifiedFolder(level) + maxFile, k600MB } }) << 600 * MB;
    }
    QTest::newRow("v2, no limit") << v2System() << qint64(0);
    QTest::newRow("v1, no limit") << v1System() << qint64(0);
    QTest::newRow("both, no limit") << hybridSystem() << qint64(0);
    const Files several = with(v2System(),
        { { v2Folder(0) + maxFile, "2147483648\n" }, { v2Folder(1) + maxFile, k600MB },
            { v2Folder(2) + maxFile, "1073741824\n" } });
    QTest::newRow("v2, the least of several") << several << 600 * MB;
    QTest::newRow("both, v2 less than v1")
        << with(hybridSystem(), { { v1Folder(0) + limitFile, "1073741824\n" }, { unifiedFolder(2) + maxFile, k600MB } })
        << 600 * MB;
    QTest::newRow("both, v1 less than v2")
        << with(hybridSystem(), { { v1Folder(2) + limitFile, k600MB }, { unifiedFolder(0) + maxFile, "1073741824\n" } })
        << 600 * MB;

    // v1's own sum of the path stands for the limit files: it sees groups above the mount point too.
    const QByteArray stat = "cache 0\nhierarchical_memory_limit " + k600MB + "rss 0\n";
    QTest::newRow("v1, hierarchical_memory_limit")
        << with(v1System(), { { v1Folder(0) + "/memory.stat", stat } }) << 600 * MB;
    QTest::newRow("v1, hierarchical_memory_limit without a limit")
        << with(v1System(), { { v1Folder(0) + "/memory.stat", "hierarchical_memory_limit " + kV1NoLimit } })
        << qint64(0);
    QTest::newRow("v1, memory.stat missing")
        << with(v1System(), { { v1Folder(0) + "/memory.stat", kMissing }, { v1Folder(2) + limitFile, k600MB } })
        << 600 * MB;
    QTest::newRow("v1, no limit beyond 64 bits")
        << with(v1System(), { { v1Folder(1) + limitFile, "18446744073709551615\n" } }) << qint64(0);

    // A file that cannot be read is no limit, and the rest of the path still counts.
    QTest::newRow("v2, own file missing")
        << with(v2System(), { { v2Folder(0) + maxFile, kMissing }, { v2Folder(1) + maxFile, k600MB } }) << 600 * MB;
    QTest::newRow("v2, a folder for the own file")
        << with(v2System(), { { v2Folder(0) + maxFile, kFolder }, { v2Folder(1) + maxFile, k600MB } }) << 600 * MB;
    QTest::newRow("v2, own file unreadable")
        << with(v2System(), { { v2Folder(0) + maxFile, kUnreadable }, { v2Folder(1) + maxFile, k600MB } }) << 600 * MB;
    QTest::newRow("v1, a folder for the parent's file")
        << with(v1System(), { { v1Folder(1) + limitFile, kFolder }, { v1Folder(2) + limitFile, k600MB } }) << 600 * MB;
    QTest::newRow("v1, a folder for memory.stat")
        << with(v1System(), { { v1Folder(0) + "/memory.stat", kFolder }, { v1Folder(1) + limitFile, k600MB } })
        << 600 * MB;
    const Files noNumbers = with(v2System(),
        { { v2Folder(0) + maxFile, "" }, { v2Folder(1) + maxFile, "lots\n" }, { v2Folder(2) + maxFile, "-629145600\n" },
            { v2Folder(3) + maxFile, "0\n" } });
    QTest::newRow("v2, texts that are no limit") << noNumbers << qint64(0);

    // Where the groups are found.
    QTest::newRow("v2, no mountinfo: /sys/fs/cgroup")
        << with(v2System(), { { kMountInfo, kMissing }, { v2Folder(1) + maxFile, k600MB } }) << 600 * MB;
    QTest::newRow("v1, no mountinfo: /sys/fs/cgroup/memory")
        << with(v1System(), { { kMountInfo, kMissing }, { v1Folder(1) + limitFile, k600MB } }) << 600 * MB;
    QTest::newRow("v2, no cgroup file: the mount's own group")
        << with(v2System(), { { kCgroup, kMissing }, { v2Folder(3) + maxFile, k600MB } }) << 600 * MB;
    QTest::newRow("v2, no groups at all") << Files {} << qint64(0);
    const Files elsewhere { { kCgroup, "0::/app.scope\n" },
        { kMountInfo, "30 24 0:26 / /run/groups rw - cgroup2 none rw\n" },
        { QStringLiteral("run/groups/app.scope/memory.max"), k600MB },
        { QStringLiteral("sys/fs/cgroup/memory.max"), "max\n" } };
    QTest::newRow("v2, mounted elsewhere") << elsewhere << 600 * MB;
    // A container without a namespace of its own shows its part of the hierarchy at the mount point; the cgroup file
    // names the whole path.
    const Files container { { kCgroup, "0::/docker/abc/app\n" },
        { kMountInfo, "30 24 0:26 /docker/abc /sys/fs/cgroup rw - cgroup2 cgroup2 rw\n" },
        { QStringLiteral("sys/fs/cgroup/app/memory.max"), k600MB },
        { QStringLiteral("sys/fs/cgroup/memory.max"), "max\n" } };
    QTest::newRow("v2, a container's own part of the hierarchy") << container << 600 * MB;
    const Files outside { { kCgroup, "0::/../other/app\n" }, { kMountInfo, kV2Mounts },
        { QStringLiteral("sys/fs/cgroup/memory.max"), k600MB },
        { QStringLiteral("sys/fs/other/app/memory.max"), "1048576\n" },
        { QStringLiteral("sys/fs/cgroup/other/app/memory.max"), "1048576\n" } };
    // The group shown at the mount point is not on the program's path: nothing of it bounds the program.
    QTest::newRow("v2, a group outside the mount: no limit from it") << outside << qint64(0);
    const Files secondMount { { kCgroup, "0::/user.slice/app.scope\n" },
        { kMountInfo, kV2Mounts + "40 24 0:26 /machine.slice /srv/vm rw - cgroup2 cgroup2 rw\n" },
        { QStringLiteral("sys/fs/cgroup/user.slice/app.scope/memory.max"), k600MB },
        { QStringLiteral("sys/fs/cgroup/user.slice/memory.max"), "max\n" },
        { QStringLiteral("srv/vm/memory.max"), "1048576\n" } };
    QTest::newRow("v2, mounted again showing another group") << secondMount << 600 * MB;
    // A hierarchy the cgroup file does not name is read at its mount point, whatever group the mount shows.
    QTest::newRow("both, the file names v1 only: v2 at its mount point")
        << with(v1System(), { { kMountInfo, kHybridMounts }, { unifiedFolder(3) + maxFile, k600MB } }) << 600 * MB;
    QTest::newRow("v2, no cgroup file: a container's mount point")
        << with(container, { { kCgroup, kMissing }, { QStringLiteral("sys/fs/cgroup/memory.max"), k600MB } })
        << 600 * MB;

    // mountinfo writes a space, a tab, a newline and a backslash in a mount's root and mount point as octal escapes
    // (/proc/self/cgroup writes them as they are, and a newline there would end the line).
    struct Escape {
        const char* name;
        QByteArray written;
        QByteArray meant;
    };
    for (const Escape& escape : { Escape { "a space", "\\040", " " }, Escape { "a tab", "\\011", "\t" },
             Escape { "a newline", "\\012", "\n" }, Escape { "a backslash", "\\134", "\\" } }) {
        if (escape.meant != "\n") {
            // systemd writes "-" in a unit's name as "\x2d": "/docker\x2dabc.scope" in mountinfo is
            // "/docker\134x2dabc.scope".
            const Files inRoot { { kCgroup, "0::/system.slice/docker" + escape.meant + "x2dabc.scope/app\n" },
                { kMountInfo,
                    "30 24 0:26 /system.slice/docker" + escape.written
                        + "x2dabc.scope /sys/fs/cgroup rw - cgroup2 cgroup2 rw\n" },
                { QStringLiteral("sys/fs/cgroup/app/memory.max"), k600MB },
                { QStringLiteral("sys/fs/cgroup/memory.max"), "max\n" } };
            QTest::addRow("v2, %s in the mount's root", escape.name) << inRoot << 600 * MB;
        }
        const Files inPoint { { kCgroup, "0::/app.scope\n" },
            { kMountInfo, "30 24 0:26 / /run/my" + escape.written + "groups rw - cgroup2 none rw\n" },
            { QString::fromUtf8("run/my" + escape.meant + "groups/app.scope/memory.max"), k600MB },
            { QStringLiteral("sys/fs/cgroup/memory.max"), "max\n" } };
        QTest::addRow("v2, %s in the mount point", escape.name) << inPoint << 600 * MB;
        const Files v1Point = with(v1System(),
            { { kMountInfo,
                  "36 32 0:33 / /run/my" + escape.written + "memory rw,relatime - cgroup cgroup rw,memory\n" },
                { QString::fromUtf8(
                      "run/my" + escape.meant + "memory/" + kPath.at(1).toUtf8() + "/memory.limit_in_bytes"),
                    k600MB } });
        QTest::addRow("v1, %s in the mount point", escape.name) << v1Point << 600 * MB;
    }
    QTest::newRow("v2, a backslash without three octal digits") << Files { { kCgroup, "0::/app\\x2d\\08\\\n" },
        { kMountInfo, "30 24 0:26 /app\\x2d\\08\\ /sys/fs/cgroup rw - cgroup2 cgroup2 rw\n" },
        { QStringLiteral("sys/fs/cgroup/memory.max"), k600MB } } << 600 * MB;

    // Inside a cgroup namespace the cgroup file names groups from the namespace's root, a group outside it as
    // "/../other/app", and mountinfo writes the root of a mount made outside the namespace as "/.." or "/../..".
    // A mount whose root is made of ".." alone, more of them than the group begins with, shows an ancestor of the
    // program's group: its mount point is read, and no group below it (the names down to the program's are not
    // known). A 1 MB limit stands on groups that do not bound the program.
    const QByteArray kOneMB = "1048576\n";
    const QByteArray v2Mount = " /sys/fs/cgroup rw - cgroup2 cgroup2 rw\n";
    const QByteArray v1Mount = " /sys/fs/cgroup/memory rw,relatime - cgroup cgroup rw,memory\n";
    struct Namespace {
        const char* name;
        QByteArray group;
        QByteArray root;
        Files limits; // under the mount point
        QString own; // where v1's sum of the path is read, under the mount point
        qint64 limit;
    };
    for (const Namespace& layout :
        { Namespace { "group / under a mount of /..", "/", "/..", { { "", k600MB } }, "", 600 * MB },
            Namespace { "group / under a mount of /../..", "/", "/../..", { { "", k600MB } }, "", 600 * MB },
            Namespace { "group /app under a mount of /../..: the mount point alone", "/app", "/../..",
                { { "", k600MB }, { "app/", kOneMB } }, "", 600 * MB },
            Namespace { "group /../other/app under a mount of /../other", "/../other/app", "/../other",
                { { "app/", k600MB }, { "", "max\n" } }, "app/", 600 * MB },
            Namespace { "group /../other/app under a mount of /../other, the limit above", "/../other/app", "/../other",
                { { "", k600MB } }, "app/", 600 * MB },
            Namespace { "group /../other/app under a mount of /..", "/../other/app", "/..",
                { { "other/app/", k600MB }, { "app/", kOneMB } }, "other/app/", 600 * MB },
            Namespace { "group /../other/app under a mount of /../..", "/../other/app", "/../..",
                { { "", k600MB }, { "other/app/", kOneMB } }, "", 600 * MB },
            Namespace { "group /../other/app under a mount of /: no limit", "/../other/app", "/",
                { { "", kOneMB }, { "other/app/", kOneMB } }, "", 0 },
            Namespace { "group /app under a mount of /../x: no limit", "/app", "/../x",
                { { "", kOneMB }, { "app/", kOneMB } }, "", 0 },
            Namespace { "group /../other/app under a mount of /../else: no limit", "/../other/app", "/../else",
                { { "", kOneMB }, { "app/", kOneMB } }, "", 0 },
            Namespace { "group /../../app under a mount of /..: no limit", "/../../app", "/..",
                { { "", kOneMB }, { "app/", kOneMB } }, "", 0 },
            Namespace { "group /a/../b under a mount of /: no limit", "/a/../b", "/",
                { { "", kOneMB }, { "b/", kOneMB } }, "", 0 } }) {
        Files v2 { { kCgroup, "0::" + layout.group + '\n' }, { kMountInfo, "30 24 0:26 " + layout.root + v2Mount } };
        Files v1 { { kCgroup, "4:memory:" + layout.group + '\n' },
            { kMountInfo, "36 32 0:33 " + layout.root + v1Mount } };
        for (auto it = layout.limits.cbegin(); it != layout.limits.cend(); ++it) {
            v2.insert("sys/fs/cgroup/" + it.key() + "memory.max", it.value());
            v1.insert("sys/fs/cgroup/memory/" + it.key() + "memory.limit_in_bytes", it.value());
        }
        QTest::addRow("v2, a namespace: %s", layout.name) << v2 << layout.limit;
        QTest::addRow("v1, a namespace: %s", layout.name) << v1 << layout.limit;
        if (layout.limit > 0) {
            // v1's own sum of the path, read at the program's group where the mount shows it, stands for the limits.
            Files stat = v1;
            for (auto it = layout.limits.cbegin(); it != layout.limits.cend(); ++it)
                stat.remove("sys/fs/cgroup/memory/" + it.key() + "memory.limit_in_bytes");
            stat.insert("sys/fs/cgroup/memory/" + layout.own + "memory.stat", "hierarchical_memory_limit " + k600MB);
            QTest::addRow("v1, a namespace, hierarchical_memory_limit: %s", layout.name) << stat << layout.limit;
        }
    }

    // The kernel writes a group's name as it is, a space or a tab at its end included: it names another group than
    // the name without them.
    QTest::newRow("v2, a group name ending in a space, in a container's own part")
        << Files { { kCgroup, "0::/docker/abc \n" },
               { kMountInfo, "30 24 0:26 /docker/abc\\040 /sys/fs/cgroup rw - cgroup2 cgroup2 rw\n" },
               { QStringLiteral("sys/fs/cgroup/memory.max"), k600MB } }
        << 600 * MB;
    QTest::newRow("v2, a group name ending in a space, beside one without") << Files { { kCgroup, "0::/app \n" },
        { kMountInfo, kV2Mounts }, { QStringLiteral("sys/fs/cgroup/app /memory.max"), k600MB },
        { QStringLiteral("sys/fs/cgroup/app/memory.max"), kOneMB } } << 600 * MB;
    QTest::newRow("v1, a group name ending in a tab, beside one without") << Files { { kCgroup, "4:memory:/app\t\n" },
        { kMountInfo, kV1Mounts }, { QStringLiteral("sys/fs/cgroup/memory/app\t/memory.limit_in_bytes"), k600MB },
        { QStringLiteral("sys/fs/cgroup/memory/app/memory.limit_in_bytes"), kOneMB } }
                                                                          << 600 * MB;
}

// The least memory limit of every group from the program's own up to the root of each mounted hierarchy, read from
// a fixture tree of the files the system shows.
void TestMemoryBudget::leastLimitAlongTheGroupPath()
{
    QFETCH(Files, files);
    QFETCH(qint64, limit);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const QString path = root.filePath(it.key());
        if (it.value() == kFolder) {
            QVERIFY(QDir().mkpath(path));
            continue;
        }
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        if (it.value() != kUnreadable) {
            zelvo::test::writeBytes(path, it.value());
            continue;
        }
        zelvo::test::writeBytes(path, QByteArray::number(300 * MB) + '\n');
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
        if (QFile file(path); file.open(QIODevice::ReadOnly))
            QSKIP("Read permission does not hold here (running as root): a file without it is read all the same");
    }
    QCOMPARE(leastGroupMemoryLimit(root.path()), limit);
}

QTEST_GUILESS_MAIN(TestMemoryBudget)
#include "tst_memory_budget.moc"
