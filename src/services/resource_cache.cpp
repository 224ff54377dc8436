// The process-wide cache of resource archives.
#include "services/resource_cache.h"

#include "foundation/string_array.h"
#include "services/file.h"

#include <optional>

namespace {

struct ProcessCache {
    OCriticalSection Lock;
    std::optional<OResourceCache> Cache;
};

ProcessCache& GetProcessCache()
{
    static ProcessCache processCache;
    return processCache;
}

OStringArray ExistingFilesOf(const OString& pathList)
{
    OStringArray paths;
    for (const OString& path : SplitString(pathList, ";")) {
        if (OFile::Exists(path))
            paths.Add(path);
    }
    return paths;
}

}  // namespace

OResourceCache& OResourceCache::Instance()
{
    ProcessCache& process = GetProcessCache();
    const OScopedLock lock(process.Lock);
    if (!process.Cache)
        process.Cache.emplace();
    return *process.Cache;
}

OResourceFile& OResourceCache::GetResourceFile(const OString& archives)
{
    const OScopedLock lock(m_lock);
    auto found = m_files.find(archives);
    if (found == m_files.end())
        found = m_files.try_emplace(archives, ExistingFilesOf(archives)).first;
    return found->second;
}

void CreateResourceCache()
{
    GetProcessCache().Cache.emplace();
}

// Takes no lock: at process exit, a thread that held it may have been ended.
void DestroyResourceCache()
{
    GetProcessCache().Cache.reset();
}
