#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// The memory one file load may take, from the machine's memory and the limits of the control groups the program runs
// in. Tests override it through seams().memoryBudget (services.h).
namespace platform {

// Bytes that what one file load keeps may take: a sixteenth of the memory the program can have. A load that would
// need more is refused with the file's own message before memory runs short.
qint64 MemoryBudget();
// The budget of a machine with `physical` bytes (0: unknown) whose memory groups limit the program to `groupLimits`
// (0: no limit): a sixteenth of the least of them, or of 2 GB when none is known.
qint64 MemoryBudgetFor(qint64 physical, const QList<qint64>& groupLimits);

// The least memory limit along the path of the program's control group, from its own group up to the root of the
// mount, in bytes; 0 when no group has a limit. Read from the files under `root` ("" for this system):
// proc/self/cgroup for the group, proc/self/mountinfo for where the hierarchies are mounted (sys/fs/cgroup and
// sys/fs/cgroup/memory when it names none), then cgroup v2's memory.max of every group on the path and cgroup v1's
// hierarchical_memory_limit (memory.stat), or else the memory.limit_in_bytes of every group on the path. A missing
// or unreadable file, "max" and the huge figures v1 reports for "no limit" count as no limit. Only a mount that
// shows the program's group or one of its ancestors counts; inside a cgroup namespace, where groups and mount roots
// outside the namespace's root begin with "..", a mount whose root is made of ".." alone, more of them than the
// group begins with, shows an ancestor whose names down to the program's group are not known, and only its mount
// point is read. Of a hierarchy proc/self/cgroup does not name, the group at the mount point is read. A group's name
// is read as written, to the end of its line.
qint64 leastGroupMemoryLimit(const QString& root);

} // namespace platform
