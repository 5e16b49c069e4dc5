/*
 * Gives the frames of a log's side columns their answers about the graphic element above them, and
 * converts between stored values and what lists and buttons show. TLogSideFrame makes a
 * TLogSideElement through ElementOf each time it is bound, and the frames ask through that wrapper
 * instead of the element itself. The multi-object group takes its hints and its enabling from the
 * same wrapper. The other functions keep no state: they fill or read combo boxes, or map codes,
 * alignments and list entries.
 */
#include "ui/logs/frames/log/FRM_LogSideParts.h"

#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"
#include "ui/logs/frames/Quarvo_FrameBindings.h"

#include <QComboBox>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace {

// Either step can come back null: the element may have no object, or its entry may hold no loaded
// one. Callers need only one test for both.
const TYClass_QuarvoObject* ShownObject(const TYClass_GraphicElementar* Element)
{
    const TYClass_LoadedQuarvoObject* loaded = Element ? Element->DATA_GetObject() : nullptr;
    return loaded ? loaded->LoadedObject() : nullptr;
}

// The sample table of investigation table type 9.
constexpr int kSampleTableType = 9;

}  // namespace

bool TLogSideElement::HasObject() const
{
    return ShownObject(FElement) != nullptr;
}

bool TLogSideElement::IsPartOfMFrame() const
{
    return FElement && FElement->INFO_IsPartOfMFrame();
}

bool TLogSideElement::UseAngleInGraphic() const
{
    return FElement && FElement->UseAngleInGraphic();
}

QString TLogSideElement::FrameObjectNameHint(qint32 ObjectIndex) const
{
    return FElement ? FElement->DATA_GetFrameObjectNameHint(ObjectIndex) : QString();
}

void TLogSideElement::FillLogTables(TQuarvoChoiceList& List, const QString& DataSource, bool DescriptionTypes,
                                    bool GroundWater) const
{
    if (FElement)
        FElement->SetLogDataTabName(List, DataSource, DescriptionTypes, GroundWater);
    else
        List.Clear();
}

QString TLogSideElement::LogTableInUse(const TQuarvoChoiceList& List, const QString& DataSource) const
{
    return FElement ? FElement->GetLogDataTabName(List, DataSource) : QString();
}

void TLogSideElement::FillWellVersions(TQuarvoChoiceList& List, const QString& Version) const
{
    if (FElement)
        FElement->SetWellDataTabName(List, Version);
    else
        List.Clear();
}

TLogSampleFields TLogSideElement::SampleFields() const
{
    TLogSampleFields fields;
    const TYClass_QuarvoObject* object = ShownObject(FElement);
    if (!object) return fields;
    object->TABLES_GetINVTabFieldNames(kSampleTableType, fields.Names, fields.DefaultSignField, 5);
    const TYClass_TableStructure* structure = object->TABLES_FindDataStructure(kSampleTableType);
    const TYClass_FieldDefs* defs = structure ? structure->GetFieldDefs() : nullptr;
    // Starts at index 3, so fields 0 to 2 are not offered even when numeric. Testing defs in the
    // loop condition leaves NumericNames empty when the table has no structure, while the results
    // of the call above are still returned.
    for (int i = 3; defs && i < defs->Count(); ++i)
        if (defs->Field(i)->IsNumeric()) fields.NumericNames << defs->GetFieldName(i);
    return fields;
}

quint8 TLogSideElement::SampleTRC() const
{
    const TYClass_QuarvoObject* object = ShownObject(FElement);
    return object ? object->TRC_GetPRBDrvNumb() : 0;
}

quint8 TLogSideElement::WellTRC() const
{
    const TYClass_QuarvoObject* object = ShownObject(FElement);
    // Clamped before the cast, which would otherwise wrap: 300 becomes 255 instead of 44. A
    // negative number becomes 0, the value for no known type.
    return object ? quint8(std::clamp<qint32>(object->TRC_GetASBDrvNumb(), 0, 255)) : 0;
}

quint8 TLogSideElement::LayerTRC(const QString& DataSource) const
{
    const TYClass_QuarvoObject* object = ShownObject(FElement);
    if (!object || !FElement) return 0;
    // The element first resolves DataSource to the final table, and the structure is then looked
    // up under that result, not under DataSource.
    const TYClass_TableStructure* structure =
        object->TABLES_FindDataStructure(FElement->GetFinalLogDataTableDesc(DataSource));
    const TYClass_TableDescription* description = structure ? structure->Description() : nullptr;
    // The value is unsigned, so only the upper bound is needed. Without it 256 would wrap to 0 and
    // read as no known type.
    return description ? quint8(std::min<quint32>(description->Tab_Language(), 255)) : 0;
}

TLogSideElementOf LogSideElementOfParent()
{
    return [](TY_Quarvo* Object) {
        return std::make_unique<TLogSideElement>(GrfAbove<TYClass_GraphicElementar>(Object));
    };
}

void TLogSideFrame::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    std::unique_ptr<TLogSideElement> element = ElementOf ? ElementOf(AProperty) : nullptr;
    // FElement is never left null: with an empty ElementOf, or one that returns nothing, a wrapper
    // without an element takes its place. SideElement() dereferences the pointer unchecked and
    // depends on this. The replacement comes before the base call, so code run from there already
    // finds the new element.
    FElement = element ? std::move(element) : std::make_unique<TLogSideElement>();
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
}

