/*
 * Keeps one global solution design, fills it from SOLUTION.SYS and applies its icon and settings
 * root to the running program. LoadSolutionDesign creates the design first, streams the file into
 * it, then sets the icon and last the settings root. The file-local pointer owns the design, so a
 * pointer got from CreateSolutionDesign or QuarvoSolutionDesign is dead after the next create or
 * free.
 */
#include "foundation/config/TYClass_SolutionDesign.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStoredVersions.h"
#include "core/TY_ValueLists.h"

#include "core/TQuarvoStream.h"
#include "core/TY_ClassRegistry.h"
#include "foundation/config/ConfigLocal.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/resources/TYClass_StringResources.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>

QUARVO_CLASS_IMPL(TYClass_SolutionData)
QUARVO_ITEMS_IMPL(TYClass_SolutionData)
QUARVO_CLASS_IMPL(TYClass_SolutionResources)
QUARVO_ITEMS_IMPL(TYClass_SolutionResources)
QUARVO_CLASS_IMPL(TYClass_SolutionMethods)
QUARVO_ITEMS_IMPL(TYClass_SolutionMethods)
QUARVO_CLASS_IMPL(TYClass_SolutionDesign)
QUARVO_ITEMS_IMPL(TYClass_SolutionDesign)

namespace {

QuarvoPtr<TYClass_SolutionDesign> gSolutionDesign;

void SetApplicationIcon(const TQuarvoStream& Data)
{
    // The cast gives null both without an application object and with a console QCoreApplication.
    // It has to come before the pixmap, because QPixmap needs a GUI application.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    QPixmap pixmap;
    if (pixmap.loadFromData(Data.Bytes())) QGuiApplication::setWindowIcon(QIcon(pixmap));
}

}  // namespace

void TYClass_SolutionData::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_SolutionResources::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_SolutionMethods::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// Takes over the ptWord32 items and skips other tags; that check is also what makes the downcast
// to TY_Property valid. A null list gives an empty result, and duplicates stay. The list is built
// anew on each call, so IsHiddenMethod walks all items for one question.
QList<quint32> TYClass_SolutionMethods::HiddenMethodIDs() const
{
    QList<quint32> ids;
    if (const TY_Quarvo* list = GetHiddenMethods())
        for (const TY_Object* item : *list)
            if (item->Tag() == ptWord32)
                ids.append(quint32(static_cast<const TY_Property*>(item)->GetVariantValue().ToUInt64()));
    return ids;
}

void TYClass_SolutionDesign::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_SolutionDesign::GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const
{
    OldStreamClassID = 0;
    Idf = QuarvoStmIdf(u"Quarvo-SolutionDesign");
}

void TYClass_SolutionDesign::LoadQuarvoClassFromStream(TQuarvoStream& S)
{
    qint16 oldID = 0;
    TSTMIdf idf;
    GetStmIdf(oldID, idf);
    // Files before version 2 store single-byte texts.
    LoadQuarvoStoredVersions(S, idf, {{.UpToHi = 1, .Read = qsr_OwnItems}},
                             {.LoadOwnItems = [&] { inherited::LoadQuarvoClassFromStream(S); }});
}

TYClass_SolutionDesign* CreateSolutionDesign()
{
    FreeSolutionDesign();
    gSolutionDesign = TY_Quarvo::CreateRoot<TYClass_SolutionDesign>();
    return gSolutionDesign.get();
}

void FreeSolutionDesign()
{
    gSolutionDesign.reset();
}

TYClass_SolutionDesign* QuarvoSolutionDesign()
{
    return gSolutionDesign.get();
}

bool LoadSolutionDesign(const QString& SyslibFolder)
{
    using namespace ConfigLocal;
    try {
        // The design is already the global one while the file is being read, so
        // QuarvoSolutionDesign() can return a partly filled object until the load ends or the
        // handler below frees it.
        TYClass_SolutionDesign* design = CreateSolutionDesign();
        const QString folder = IncludeTrailingSeparator(LocalPathFromStored(SyslibFolder));
        design->LoadQuarvoClassFromFile(ResolvePathCase(folder + QStringLiteral("SOLUTION.SYS")), true);
        if (const TQuarvoStream* icon = design->GetIcon()->GetData()) {
            try {
                SetApplicationIcon(*icon);
            } catch (const EPlatformError&) {
                // An icon that does not load leaves the program's own.
            }
        }
        const QString name = design->SolutionName();
        // Reached only after a complete load, so a file that fails halfway cannot move the
        // settings root even if its name was already read.
        if (!name.isEmpty()) SetQuarvoRegistryRoot(QuarvoSolutionRegistryRoot(name));
        return true;
    } catch (const EPlatformError&) {
        // A missing file is the normal case; a damaged one is not reported either.
        FreeSolutionDesign();
        return false;
    }
}
