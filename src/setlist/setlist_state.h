#pragma once

#include <QStringList>

#include "generate/generator.h"

namespace rb {
class ListBox;
}

namespace zelvo {

// Working state of the set list kept beside the main window.
struct SetListState {
    // Cells 0..K-1 of every row of StrGrid, so the duplicate test never walks the widget's cells. Kept in step by
    // the appends and loads; anything else that changes the rows (a sort, another window) is noticed by the list's
    // revision and the keys are rebuilt once.
    const ListedSets& listedSets(const rb::ListBox& list, int columns);
    // After a row was appended to `list` whose revision was `revisionBefore` just before the append.
    void rowAppended(const rb::ListBox& list, quint64 revisionBefore, const QStringList& cells);
    // The rows were emptied or replaced (reset, load): a generator body drops the set it was drawing for them, and
    // the keys are made again from the list when they are next needed.
    void listReplaced();

    // Grows with every reset and load.
    quint64 listEpoch = 0;

private:
    void rebuild(const rb::ListBox& list, int columns);

    ListedSets m_listed;
    quint64 m_revision = 0;
    bool m_inStep = false;
};

}  // namespace zelvo
