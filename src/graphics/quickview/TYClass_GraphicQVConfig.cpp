/*
 * Backs the quick-view settings of a layout. One static table supplies the settings classes with
 * names, images, change codes and help topics, looked up by class name. The offered classes exist
 * in two lists: stored class IDs, and live instances held by the ID list from InitRuntime until
 * DoneRuntime. Portal lines enter at SetPortalParams, which finds a live instance by class ID or
 * portal name and hands it the values. The configuration object sits above both lists and also
 * answers lookups in its free comment lines.
 */
#include "graphics/quickview/TYClass_GraphicQVConfig.h"

#include "core/TY_ClassRegistry.h"
#include "core/TY_Resources.h"
#include "foundation/helpers/Quarvo_Lists.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/element/IQuarvoGraphic.h"
#include "model/objecttypes/TLTO_CalculatedLocTypeVars.h"

#include <QRegularExpression>

// Classes with an ITEMS list in the header need both macros; TYClass_QVC_Elementar declares no
// items and so has only the class macro.
QUARVO_CLASS_IMPL(TYClass_QVC_ElementReference)
QUARVO_ITEMS_IMPL(TYClass_QVC_ElementReference)
QUARVO_CLASS_IMPL(TYClass_QVC_ElementReferences)
QUARVO_ITEMS_IMPL(TYClass_QVC_ElementReferences)
QUARVO_CLASS_IMPL(TYClass_QVC_Elementar)
QUARVO_CLASS_IMPL(TYClass_GraphicQVClass)
QUARVO_ITEMS_IMPL(TYClass_GraphicQVClass)
QUARVO_CLASS_IMPL(TYClass_QVConfigs)
QUARVO_ITEMS_IMPL(TYClass_QVConfigs)
QUARVO_CLASS_IMPL(TYClass_GraphicQVClasses)
QUARVO_ITEMS_IMPL(TYClass_GraphicQVClasses)
QUARVO_CLASS_IMPL(TYClass_GraphicQVConfig)
QUARVO_ITEMS_IMPL(TYClass_GraphicQVConfig)

namespace {

// None of the quick-view classes goes to the clipboard.
void NoClipboard(TY_Quarvo::TTY_ClipboardInfo& ClipboardInfo)
{
    // Assigning a fresh default object drops whatever the caller had already put into the
    // structure.
    ClipboardInfo = TY_Quarvo::TTY_ClipboardInfo();
}

}  // namespace

// ---- The table of names, images, change codes and help topics --------------------------------

