// The document's quick-view role through the service the quick-view library
// installs: the document library does not know the quick-view classes.
#include "graphics/document/TYClass_Graphic.h"

#include <QDir>
#include <QFileInfo>

#include <mutex>

namespace {

// One service for the whole process, shared by the documents; Lock is held for each read and
// replacement of Service.
struct TQuickViewServiceHolder {
    std::mutex Lock;
    TYClass_Graphic::TQuickViewService Service;
};

TQuickViewServiceHolder& QuickViewService()
{
    // Built on first use, so a service can be installed even during the static initialization of
    // another source file.
    static TQuickViewServiceHolder Holder;
    return Holder;
}

// Returns a copy made under the lock and used after its release. A callback may therefore install
// a service itself without blocking on Lock, and a replacement made meanwhile affects later calls
// only.
TYClass_Graphic::TQuickViewService CurrentQuickViewService()
{
    std::lock_guard lock(QuickViewService().Lock);
    return QuickViewService().Service;
}

}  // namespace

// Replaces the service as a whole: a callback left empty in the new one switches its role off,
// even if the previous service had it.
void TYClass_Graphic::SetQuickViewService(TQuickViewService Service)
{
    std::lock_guard lock(QuickViewService().Lock);
    QuickViewService().Service = std::move(Service);
}

void TYClass_Graphic::RefreshQuickViewClassesThroughService()
{
    const TQuickViewService service = CurrentQuickViewService();
    if (service.RefreshClasses) service.RefreshClasses(*this);
}

void TYClass_Graphic::AddQuickViewVarsThroughService(TLTO_CalculatedLocTypeVars& Vars)
{
    const TQuickViewService service = CurrentQuickViewService();
    if (service.AddCalculatedLocTypeVars) service.AddCalculatedLocTypeVars(*this, Vars);
}

// Without a replacement callback the text comes back unchanged and FoundSelectors is false. With
// one, the caller gets what the callback put in result, whatever it reports in FoundSelectors.
QString TYClass_Graphic::QView_ParseQVSelectors(const QString& TranslatedText, bool UseRTFText,
                                                bool& FoundSelectors)
{
    FoundSelectors = false;
    const TQuickViewService service = CurrentQuickViewService();
    if (!service.ReplaceSelectorContent) return TranslatedText;
    QString result;
    service.ReplaceSelectorContent(*this, TranslatedText, UseRTFText, result, FoundSelectors);
    return result;
}

TY_Quarvo* TYClass_Graphic::QView_FindSelectorInstance(const QString& SelectorName) const
{
    const TQuickViewService service = CurrentQuickViewService();
    return service.SelectorInstanceByName ? service.SelectorInstanceByName(*this, SelectorName) : nullptr;
}

TY_Quarvo* TYClass_Graphic::QView_GetQVClassHandler(TY_Quarvo* Config) const
{
    const TQuickViewService service = CurrentQuickViewService();
    return service.GetQVClassHandler ? service.GetQVClassHandler(*this, Config) : nullptr;
}

// List stays as it was on each early return: no source file name, an empty AName, no callback, no
// such file, or a failed load.
void TYClass_Graphic::QView_GetLayoutClasses(const QString& AName, QStringList& List) const
{
    const QString source = GetGraphSourceFileName();
    if (source.isEmpty() || AName.isEmpty()) return;
    const TQuickViewService service = CurrentQuickViewService();
    if (!service.LayoutClasses) return;
    // The name comes from a link being edited: it may only name a layout
    // file of the document's own folder.
    const QDir folder = QFileInfo(source).absoluteDir();
    // With AName "Sub/Plan" the file's directory is the subfolder Sub, which differs from folder,
    // so the name is turned down; plain "Plan" passes if Plan.YLO exists.
    const QFileInfo file(folder.filePath(AName + QStringLiteral(".YLO")));
    if (!file.isFile() || file.absoluteDir() != folder) return;
    QuarvoPtr<TYClass_Graphic> layout = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    try {
        layout->LoadFromFileExt(file.absoluteFilePath());
    } catch (const std::exception&) {
        // A layout that cannot be read offers no classes to the editor.
        return;
    }
    // Outside the try block: an exception thrown by the callback itself reaches the caller.
    service.LayoutClasses(*layout, List);
}

// The callback gets Config and the numbers but not the document. False can also mean that no
// callback is installed.
bool TYClass_Graphic::QView_SetSitePlanScaleParams(TY_Quarvo* Config, double MapScale, double MinX,
                                                   double MinY, double StartStep)
{
    const TQuickViewService service = CurrentQuickViewService();
    return service.SetSitePlanScale && service.SetSitePlanScale(Config, MapScale, MinX, MinY, StartStep);
}