QString LogStandardLabel(const QComboBox* Box, quint8 Stored, quint8 ObjectTRC)
{
    if (Stored != 0 || ObjectTRC == 0) return QString();
    // Entry 0 is left out of the search. The bracketed key is compared as text, so type 4 matches
    // an entry ending in "[4]"; a type that is not listed falls through to the empty label.
    for (int i = 1; i < Box->count(); ++i)
        if (LogBracketKey(Box->itemText(i)) == QString::number(ObjectTRC))
            return GetResString(3134) + QStringLiteral(":  ") + Box->itemText(i);
    return QString();
}

void LogShowChoice(QComboBox* Box, const TQuarvoChoiceList& List)
{
    Box->clear();
    Box->addItems(List.Items);
    // An ItemIndex outside the list selects nothing: 3 with three items becomes -1.
    Box->setCurrentIndex(List.ItemIndex >= 0 && List.ItemIndex < Box->count() ? List.ItemIndex : -1);
}

// The counterpart of LogShowChoice; the result is a copy, so later changes to the box do not reach
// it.
TQuarvoChoiceList LogChoiceOf(const QComboBox* Box)
{
    TQuarvoChoiceList list;
    for (int i = 0; i < Box->count(); ++i)
        list.Items << Box->itemText(i);
    list.ItemIndex = Box->currentIndex();
    return list;
}

void TLogMultiObjectGroup::Create(QWidget* Parent, int Left, int Top, int Width)
{
    GBMultiFrame = GrfGroup(Parent, "GBMultiFrame", Left, Top, Width, 52, GetResString(2998));
    LBIndex = GrfLabel(Parent, "LBIndex", Left + 8, Top + 24, 150, GetResStringColon(3374));
    EDIndex = GrfSpin(Parent, "EDIndex", Left + 160, Top + 22, 80, 0, 1, 65000, 1);
}

void TLogMultiObjectGroup::Refresh(const TLogSideElement& Element, quint16 Index)
{
    // Index counts from 1, the hint lookup from 0: 3 asks for object 2. A stored 0 is raised to 1
    // first, so the lookup never gets -1.
    const QString hint = Element.FrameObjectNameHint(qint32(std::max<int>(Index, 1)) - 1);
    EDIndex->setToolTip(hint);
    GBMultiFrame->setToolTip(hint);
    const bool inFrame = Element.HasElement() && Element.IsPartOfMFrame();
    GBMultiFrame->setEnabled(inFrame);
    LBIndex->setEnabled(inFrame);
    EDIndex->setEnabled(inFrame);
}

quint16 TLogMultiObjectGroup::Chosen() const
{
    // The clamp keeps the number within quint16 before the cast; 70000 gives 65000, and 0 gives 1.
    return quint16(LogRoundHalfEven(std::clamp(EDIndex->CheckedValue(), 1.0, 65000.0)));
}

namespace {

// Index, caption and stored code; 17 is no type the user is offered.
constexpr struct {
    // Neither column can be computed from the index: the codes go from 16 to 18, and the captions
    // jump from 1831 to 1835 between index 5 and 6. The position of a row is the list index, so
    // reordering rows needs the list to follow.
    quint32 Caption;
    qint16 Code;
} kSymbolLogGroups[kSymbolLogGroupCount] = {
    {1826, 16}, {1827, 18}, {1828, 19}, {1829, 20}, {1830, 21}, {1831, 22}, {1835, 23},
    {1836, 24}, {1837, 25}, {1838, 26}, {1839, 27}, {1840, 28}, {1841, 29}, {1842, 30},
};

}  // namespace

qint16 SymbolLogGroupCode(int Index)
{
    // An index of -1 gives the same code as index 0. Passing on the -1 that SymbolLogGroupIndex
    // returns for 17 therefore yields 16, not 17.
    return Index >= 0 && Index < kSymbolLogGroupCount ? kSymbolLogGroups[Index].Code : 16;
}

int SymbolLogGroupIndex(qint16 Code)
{
    for (int i = 0; i < kSymbolLogGroupCount; ++i)
        if (kSymbolLogGroups[i].Code == Code) return i;
    return -1;
}

quint32 SymbolLogGroupCaption(int Index)
{
    return Index >= 0 && Index < kSymbolLogGroupCount ? kSymbolLogGroups[Index].Caption : 0;
}

int WellDepthAlignButton(quint8 Stored)
{
    // A stored 4 or 255 shows button 0; the stored value itself is untouched.
    return Stored >= 1 && Stored <= 3 ? Stored : 0;
}

int WellTickAlignButton(quint8 Stored)
{
    return Stored == 1 || Stored == 2 ? Stored : 0;
}

quint8 SampleTextAlignShown(quint8 Stored)
{
    // Unlike the two maps above, 0 is not passed through here but becomes 3.
    return Stored == 1 || Stored == 2 ? Stored : 3;
}

TWellVersionChoice WellVersionOf(const QString& Entry)
{
    TWellVersionChoice choice;
    const QString key = LogBracketKey(Entry);
    // Returning here leaves the defaults of the struct. Otherwise "Main [3]" gives the name "Main"
    // and number 3, while "Main [x]" keeps the name and gives -1.
    if (key.isEmpty()) return choice;
    const qsizetype bracket = Entry.indexOf(QLatin1Char('['));
    choice.Name = Entry.left(bracket).trimmed();
    bool ok = false;
    const qint32 number = key.toInt(&ok);
    choice.Number = ok ? number : -1;
    return choice;
}

QString LogSampleFieldStored(const QString& Chosen, const QString& DefaultSignField)
{
    // With the default "SAMPLE", a chosen "Sample" is stored as empty; another name is stored
    // exactly as chosen.
    if (!DefaultSignField.isEmpty() && Chosen.compare(DefaultSignField, Qt::CaseInsensitive) == 0)
        return QString();
    return Chosen;
}
