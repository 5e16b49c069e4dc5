/*
 * Holds what the standard elements have in common, driven by one constant table of kinds. An
 * element looks up its entry by class ID with StandardElementKind and passes it to the functions
 * that set its ident, its help topics and its user class name. The attribute class wraps one
 * record, and TSavedAttributes lifts an empty one out of its owner while the owner is written:
 * Take comes before the write and Restore after it. The rest are small helpers for feedback
 * drawing, for narrowing numbers to 32 bits and for renamed frame queries.
 */
#include "graphics/document/elements/Quarvo_StandardElements.h"

#include "core/TY_ClassRegistry.h"
#include "core/TY_Resources.h"
#include "graphics/basic/TQuarvoDC.h"
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"

#include <algorithm>
#include <cmath>
#include <limits>

QUARVO_CLASS_IMPL(TYClass_GraphicElementAttributes)
QUARVO_ITEMS_IMPL(TYClass_GraphicElementAttributes)

namespace {

// The parts of a filled shape: its sign outline (child 2) with the sign
// (1: its definitions 1 and colours 2) and the outline line (2).
std::vector<TStandardHelpTopic> SignOutLineTopics(qint32 Element, qint32 Basic, qint32 SignOutLine,
                                                  qint32 Sign, qint32 SignDefs, qint32 SignColors,
                                                  qint32 OutLine)
{
    // Each pair is a path of child idents and the topic for the part it leads to. For the
    // rectangle, {2, 1, 2} runs from the element to child 2, its child 1 and that one's child 2,
    // which gets topic 504.
    return {{{}, Element},    {{1}, Basic},          {{2}, SignOutLine},
            {{2, 1}, Sign},   {{2, 1, 1}, SignDefs}, {{2, 1, 2}, SignColors},
            {{2, 2}, OutLine}};
}

const std::vector<TStandardElementKind>& Kinds()
{
    // Built on the first call and never changed afterwards, so pointers to its entries stay valid
    // until the program ends. The values are positional and must follow the field order of
    // TStandardElementKind.
    static const std::vector<TStandardElementKind> kinds = {
        {111, YLOT_DrawRectangle, 1004, 15, SignOutLineTopics(490, 492, 494, 496, 502, 504, 506)},
        // Text: the text output (2) with its parameters (1) and font (2).
        {166,
         YLOT_DrawText,
         1008,
         21,
         {{{}, 1110}, {{1}, 1111}, {{2}, 1113}, {{2, 1}, 1118}, {{2, 2}, 1129}}},
        // Variable text: the text output (2) with its parameters (1) and
        // font (2), and the object link (3).
        {209,
         YLOT_DrawVarText,
         1155,
         50,
         {{{}, 2260}, {{1}, 2261}, {{2}, 2263}, {{2, 1}, 2267}, {{3}, 2265}, {{2, 2}, 2268}}},
        // Picture: the picture (2) with its data source (1) and draw options (2).
        {148,
         YLOT_DrawPicture,
         1200,
         47,
         {{{}, 1039}, {{1}, 1041}, {{2}, 1043}, {{2, 1}, 1045}, {{2, 2}, 1047}}},
        // Variable picture: as the picture.
        {212,
         YLOT_DrawVarPicture,
         0,
         48,
         {{{}, 1295}, {{1}, 1297}, {{2}, 1298}, {{2, 1}, 1293}, {{2, 2}, 1301}}},
        // Line: the line outline (2) with its line (1).
        {112, YLOT_DrawLine, 1027, 12, {{{}, 1940}, {{1}, 1942}, {{2}, 1944}, {{2, 1}, 1952}}},
        // Polyline: the sign outline's parts, then the curve settings (5).
        {115, YLOT_DrawPolyLine, 1005, 13,
         [] {
             // The lambda runs at once, because the shared seven topics need one more entry
             // appended before they can serve as an initialiser.
             auto topics = SignOutLineTopics(1955, 1957, 1959, 1961, 1963, 1965, 1967);
             topics.push_back({{5}, 6162});
             return topics;
         }()},
        {161, YLOT_DrawCircle, 1007, 16, SignOutLineTopics(2244, 2246, 2248, 2250, 2252, 2254, 2256)},
        {146, YLOT_DrawEllipse, 1006, 18, SignOutLineTopics(602, 604, 606, 608, 610, 612, 614)},
        // Symbol: the symbol (2) with its definitions (1) and sign outline (2).
        {145,
         YLOT_DrawSymbol,
         1061,
         19,
         {{{}, 1050}, {{1}, 1052}, {{2}, 1054}, {{2, 1}, 1056}, {{2, 2}, 2271}}},
    };
    return kinds;
}

}  // namespace

const TStandardElementKind* StandardElementKind(quint16 ClassID)
{
    // The loop variable must be a reference: the address returned is that of the table entry, not
    // of a copy that ends with the loop.
    for (const TStandardElementKind& kind : Kinds())
        if (kind.ClassID == ClassID) return &kind;
    return nullptr;
}

void StandardSetKind(TYClass_GraphicElementar& Element, const TStandardElementKind& Kind)
{
    // An element without a basic part is left as it is.
    if (TYClass_GraphicBasic* basic = Element.GetBasic()) basic->SetIdent(Kind.Kind);
}

