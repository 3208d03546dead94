/*
 * Stores the mappings in a map keyed by column and role together, so each pair has at most one
 * target.
 */
#include "TaloraGUIToolkit/ModelKeyMapping.h"

namespace TaloraGUIToolkit {

void CModelKeyMapping::AddMapping(int column, int role, int targetColumn, int targetRole)
{
    m_mappings[{column, role}] = Target{targetColumn, targetRole};
}

void CModelKeyMapping::RemoveMapping(int column, int role)
{
    m_mappings.erase({column, role});
}

const CModelKeyMapping::Target* CModelKeyMapping::Find(int column, int role) const
{
    const auto it = m_mappings.find({column, role});
    // Points into the map, so it is valid only until the entry is removed.
    return it == m_mappings.end() ? nullptr : &it->second;
}

} // namespace TaloraGUIToolkit
