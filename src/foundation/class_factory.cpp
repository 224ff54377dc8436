// The process-wide table of the families' creators.
#include "foundation/class_factory.h"

#include "foundation/string_map.h"

namespace {

// Made on first use, so that it outlives every static ClassRegistration.
OStringMap<std::any>& Creators()
{
    static OStringMap<std::any> creators;
    return creators;
}

}  // namespace

void ClassFactory::Store(const OString& key, std::any creator)
{
    Creators().SetAt(key, std::move(creator));
}

void ClassFactory::Unregister(const OString& key)
{
    Creators().RemoveKey(key);
}

const std::any* ClassFactory::FindCreator(const OString& family, const OString& className)
{
    return Creators().Lookup(OString(family).MakeUpper() + ":" + className);
}
