#pragma once

#include <map>
#include <utility>

namespace TaloraGUIToolkit {

// Lets an item model answer a role of one column with the data of another
// column of the same row: AddMapping(0, Qt::UserRole + 1, 4, Qt::DisplayRole)
// makes role 257 of column 0 read the display text of column 4.
class CModelKeyMapping
{
public:
    struct Target
    {
        int column = 0;
        int role = 0;
    };

    // A later mapping of the same column and role replaces the earlier one.
    void AddMapping(int column, int role, int targetColumn, int targetRole);
    void RemoveMapping(int column, int role);
    void Clear() { m_mappings.clear(); }

    // The target of (column, role), or null when it has none.
    const Target* Find(int column, int role) const;
    bool IsEmpty() const { return m_mappings.empty(); }

private:
    std::map<std::pair<int, int>, Target> m_mappings;
};

} // namespace TaloraGUIToolkit