void StandardInitHelp(TYClass_GraphicElementar& Element, const TStandardElementKind& Kind)
{
    for (const TStandardHelpTopic& topic : Kind.HelpTopics) {
        TY_Quarvo* part = &Element;
        for (quint8 ident : topic.Path) {
            // For the path {2, 1} the part moves from the element to its child 2 and then to that
            // child's child 1. A missing child ends the walk with null and only this topic is
            // skipped. An empty path never enters the loop, so the topic goes to the element
            // itself.
            part = part->GetChild(ident);
            if (!part) break;
        }
        if (part) part->SetHelpClassID(topic.Topic);
    }
}

QString StandardUserClassName(const TYClass_GraphicElementar& Element, const TStandardElementKind& Kind)
{
    const QString name = Element.ElementName();
    return name.isEmpty() ? GetResString(Kind.NameResource) : name;
}

// ---- The attribute record -------------------------------------------------------------------------

void TYClass_GraphicElementAttributes::InitProperties()
{
    inherited::InitProperties();
    // The declared class reads whatever class was stored; values of another
    // structure than a record mean nothing as attributes.
    bool foreign = false;
    // The stored class is looked at before the items are read. A newly created object has no
    // loaded data and is not foreign. The descriptors are compared by address, so even a class
    // derived from TYClass_Record counts as foreign.
    if (const TY_QuarvoLoaded* loaded = LoadedQuarvo())
        if (const auto* node = dynamic_cast<const TY_QuarvoLoaded*>(loaded->GetObject(1)))
            foreign =
                QuarvoClassRegistry().GetQuarvoClass(node->LoadedQuarvoClassID) != &TYClass_Record::QClass;
    InitItems(QItems);
    // Has to follow InitItems: Clear works on the record child and does nothing while there is
    // none.
    if (foreign) Clear();
}

void TYClass_GraphicElementAttributes::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    // AttributeType is not among the declared items, so it is copied by hand; a source of another
    // class leaves it unchanged.
    if (const auto* source = QuarvoCast<TYClass_GraphicElementAttributes>(Source))
        AttributeType = source->AttributeType;
}

QString TYClass_GraphicElementAttributes::GetUserClassName() const
{
    return GetResString(2751);
}

void TYClass_GraphicElementAttributes::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                                        TTY_ClipboardInfo& ClipboardInfo)
{
    Q_UNUSED(ClipboardClass);
    ClipboardInfo = TTY_ClipboardInfo();
}

bool TYClass_GraphicElementAttributes::IsEmpty() const
{
    // A missing record counts as empty too, so Take also removes an attribute object without one.
    const TYClass_Record* record = AttributeRecord();
    return !record || record->IsEmpty();
}

void TYClass_GraphicElementAttributes::Clear()
{
    if (TYClass_Record* record = AttributeRecord()) record->Clear();
}

void TSavedAttributes::Take(TY_Quarvo& Owner, TYClass_GraphicElementAttributes* Attributes)
{
    // An object already held blocks a second Take, which would otherwise replace it and its index
    // before Restore has run.
    if (FSaved || !Attributes || !Attributes->IsEmpty()) return;
    FIndex = Owner.IndexOf(Attributes);
    if (FIndex < 0) return;
    FSaved = Owner.AtDelete(FIndex);
}

void TSavedAttributes::Restore(TY_Quarvo& Owner)
{
    if (!FSaved) return;
    // The owner may have fewer items than at Take: a saved index of 4 with 3 items left becomes 3,
    // which appends the child at the end.
    const int index = std::clamp(FIndex, 0, Owner.Count());
    Owner.AtInsert(index, std::move(FSaved));
    FSaved.reset();
    FIndex = -1;
}

// ---- Feedback ----------------------------------------------------------------------------------

TFeedbackRasterGuard::TFeedbackRasterGuard(TQuarvoDC& DC) : FDC(DC), FLevel(DC.SaveDC())
{
    // The state was saved before this change, so the destructor undoes it. With pen bits 1100 over
    // 1010 the first drawing gives 1001, and the second gives 1010 again.
    if (FDC.IsRaster()) FDC.SetROP2(R2_NOTXORPEN);
}

TFeedbackRasterGuard::~TFeedbackRasterGuard()
{
    FDC.RestoreDC(FLevel);
}

qint32 Clamp32(qint64 Value)
{
    // The caller must do its sum in 64 bits first, as a 32-bit overflow could no longer be seen
    // here; 2147483648 becomes 2147483647.
    return qint32(
        std::clamp<qint64>(Value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

qint32 RoundEven32(double Value)
{
    // nearbyint follows the current rounding mode, which by default takes 2.5 to 2 and 3.5 to 4.
    const double r = std::nearbyint(Value);
    // Only NaN differs from itself. It would pass through the clamp, and converting it to an
    // integer is undefined; infinities are clamped to the limits.
    if (!(r == r)) return 0;
    return qint32(std::clamp(r, double(std::numeric_limits<qint32>::min()),
                             double(std::numeric_limits<qint32>::max())));
}

void HandleFrameQueryName(QString& QueryName, const QString& OldName, const QString& NewName,
                          QStringList* List)
{
    const QString prefix = QStringLiteral("-> ");
    if (!QueryName.startsWith(prefix)) return;
    // The whole name must match, with case: renaming Sales to Orders turns "-> Sales" into "->
    // Orders" but leaves "-> Sales2" alone. Both then go to List, with the prefix and whether
    // renamed or not.
    if (!OldName.isEmpty() && QueryName == prefix + OldName) QueryName = prefix + NewName;
    if (List) List->append(QueryName);
}
