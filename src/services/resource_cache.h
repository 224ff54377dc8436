// The process-wide cache of resource archives, so that each is read and inflated once.
#pragma once

#include "foundation/lock.h"
#include "foundation/string.h"
#include "services/resource_file.h"

#include <map>

class OResourceCache {
public:
    // The cache of this process; made now when CreateResourceCache has not run.
    [[nodiscard]] static OResourceCache& Instance();

    // The archives of a list of paths joined by ";", valid as long as the cache. The same text always gives the same
    // object; paths that do not exist at its first request are left out for good. Thread-safe.
    [[nodiscard]] OResourceFile& GetResourceFile(const OString& archives);

private:
    OCriticalSection m_lock;
    std::map<OString, OResourceFile> m_files;
};

// For process attach and detach. Destroying the cache ends the life of everything that it handed out.
void CreateResourceCache();
void DestroyResourceCache();