const std::vector<TQVCClassRow>& QVCClassRows()
{
    // Built once on first use and constant afterwards, so row pointers handed out by
    // FindQVCClassRow stay valid. The values follow the field order of TQVCClassRow, and several
    // neighbours share a type, so a swapped pair would still compile.
    static const std::vector<TQVCClassRow> rows{
        // The leaf classes.
        {"TYClass_QVC_TextSelElement", 499, 3622, 0, "", 21, 202, 3663},
        {"TYClass_QVC_DataSeqRangeSelElement", 492, 1066, 1148, "", 55, 213, 3674},
        {"TYClass_QVC_SelectionSelElement", 500, 3663, 0, "", 119, 203, 4276},
        {"TYClass_QVC_PrintPageStartNumber", 491, 3615, 0, "", 58, 202, 3666},
        {"TYClass_QVC_ScaleParamsHorScale", 467, 3239, 0, "", 80, 206, 3656},
        {"TYClass_QVC_ScaleParamsVerScale", 447, 3573, 0, "", 5, 206, 3653},
        {"TYClass_QVC_MFrameStartElevation", 913, 4241, 0, "", 199, 203, -1},
        {"TYClass_QVC_TimeLineStartRelative", 448, 3572, 0, "...", 139, 203, 3697},
        {"TYClass_QVC_TimeLineAxisRange", 476, 3397, 0, "", 139, 203, 4335},
        {"TYClass_QVC_TimeLineLeftAxisParam", 482, 3607, 0, "", 110, 203, 3701},
        {"TYClass_QVC_TimeLineRightAxisParam", 489, 3582, 0, "", 110, 203, 3707},
        {"TYClass_QVC_XAxisParam", 479, 3914, 0, "", 110, 203, 4329},
        {"TYClass_QVC_YAxisParam", 480, 3915, 0, "", 110, 203, 4331},
        {"TYClass_QVC_XAxisRange", 594, 5846, 0, "", 55, 203, 5268},
        {"TYClass_QVC_YAxisRange", 595, 5847, 0, "", 52, 203, 5269},
        {"TYClass_QVC_XAxisScale", 1059, 5503, 0, "", 55, 203, -1},
        {"TYClass_QVC_YAxisScale", 1060, 5504, 0, "", 52, 203, -1},
        {"TYClass_QVC_TimeLineYAxisScaleLeft", 1251, 5505, 0, "", 52, 203, 8998},
        {"TYClass_QVC_TimeLineYAxisScaleRight", 1252, 5506, 0, "", 52, 203, 8999},
        {"TYClass_QVC_TimeLineTimeAxisScale", 1253, 5507, 0, "", 55, 203, 8992},
        {"TYClass_QVC_TimeLine_Wizzard", 680, 5713, 0, "", 134, 203, -1},
        {"TYClass_QVC_Coordinates", 1080, 2753, 0, "", 350, 321, -1},
        {"TYClass_QVC_Layers", 1054, 1083, 0, "", 11, 0, 8775},
        {"TYClass_QVC_ListComparison", 450, 6186, 0, "", 131, 203, 3685},
        {"TYClass_QVC_MesProgram", 1070, 6124, 0, "", 390, 203, 8483},
        {"TYClass_QVC_SiteplanScale", 1076, 1120, 0, "", 185, 244, -1},
        {"TYClass_QVC_MapRotation", 1368, 10215, 0, "", 493, 203, -1},
        // The categories.
        {"TYClass_QVC_Layout", 1056, 3032, 0, "", 59, 0, 8774},
        {"TYClass_QVC_Scales", 466, 3862, 0, "", 5, 0, 3651},
        {"TYClass_QVC_Texts", 490, 3463, 0, "", 50, 0, 3662},
        {"TYClass_QVC_DataSeq", 0, 1066, 0, "", 57, 0, 3673},
        {"TYClass_QVC_Reports", 469, 2699, 0, "", 71, 0, 3684},
        {"TYClass_QVC_TimeLines", 468, 6209, 0, "", 134, 0, 3692},
        {"TYClass_QVC_XYChart", 541, 7548, 0, "", 123, 0, 4325},
        {"TYClass_QVC_SchoellerChart", 902, 5610, 0, "", 355, 0, 4325},
        {"TYClass_QVC_Selections", 501, 7550, 0, "", 121, 0, 4275},
        {"TYClass_QVC_Siteplan", 1075, 2397, 0, "", 94, 0, -1},
        {"TYClass_QVC_RUZA", 1369, 4958, 0, "", 166, 0, -1},
    };
    return rows;
}

const TQVCClassRow* FindQVCClassRow(const QString& ClassName)
{
    // A linear search with an exact, case-sensitive comparison. A class without a row yields null,
    // which the callers turn into their own defaults.
    for (const TQVCClassRow& row : QVCClassRows())
        if (ClassName == QLatin1String(row.ClassName)) return &row;
    return nullptr;
}

QString QVCRowUserClassName(const TQVCClassRow* Row)
{
    // Accepts null, so the result of FindQVCClassRow can be passed in unchecked.
    if (!Row) return QString();
    QString name = GetResString(Row->NameRes);
    // The row of TYClass_QVC_DataSeqRangeSelElement has 1066 and 1148, giving text 1066, " - " and
    // text 1148. With NameRes2 at 0, as for TYClass_QVC_TimeLineStartRelative, the first text is
    // followed directly by the suffix "...".
    if (Row->NameRes2) name += QStringLiteral(" - ") + GetResString(Row->NameRes2);
    return name + QLatin1String(Row->Suffix);
}

// ---- Element references ----------------------------------------------------------------------

void TYClass_QVC_ElementReference::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_QVC_ElementReference::AssignRuntime(const TY_Quarvo* Source)
{
    // The two pointers are not in the items list, so they are copied here by hand. A source of
    // another type contributes only what the inherited call takes from it.
    inherited::AssignRuntime(Source);
    if (const auto* source = dynamic_cast<const TYClass_QVC_ElementReference*>(Source)) {
        // Only the pointers are copied: the copy refers to the same elements as the source, not to
        // duplicates of them.
        FElementarReference = source->FElementarReference;
        FDetailReference = source->FDetailReference;
    }
}

