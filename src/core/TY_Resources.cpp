#include "core/TY_Resources.h"

#include "core/TY_Format.h"

#include <atomic>

namespace {
std::atomic<const IQuarvoResourceLookup*> gLookup{nullptr};
std::atomic<const IQuarvoTranslationTypes*> gTranslationTypes{nullptr};
std::atomic<const IQuarvoPathMacros*> gPathMacros{nullptr};
}  // namespace

void SetQuarvoResourceLookup(const IQuarvoResourceLookup* lookup)
{
    gLookup.store(lookup);
}

const IQuarvoResourceLookup* QuarvoResourceLookup()
{
    return gLookup.load();
}

QString GetResString(quint32 ResourceID)
{
    const quint16 id = quint16(ResourceID);
    if (id == 0) return QString();
    const IQuarvoResourceLookup* lookup = gLookup.load();
    return lookup ? lookup->LookupResString(id) : QString();
}

QString GetResStringFmt(quint32 ResourceID, const TY_VarArgs& Args)
{
    const QString text = GetResString(ResourceID);
    if (text.isEmpty()) return QString();
    return QuarvoFormat(text, Args);
}

void SetQuarvoTranslationTypes(const IQuarvoTranslationTypes* types)
{
    gTranslationTypes.store(types);
}

const IQuarvoTranslationTypes* QuarvoTranslationTypes()
{
    return gTranslationTypes.load();
}

void SetQuarvoPathMacros(const IQuarvoPathMacros* macros)
{
    gPathMacros.store(macros);
}

const IQuarvoPathMacros* QuarvoPathMacros()
{
    return gPathMacros.load();
}
