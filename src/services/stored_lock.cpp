// Named mutexes over stored lists and settings.
#include "services/stored_lock.h"

#include "foundation/crc32.h"
#include "platform/security.h"
#include "services/key_names.h"
#include "services/registry.h"

#include <string>

namespace {

// Waiting needs SYNCHRONIZE and giving back MUTANT_QUERY_STATE. The owner's implied right to change the access list
// is taken away by the owner-rights entry, so that no user who happens to create the mutex can lock others out of it.
constexpr wchar_t kLockAccessList[] =
    L"D:P(A;;0x00100001;;;WD)(A;;0x00100001;;;OW)(A;;0x001F0001;;;SY)(A;;0x001F0001;;;BA)";
constexpr DWORD kLockAccess = SYNCHRONIZE | 0x0001;

}  // namespace

OString StoredLock::NameOf(const OString& displayPath)
{
    if (displayPath.IsEmpty())
        return {};
    // The registry opens one key for every spelling that this fold joins, so they share one lock.
    const std::wstring folded = FoldKeyName(displayPath);
    const ByteSpan bytes(reinterpret_cast<const uint8_t*>(folded.data()), folded.size() * sizeof(wchar_t));
    return "Global\\cvnorui stored " + OString::FromHex32(Crc32(bytes)) + OString::FromHex32(Crc32(bytes, ~0u));
}

StoredLock::StoredLock(const ORegistry& registry, const OString& keyPath)
{
    const OString name = NameOf(registry.GetDisplayPath(keyPath));
    if (name.IsEmpty())
        return;
    UniqueLocal<PSECURITY_DESCRIPTOR> descriptor;
    ConvertStringSecurityDescriptorToSecurityDescriptorW(kLockAccessList, SDDL_REVISION_1, descriptor.Put(), nullptr);
    SECURITY_ATTRIBUTES attributes{sizeof attributes, descriptor.Get(), FALSE};
    m_mutex.Reset(CreateMutexExW(descriptor ? &attributes : nullptr, name.WideStr(), 0, kLockAccess));
    if (!m_mutex)
        return;
    const DWORD waited = WaitForSingleObject(m_mutex.Get(), kWaitMilliseconds);
    m_held = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
}

StoredLock::~StoredLock()
{
    if (m_held)
        ReleaseMutex(m_mutex.Get());
}