void TYClass_QVC_ElementReference::GetClipboardInfo(const TY_ClassInfo*, TTY_ClipboardInfo& ClipboardInfo)
{
    NoClipboard(ClipboardInfo);
}

void TYClass_QVC_ElementReferences::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_QVC_ElementReferences::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    // Set after the inherited call so that the base cannot overwrite the item class.
    CollectionOptions.CollectionClass = &TYClass_QVC_ElementReference::QClass;
}

void TYClass_QVC_ElementReferences::GetClipboardInfo(const TY_ClassInfo*, TTY_ClipboardInfo& ClipboardInfo)
{
    NoClipboard(ClipboardInfo);
}

TYClass_QVC_ElementReference* TYClass_QVC_ElementReferences::AddReference(const QString& AReferenceName,
                                                                          TY_Quarvo* AElementarReference,
                                                                          TY_Quarvo* ADetailReference)
{
    auto* item = AddClassToCollection<TYClass_QVC_ElementReference>();
    // The name goes through its property setter, while the references are plain run-time fields
    // and are set directly. Names are not checked for duplicates.
    item->SetReferenceName(AReferenceName);
    item->FElementarReference = AElementarReference;
    item->FDetailReference = ADetailReference;
    return item;
}

void TYClass_QVC_ElementReferences::BuildList(TQuarvoTextList& List) const
{
    List.clear();
    List.reserve(Count());
    // Each name is paired with the reference item, not with the element itself; a reader of the
    // list gets to the element through the item's FElementarReference.
    for (int i = 0; i < Count(); ++i)
        List.append({ReferenceAt(i)->ReferenceName(), ReferenceAt(i)});
}

// ---- The base of the settings ----------------------------------------------------------------

void TYClass_QVC_Elementar::InitRuntime()
{
    inherited::InitRuntime();
    // Follows the inherited call so that this value is the one that remains.
    StateIndex = 0;
}

void TYClass_QVC_Elementar::InitHelp()
{
    // A row with HelpID -1 leaves the help topic as it was, just like a class without a row.
    if (const TQVCClassRow* row = FindQVCClassRow(ClassName()); row && row->HelpID >= 0)
        SetHelpClassID(row->HelpID);
}

QString TYClass_QVC_Elementar::GetUserClassName() const
{
    // ClassName() is that of the actual instance, so a derived setting needs only a table row, not
    // an override, to get its name. Without a row the name is empty.
    return QVCRowUserClassName(FindQVCClassRow(ClassName()));
}

qint32 TYClass_QVC_Elementar::GetImageIndex() const
{
    const TQVCClassRow* row = FindQVCClassRow(ClassName());
    return row ? row->ImageIndex : -1;
}

quint16 TYClass_QVC_Elementar::GetClassChangeMsg() const
{
    const TQVCClassRow* row = FindQVCClassRow(ClassName());
    // Callers cannot tell a missing row from a row whose code is 0, such as that of
    // TYClass_QVC_Layers; both mean no change message.
    return row ? row->ChangeMsg : 0;
}

void TYClass_QVC_Elementar::GetClipboardInfo(const TY_ClassInfo*, TTY_ClipboardInfo& ClipboardInfo)
{
    NoClipboard(ClipboardInfo);
}

TY_Quarvo* TYClass_QVC_Elementar::GetFrameInfoHandler()
{
    // The search starts at the parent and climbs. The nearest ancestor that implements
    // IQuarvoGraphic decides: its answer is returned even when it is null, and no higher ancestor
    // is asked.
    for (TY_Quarvo* p = ParentQuarvo; p; p = p->ParentQuarvo)
        if (auto* graphic = dynamic_cast<IQuarvoGraphic*>(p)) return graphic->QView_GetQVClassHandler(this);
    return nullptr;
}

// ---- The stored list -------------------------------------------------------------------------

void TYClass_GraphicQVClass::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_GraphicQVClass::GetUserClassName() const
{
    QString name;
    qint32 image = -1;
    // The text and image are looked up on every call from the stored ID, so they follow a change
    // of QVClassID without any cached copy to refresh.
    GetQuarvoClassInfo(QVClassID(), name, image);
    return name;
}

qint32 TYClass_GraphicQVClass::GetImageIndex() const
{
    QString name;
    qint32 image = -1;
    GetQuarvoClassInfo(QVClassID(), name, image);
    return image;
}

