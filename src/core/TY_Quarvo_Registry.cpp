// The registry forms of TY_Quarvo: the object stream as a binary value, the
// class XML text as a string value of the user's section.
#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_Quarvo.h"
#include "core/TY_RegistryValues.h"

void TY_Quarvo::SaveQuarvoClassToStreamRegistry(const QString& Path, const QString& Section,
                                                const QString& Ident)
{
    TQuarvoStream S;
    SaveQuarvoClassToStream(S);
    QuarvoRegWriteBinary(Path, Section, Ident, S.Bytes());
}

bool TY_Quarvo::LoadQuarvoClassFromStreamRegistry(const QString& Path, const QString& Section,
                                                  const QString& Ident)
{
    const QByteArray bytes = QuarvoRegReadBinary(Path, Section, Ident);
    if (bytes.isEmpty()) return false;
    TQuarvoStream S(bytes);
    LoadQuarvoClassFromStream(S);
    return true;
}

void TY_Quarvo::SaveToUserRegistry(const QString& ASectionName, const QString& AIdent)
{
    QuarvoRegWriteString(QString(), ASectionName, AIdent, SaveToClassXMLString());
}

bool TY_Quarvo::LoadFromUserRegistry(const QString& ASectionName, const QString& AIdent)
{
    const QString xml = QuarvoRegReadString(QString(), ASectionName, AIdent).value_or(QString());
    if (xml.isEmpty()) return false;
    // A failed load leaves the object as it was (ReloadFrom), so one load
    // does. Only the program's own errors mean "does not load": a fault such
    // as exhausted memory passes on.
    try {
        LoadFromClassXMLString(xml);
    } catch (const EPlatformError&) {
        return false;
    }
    return true;
}
