/*
 * Keeps a short most-recently-used list of open faces: a hit rotates its entry to the back, a miss
 * drops the front entry once full and opens the new face at the back.
 */
#include "platform/FtFaceCache.h"

#include <algorithm>

const FtFace &FtFaceCache::face(const QString &file, int index)
{
    auto it = std::find_if(m_entries.begin(), m_entries.end(),
                           [&](const Entry &e) { return e.index == index && e.file == file; });
    if (it != m_entries.end()) {
        std::rotate(it, it + 1, m_entries.end());
        return *m_entries.back().face;
    }
    if (int(m_entries.size()) >= m_capacity)
        m_entries.erase(m_entries.begin());
    m_entries.push_back(Entry{file, index, std::make_unique<FtFace>(file, index)});
    return *m_entries.back().face;
}