void TYClass_QVConfigs::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_QVConfigs::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    // Narrower than the item type TY_Quarvo in the header's collection entry, which is why
    // ConfigAt still casts.
    CollectionOptions.CollectionClass = &TYClass_QVC_Elementar::QClass;
}

void TYClass_QVConfigs::GetClipboardInfo(const TY_ClassInfo*, TTY_ClipboardInfo& ClipboardInfo)
{
    NoClipboard(ClipboardInfo);
}

TYClass_QVC_Elementar* TYClass_QVConfigs::ConfigAt(int Index) const
{
    // Yields null for an item that is not a setting, so callers test the result before using it.
    return dynamic_cast<TYClass_QVC_Elementar*>(At(Index));
}

TYClass_QVC_Elementar* TYClass_QVConfigs::FindConfigByPortalName(const QString& PortalName) const
{
    // Only ASCII letters compare without case, as the portal pages send them.
    const auto asciiLower = [](const QString& S) {
        QString r = S;
        // Adding 32 maps 'A' (65) to 'a' (97). Letters outside A to Z stay as they are, so names
        // differing only in the case of an umlaut do not match.
        for (QChar& c : r)
            if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + 32);
        return r;
    };
    // Folded once before the loop; the name of each instance is folded as it is compared.
    const QString wanted = asciiLower(PortalName);
    for (int i = 0; i < Count(); ++i)
        if (TYClass_QVC_Elementar* config = ConfigAt(i);
            config && asciiLower(config->GetPortalName()) == wanted)
            return config;
    return nullptr;
}

TYClass_QVC_Elementar* TYClass_QVConfigs::FindConfigByClassID(quint16 ClassID) const
{
    // The ID is resolved to class information first because the match is by type, not by equal
    // IDs. That lets a descendant match too, so with several candidates the order of the list
    // decides.
    const TY_ClassInfo* cls = QuarvoClassRegistry().GetQuarvoClass(ClassID);
    if (!cls) return nullptr;
    for (int i = 0; i < Count(); ++i)
        if (TYClass_QVC_Elementar* config = ConfigAt(i); config && config->IsClassType(*cls)) return config;
    return nullptr;
}

void TYClass_GraphicQVClasses::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_GraphicQVClasses::InitRuntime()
{
    inherited::InitRuntime();
    // Created with this list as its argument and after the inherited setup. SetPortalParams and
    // AddCalculatedLocTypeVars use it without a null test and so rely on this step having run.
    FQVConfigs = TY_Quarvo::CreateRuntime<TYClass_QVConfigs>(this);
}

void TYClass_GraphicQVClasses::DoneRuntime()
{
    // Released before the inherited teardown, the reverse of the order in InitRuntime, so the
    // instances go while this object is still set up.
    FQVConfigs.reset();
    inherited::DoneRuntime();
}

void TYClass_GraphicQVClasses::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = &TYClass_GraphicQVClass::QClass;
}

void TYClass_GraphicQVClasses::GetClipboardInfo(const TY_ClassInfo*, TTY_ClipboardInfo& ClipboardInfo)
{
    NoClipboard(ClipboardInfo);
}

QString TYClass_GraphicQVClasses::GetUserClassName() const
{
    return GetResString(3512);
}

void TYClass_GraphicQVClasses::TreeViewUI_CreateChildNodes()
{
    // Tests FQVConfigs as well, so a call after DoneRuntime adds nothing.
    if (!TreeViewUI_HasConnection() || !FQVConfigs) return;
    for (int i = 0; i < FQVConfigs->Count(); ++i)
        TreeViewUI_AddChildClass(FQVConfigs->AtQuarvo(i));
}

TYClass_GraphicQVClass* TYClass_GraphicQVClasses::FindQVClass(const QString& ClassName) const
{
    // Stored items know only IDs, so the class name is translated by the registry before the
    // search.
    return FindQVClassID(QuarvoClassRegistry().GetQuarvoClassGUID(ClassName));
}

TYClass_GraphicQVClass* TYClass_GraphicQVClasses::FindQVClassID(quint16 ClassID) const
{
    // Duplicates are not prevented here; the first item with the ID wins.
    for (int i = 0; i < Count(); ++i)
        if (ClassAt(i)->QVClassID() == ClassID) return ClassAt(i);
    return nullptr;
}

void TYClass_GraphicQVClasses::SetPortalParams(const QStringList& AList)
{
    for (const QString& line : AList) {
        QStringList parts;
        // The separator is chosen per line, and a tilde takes precedence: in "467~a=1+2" the plus
        // remains part of the value, while "467+a=1" is split at the plus.
        SplitText(line, line.contains(u'~') ? u'~' : u'+', parts, false, false);
        // A target alone carries no parameters, so at least two parts are needed.
        if (parts.size() < 2) continue;
        bool isID = false;
        // A target that parses as a number is treated as a class ID only, so a portal name made up
        // of digits cannot be reached by name.
        const int id = parts.first().toInt(&isID);
        TYClass_QVC_Elementar* target = nullptr;
        // The range test comes before the cast because quint16 would wrap: 65537 would become 1
        // and address an unrelated class.
        if (isID)
            target = id >= 0 && id <= 0xFFFF ? FQVConfigs->FindConfigByClassID(quint16(id)) : nullptr;
        else
            target = FQVConfigs->FindConfigByPortalName(parts.first());
        if (!target) continue;
        // The target must go first, so that the remaining parts are the parameters alone, in the
        // order of the line.
        parts.removeFirst();
        ListKeepValuesOnly(parts);
        target->AssignPortalParams(parts);
    }
}

void TYClass_GraphicQVClasses::AddCalculatedLocTypeVars(
    TLTO_CalculatedLocTypeVars& CalculatedLocTypeVars) const
{
    // Every instance gets the same collector in list order; the base implementation adds nothing,
    // so only classes that override it contribute.
    for (int i = 0; i < FQVConfigs->Count(); ++i)
        if (const TYClass_QVC_Elementar* config = FQVConfigs->ConfigAt(i))
            config->AddCalculatedLocTypeVars(CalculatedLocTypeVars);
}

// ---- The configuration -----------------------------------------------------------------------

void TYClass_GraphicQVConfig::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_GraphicQVConfig::GetUserClassName() const
{
    // The same text as for the list of classes, so both nodes carry one name.
    return GetResString(3512);
}

void TYClass_GraphicQVConfig::GetClipboardInfo(const TY_ClassInfo*, TTY_ClipboardInfo& ClipboardInfo)
{
    NoClipboard(ClipboardInfo);
}

QString TYClass_GraphicQVConfig::GetCommentParam(const QString& ParamName) const
{
    // "\r\n" stands first in the pattern so that a Windows line end counts as one break instead of
    // two.
    const QStringList lines = Comments().split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (const QString& line : lines) {
        const qsizetype eq = line.indexOf(u'=');
        // Only the first equals sign separates: "a=b=c" gives "b=c" for "a". The name must match
        // exactly, including case and spaces, and the first matching line wins. A line "a="
        // returns an empty text, just as a missing name does.
        if (eq >= 0 && line.left(eq) == ParamName) return line.mid(eq + 1);
    }
    return QString();
}

TYClass_GraphicQVConfig* QViewConfig(const TYClass_Graphic& Graphic)
{
    // The cast turns both a null pointer and an object of another class into null, so callers need
    // just one test.
    return dynamic_cast<TYClass_GraphicQVConfig*>(Graphic.QVConfig());
}

int GetQVCPortalParameterInfo(quint16 ClassID, QString& Name, qint32& ImageIndex, QStringList* AList)
{
    // The "unknown" values are set first, so both early returns leave the outputs defined.
    Name = GetResString(2893);
    ImageIndex = -1;
    if (!QuarvoClassRegistry().GetQuarvoClass(ClassID)) return -1;
    // The names and parameter lines come from virtual methods, so a temporary instance is needed
    // to ask them. It has no document around it, and config points into it, so neither may be used
    // beyond this function.
    const QuarvoPtr<TY_Quarvo> instance = CreateQuarvoClass(ClassID);
    const auto* config = dynamic_cast<const TYClass_QVC_Elementar*>(instance.get());
    if (!config) return -1;
    Name = config->GetUserClassName();
    ImageIndex = config->GetImageIndex();
    // Can also be -1 for a registered settings class without portal parameters; Name and
    // ImageIndex are then already filled, so -1 alone does not mean an unknown ID.
    return config->GetPortalParameterInfo(AList);
}
