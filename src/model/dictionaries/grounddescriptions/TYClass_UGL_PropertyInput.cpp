// The property values of a ground type edited and checked like table data:
// a run-time structure with one field per property, a record and an input
// mask, made on demand from the configured ground type.
#include "model/dictionaries/grounddescriptions/TYClass_UGL_ObjectGroundDescription.h"

#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"
#include "data/tables/IQuarvoDictionaryRegistration.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/resources/TYClass_StringResources.h"
#include "foundation/units/TYClass_UnitSystem.h"
#include "model/dictionaries/TDictionaryCodedContents.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/dictionaries/grounddescriptions/IUGLObjectHost.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_Conf.h"
#include "model/objecttypes/TYClass_Mask.h"
#include "model/objecttypes/TYClass_MaskItems.h"

namespace {

// Returns the nearest ancestor of the wanted class. The walk starts at the parent, so an object is
// never its own owner, and a null object or a chain without a hit gives null. The const_cast lets
// const methods hand out an owner that callers may change.
template <class T>
T* UGLInputOwnerOf(const TY_Quarvo* Object)
{
    for (const TY_Quarvo* p = Object ? Object->ParentQuarvo : nullptr; p; p = p->ParentQuarvo)
        if (auto* hit = QuarvoCast<T>(p)) return const_cast<T*>(hit);
    return nullptr;
}

// Ends each name in the list that CheckLooseProperties builds, the last one included.
const QString kUGLInputCRLF = QStringLiteral("\r\n");

// Finds the link by property ID with a linear search, first match wins. A null ground type is
// accepted and gives null, so callers can pass the result of a failed configuration lookup
// straight in.
TYClass_UGL_Conf_PropertyLink* UGLFindLink(const TYClass_UGL_Conf_GroundType* GroundType, quint16 PropertyID)
{
    const TYClass_UGL_Conf_PropertyLinks* links = GroundType ? GroundType->UGL_Conf_PropertyLinks() : nullptr;
    for (int i = 0; links && i < links->Count(); ++i)
        if (links->Link(i) && links->Link(i)->PropertyID() == PropertyID) return links->Link(i);
    return nullptr;
}

// A mask header belongs to the property whose ID equals the header's GUID; InputMaskNeeded places
// it above that property's row.
TYClass_UGL_Conf_MaskHeader* UGLFindHeader(const TYClass_UGL_Conf_GroundType& GroundType, quint16 PropertyID)
{
    const TYClass_UGL_Conf_MaskHeaders* headers = GroundType.MaskHeaders();
    for (int i = 0; headers && i < headers->Count(); ++i)
        if (headers->Header(i) && headers->Header(i)->GUID() == PropertyID) return headers->Header(i);
    return nullptr;
}

// Takes width before height, while the position's SetBounds wants height before width. Keep the
// swap here, so that the mask code can pass its numbers in the usual order.
void UGLSetBounds(TYClass_MaskItem_Basic& Item, int Left, int Top, int Width, int Height)
{
    Item.Position()->SetBounds(qint16(Left), qint16(Top), qint16(Height), qint16(Width));
}

// The ground type's layer: the sub-layer's top and bottom and the sub-layer
// flag, else the main layer's.
void UGLLayerBounds(const TYClass_UGL_GroundType& GroundType, double& Top, double& Bottom, bool& SubLayer)
{
    // A ground type without an owning layer reports 0, 0 and false, never leftovers from the
    // caller's variables.
    Top = Bottom = 0;
    SubLayer = false;
    // The sub-layer is asked first because OwnerLayer climbs through all ancestors and can find
    // the enclosing layer for a type in a sub-layer too.
    if (const TYClass_UGL_SubLayer* sub = GroundType.OwnerSubLayer()) {
        Top = sub->Top();
        Bottom = sub->Bottom();
        SubLayer = true;
    } else if (const TYClass_UGL_Layer* layer = GroundType.OwnerLayer()) {
        Top = layer->Top();
        Bottom = layer->Bottom();
    }
}

}  // namespace

// ---- Property -----------------------------------------------------------------------------

TYClass_UGL_GroundType* TYClass_UGL_Property::GroundType() const
{
    return UGLInputOwnerOf<TYClass_UGL_GroundType>(this);
}

// Looked up anew on each call from the owner's current GroundTypeID. After that ID changes, a
// property the new type does not link has no link here, hence no configured name and no required
// flags.
TYClass_UGL_Conf_PropertyLink* TYClass_UGL_Property::UGL_Conf_PropertyLink() const
{
    const TYClass_UGL_GroundType* type = GroundType();
    return type ? UGLFindLink(type->UGL_Conf_GroundType(), PropertyGUID()) : nullptr;
}

TYClass_UGL_Conf_Property* TYClass_UGL_Property::UGL_Conf_Property() const
{
    const TYClass_UGL_Conf_PropertyLink* link = UGL_Conf_PropertyLink();
    return link ? link->UGL_Conf_Property() : nullptr;
}

// A property without a link counts as not required.
bool TYClass_UGL_Property::MainRequired() const
{
    const TYClass_UGL_Conf_PropertyLink* link = UGL_Conf_PropertyLink();
    return link && link->MainRequired();
}

bool TYClass_UGL_Property::SubRequired() const
{
    const TYClass_UGL_Conf_PropertyLink* link = UGL_Conf_PropertyLink();
    return link && link->SubRequired();
}

// Falls back to the ID as decimal text when the current ground type does not link the property,
// for example "2" for property 2.
QString TYClass_UGL_Property::PropertyName() const
{
    const TYClass_UGL_Conf_Property* property = UGL_Conf_Property();
    return property ? property->PropertyName() : QString::number(PropertyGUID());
}

// ---- Ground type --------------------------------------------------------------------------

void TYClass_UGL_GroundType::AfterCreateOrLoad()
{
    // Adds properties that the configured type links but the stored data lacks. Passing false
    // keeps stored properties the configuration no longer lists, so loading discards no values.
    // Ground type 0 is left as it is.
    inherited::AfterCreateOrLoad();
    // Two objects compared side by side show what is stored.
    if (GroundTypeID() != 0 && !Compare_HasCompareInfo()) PrepareNeededProperties(GroundTypeID(), false);
}

TYClass_UGL_Description* TYClass_UGL_GroundType::OwnerDescription() const
{
    return UGLInputOwnerOf<TYClass_UGL_Description>(this);
}

// Looks only at the direct parent of the description. A description that sits directly in a main
// layer therefore gives null, which is how the other methods tell the two layer kinds apart.
TYClass_UGL_SubLayer* TYClass_UGL_GroundType::OwnerSubLayer() const
{
    const TYClass_UGL_Description* description = OwnerDescription();
    return description ? QuarvoCast<TYClass_UGL_SubLayer>(description->ParentQuarvo) : nullptr;
}

// Climbs any number of levels, so a result here does not prove that the type sits directly in the
// layer. Code that treats the two kinds differently has to ask OwnerSubLayer first.
TYClass_UGL_Layer* TYClass_UGL_GroundType::OwnerLayer() const
{
    return UGLInputOwnerOf<TYClass_UGL_Layer>(this);
}

// The configuration is reached through the owning borehole. A ground type outside a borehole, such
// as a free-standing copy, gets null, and everything derived from the configuration is then null
// or empty as well.
TYClass_UGL_Conf_GroundTypes* TYClass_UGL_GroundType::UGL_Conf_GroundTypes() const
{
    const TYClass_UGL_Borehole* borehole = TYClass_UGL_Borehole::OfLayer(this);
    const TYClass_UGL_Conf_Standard* standard = borehole ? borehole->UGL_Config_Standard() : nullptr;
    return standard ? standard->UGL_Conf_GroundTypes() : nullptr;
}

TYClass_UGL_Conf_GroundType* TYClass_UGL_GroundType::UGL_Conf_GroundType() const
{
    const TYClass_UGL_Conf_GroundTypes* types = UGL_Conf_GroundTypes();
    return types ? types->FindGroundType(GroundTypeID()) : nullptr;
}

TYClass_UGL_Property* TYClass_UGL_GroundType::FindProperty(quint16 PropertyID) const
{
    const TYClass_UGL_Properties* properties = UGL_Properties();
    for (int i = 0; properties && i < properties->Count(); ++i)
        if (properties->Property(i) && properties->Property(i)->PropertyGUID() == PropertyID)
            return properties->Property(i);
    return nullptr;
}

// Looks up the current and the new configured type in one go. Either list may be null, and a list
// is filled only when its type was found. IDs are listed as decimal text, which is why callers
// compare with QString::number. The lists are not cleared here, so pass empty ones.
void TYClass_UGL_GroundType::GetActAndNewConfGroundType(quint16 NewGroundTypeID,
                                                        TYClass_UGL_Conf_GroundType*& ActConfGroundType,
                                                        QStringList* NewGUIDList, QStringList* ActGUIDList,
                                                        TYClass_UGL_Conf_GroundType*& NewConfGroundType) const
{
    const TYClass_UGL_Conf_GroundTypes* types = UGL_Conf_GroundTypes();
    ActConfGroundType = types ? types->FindGroundType(GroundTypeID()) : nullptr;
    NewConfGroundType = types ? types->FindGroundType(NewGroundTypeID) : nullptr;
    if (NewGUIDList && NewConfGroundType)
        NewConfGroundType->UGL_Conf_PropertyLinks()->GetPropertyIDList(*NewGUIDList);
    if (ActGUIDList && ActConfGroundType)
        ActConfGroundType->UGL_Conf_PropertyLinks()->GetPropertyIDList(*ActGUIDList);
}

// Tells which filled values a change to the new type would lose, without changing anything. With
// values in properties 1, 2 and 4 of a type, moving to one that links 1 and 3 returns true and
// lists the names of 2 and 4. An unknown new ID keeps nothing, so every filled property is listed.
bool TYClass_UGL_GroundType::CheckLooseProperties(quint16 NewGroundTypeID, QString& LooseNames) const
{
    LooseNames.clear();
    TYClass_UGL_Conf_GroundType *act = nullptr, *next = nullptr;
    QStringList kept;
    GetActAndNewConfGroundType(NewGroundTypeID, act, &kept, nullptr, next);
    bool loose = false;
    const TYClass_UGL_Properties* properties = UGL_Properties();
    for (int i = 0; properties && i < properties->Count(); ++i) {
        const TYClass_UGL_Property* p = properties->Property(i);
        // An empty value loses nothing, so only filled properties outside the new type's list are
        // reported.
        if (!p || p->PropValue().isEmpty() || kept.contains(QString::number(p->PropertyGUID()))) continue;
        loose = true;
        // PropertyName resolves through the current ground type, so call this before GroundTypeID
        // is changed; afterwards lost properties would be listed by number.
        LooseNames += p->PropertyName() + kUGLInputCRLF;
    }
    return loose;
}

// Brings the properties in line with the given type but does not store that ID; the caller sets
// GroundTypeID itself. Existing properties keep their value and relative order, and missing ones
// are appended in link order. From 1, 2, 3, 4 to a type linking 1 and 3, deletion leaves 1, 3.
void TYClass_UGL_GroundType::PrepareNeededProperties(quint16 NewGroundTypeID, bool DeleteNotNeededProperties)
{
    TYClass_UGL_Conf_GroundType *act = nullptr, *next = nullptr;
    QStringList needed;
    GetActAndNewConfGroundType(NewGroundTypeID, act, &needed, nullptr, next);
    TYClass_UGL_Properties* properties = UGL_Properties();
    if (!properties) return;
    // Runs from the end because AtFree shifts the later entries down. If the new type is not
    // configured, the needed list is empty and this loop removes every property.
    if (DeleteNotNeededProperties)
        for (int i = properties->Count() - 1; i >= 0; --i)
            if (!properties->Property(i) ||
                !needed.contains(QString::number(properties->Property(i)->PropertyGUID())))
                properties->AtFree(i);
    const TYClass_UGL_Conf_PropertyLinks* links = next ? next->UGL_Conf_PropertyLinks() : nullptr;
    // The FindProperty test prevents duplicates and makes a repeated call harmless. New properties
    // get only their ID, and their value is left alone.
    for (int i = 0; links && i < links->Count(); ++i)
        if (links->Link(i) && !FindProperty(links->Link(i)->PropertyID()))
            properties->AddClassToCollection<TYClass_UGL_Property>()->SetPropertyGUID(
                links->Link(i)->PropertyID());
}

// Builds a new structure on each call: the LOCDEPTN system structure plus one text field per
// linked property. The caller owns the result. It is null when the ground type is not configured,
// has no owning configuration, or LOCDEPTN is not available.
QuarvoPtr<TYClass_TableStructure> TYClass_UGL_GroundType::GroundTypeTableStructureNeeded() const
{
    const TYClass_UGL_Conf_GroundType* confType = UGL_Conf_GroundType();
    const TYClass_UGL_Conf* conf = confType ? UGLInputOwnerOf<TYClass_UGL_Conf>(confType) : nullptr;
    const TYClass_SystemStructures* system = QuarvoSystemStructures();
    const TYClass_TableStructure* locdeptn =
        system ? system->GetSystemStructure(QStringLiteral("LOCDEPTN")) : nullptr;
    if (!conf || !locdeptn) return nullptr;
    const TYClass_UGL_Conf_Standard* standard = UGLInputOwnerOf<TYClass_UGL_Conf_Standard>(confType);
    QuarvoPtr<TYClass_TableStructure> structure = TY_Quarvo::CreateRuntime<TYClass_TableStructure>();
    // Must come before the property fields are added, as they extend the system fields. The depth
    // fields that CreateRuntimeStructureRecord looks up by name come from here.
    structure->AssignClass(locdeptn);
    TYClass_TableDescription* description = structure->Description();
    description->SetTab_Desc(conf->ConfDescriptor);
    description->SetDisplayNameCLDefault(conf->ConfDescriptor);
    description->SetTab_Opt(1280);
    description->SetTab_Type(2);
    description->SetTab_Language(quint16(standard ? standard->ClassLanguage() : 9));
    const TYClass_UGL_Conf_PropertyLinks* links = confType->UGL_Conf_PropertyLinks();
    for (int i = 0; links && i < links->Count(); ++i) {
        const TYClass_UGL_Conf_PropertyLink* link = links->Link(i);
        const TYClass_UGL_Conf_Property* property = link ? link->UGL_Conf_Property() : nullptr;
        // A link whose property cannot be resolved gets no field, so its value is neither
        // transferred to a record nor checked.
        if (!property) continue;
        // The field name comes from the link and has to equal the property's own
        // StructureFieldName, since records, mask and checks are joined by that name. The length
        // 254 later reaches the validator as InFieldMaxLen.
        TYClass_FieldDef* field = structure->FieldDefs()->AddTextFieldDef(link->StructureFieldName(), 254);
        // The dictionary on the field decides whether CheckProperties validates the value; fields
        // without one are passed over.
        if (!property->Dictionary().isEmpty()) {
            field->SetField_Dic(property->Dictionary());
            field->SetField_Opt(4);
        } else {
            field->SetField_Opt(0);
        }
    }
    return structure;
}

// Fills a record whose positions are the field indexes of the given structure, so record and
// structure have to be used together. Depths are written with two decimals, and fields the
// structure lacks are skipped.
QuarvoPtr<TYClass_Record>
TYClass_UGL_GroundType::CreateRuntimeStructureRecord(const TYClass_TableStructure& Structure) const
{
    QuarvoPtr<TYClass_Record> record = TY_Quarvo::CreateRoot<TYClass_Record>();
    const TYClass_FieldDefs* fields = Structure.FieldDefs();
    const int from = fields->FindFieldIndex(QStringLiteral("DEPTHFROM"));
    const int to = fields->FindFieldIndex(QStringLiteral("DEPTHTO"));
    if (const TYClass_UGL_SubLayer* sub = OwnerSubLayer()) {
        if (from >= 0) record->SetValueReal(from, sub->Top(), 2);
        if (to >= 0) record->SetValueReal(to, sub->Bottom(), 2);
    } else if (const TYClass_UGL_Layer* layer = OwnerLayer()) {
        // For a main layer only the lower depth is written; DEPTHFROM stays unset.
        if (to >= 0) record->SetValueReal(to, layer->Bottom(), 2);
    } else {
        // Without an owning layer the record comes back before any property value is copied.
        return record;
    }
    const TYClass_UGL_Properties* properties = UGL_Properties();
    for (int i = 0; properties && i < properties->Count(); ++i) {
        const TYClass_UGL_Property* p = properties->Property(i);
        // Properties left over from another ground type have no field in this structure; they give
        // -1 and are skipped.
        const int field = p ? fields->FindFieldIndex(p->StructureFieldName()) : -1;
        if (field >= 0) record->SetValue(field, p->PropValue());
    }
    return record;
}

// The way back from an edited record. Only properties that already exist receive values, so run
// PrepareNeededProperties first or input for a missing property is dropped. Depths are not written
// back, and the record has to be laid out by the same structure.
void TYClass_UGL_GroundType::FromRuntimeStructureRecord(const TYClass_TableStructure& Structure,
                                                        const TYClass_Record& Record)
{
    TYClass_UGL_Properties* properties = UGL_Properties();
    for (int i = 0; properties && i < properties->Count(); ++i) {
        TYClass_UGL_Property* p = properties->Property(i);
        const int field = p ? Structure.FieldDefs()->FindFieldIndex(p->StructureFieldName()) : -1;
        if (field >= 0) p->SetPropValue(Record.GetValue(field));
    }
}

// Returns structure and record as a pair. On false both are reset to null, whatever the caller
// passed in.
bool TYClass_UGL_GroundType::CreateStructureAndRuntimeRecord(QuarvoPtr<TYClass_TableStructure>& Structure,
                                                             QuarvoPtr<TYClass_Record>& Record) const
{
    Structure = GroundTypeTableStructureNeeded();
    Record = Structure ? CreateRuntimeStructureRecord(*Structure) : nullptr;
    return Structure != nullptr;
}

// Works out the display name and keeps it in FRuntimeClassNameDescription. A caller can pass an
// edited record to get the name for values not yet stored in the properties; with null a record is
// built from the stored ones.
void TYClass_UGL_GroundType::CreateClassNameDescriptionRecord(const TYClass_Record* Record)
{
    const TYClass_UGL_Conf_GroundType* confType = UGL_Conf_GroundType();
    if (!confType) {
        FRuntimeClassNameDescription.clear();
        return;
    }
    // The name is worked out on a copy of the names (GroundTypeIPName): the
    // shared configuration is never written here.
    const QString defaultName = confType->GroundTypeIPName();
    // Stored before the early returns below, so a missing host, macro or structure still leaves
    // the localized name in place.
    FRuntimeClassNameDescription = defaultName;
    const TYClass_UGL_Borehole* borehole = TYClass_UGL_Borehole::OfLayer(this);
    const TYClass_UGL_ObjectGroundDescription* gd = borehole ? borehole->GroundDescription() : nullptr;
    IUGLObjectHost* host = gd ? gd->ObjectHost() : nullptr;
    if (!host || confType->ClassNameDescriptionMacro().isEmpty()) return;
    QuarvoPtr<TYClass_TableStructure> structure = GroundTypeTableStructureNeeded();
    if (!structure) return;
    // Owns the record built here and has to outlive the translation, as Record then points into
    // it.
    QuarvoPtr<TYClass_Record> own;
    if (!Record) {
        own = CreateRuntimeStructureRecord(*structure);
        Record = own.get();
    }
    // The host replaces the field references in the macro. In the tests "$1$ with $3$" gives "mS
    // with roots" when property 1 holds "mS" and property 3 "roots". An empty result falls back to
    // the default name.
    const QString name = host->TranslateRecordData(confType->ClassNameDescriptionMacro(), *Record, *structure,
                                                   CurrentDataPreviewLanguage(), CurrentUserUnitSystem());
    FRuntimeClassNameDescription = name.isEmpty() ? defaultName : name;
}

// Computes the name on first use. Empty means not yet computed, so code that changes values has to
// clear or recompute the field, or the old name is shown.
QString TYClass_UGL_GroundType::ClassNameDescription()
{
    if (FRuntimeClassNameDescription.isEmpty()) CreateClassNameDescriptionRecord(nullptr);
    return FRuntimeClassNameDescription;
}

// Builds a one-page mask with a label and an edit per visible property, on rows 25 units apart.
// With LabelWidth 100, labels start at 10 and edits at 120 with a width of 200. An unconfigured
// type gives null.
QuarvoPtr<TYClass_Mask> TYClass_UGL_GroundType::InputMaskNeeded(bool ForSubLayer, int LabelWidth) const
{
    const TYClass_UGL_Conf_GroundType* confType = UGL_Conf_GroundType();
    if (!confType) return nullptr;
    QuarvoPtr<TYClass_Mask> mask = TY_Quarvo::CreateRoot<TYClass_Mask>();
    mask->SetDescriptor(QStringLiteral("$_UGLRT"));
    mask->SetName(confType->Name());
    mask->CaptionLocalizeStrings()->SetString(ystr_english, confType->Name());
    auto* page = mask->MaskPages()->AddClassToCollection<TYClass_MaskPage>();
    page->CaptionLocalizeStrings()->SetString(ystr_english, GetResString(1342));
    TYClass_MaskItems* items = page->MaskItems();
    // Counts rows, not links: hidden links leave no gap, and a heading uses a row of its own.
    int n = 0;
    const TYClass_UGL_Conf_PropertyLinks* links = confType->UGL_Conf_PropertyLinks();
    for (int i = 0; links && i < links->Count(); ++i) {
        const TYClass_UGL_Conf_PropertyLink* link = links->Link(i);
        if (!link || !(ForSubLayer ? link->SubVisible() : link->MainVisible())) continue;
        const TYClass_UGL_Conf_Property* property = link->UGL_Conf_Property();
        if (!property) continue;
        if (const TYClass_UGL_Conf_MaskHeader* header = UGLFindHeader(*confType, link->PropertyID());
            header && header->MaskItem_Label()) {
            auto* heading = items->AddClassToCollection<TYClass_MaskItem_Label>();
            // Assigned first, so that the bounds and the header flag set below win over what the
            // configured label brings along. The width LabelWidth + 210 ends the heading level
            // with the edit: 10 + 310 = 120 + 200.
            heading->AssignClass(header->MaskItem_Label());
            UGLSetBounds(*heading, 10, 10 + 25 * n, LabelWidth + 210, 20);
            heading->IsGroundDescriptionHeader = true;
            ++n;
        }
        auto* label = items->AddClassToCollection<TYClass_MaskItem_Label>();
        UGLSetBounds(*label, 10, 10 + 25 * n, LabelWidth, 20);
        if (const TYClass_LocalizeStrings* names = property->Name_LocalizeStrings())
            label->LabelLocalizeStrings()->AssignClass(names);
        // Set after the localized names are assigned, so the English text is always the property
        // name.
        label->LabelLocalizeStrings()->SetString(ystr_english, property->PropertyName());
        label->UGLPropertyGUID = link->PropertyID();
        auto* edit = items->AddClassToCollection<TYClass_MaskItem_Edit>();
        UGLSetBounds(*edit, LabelWidth + 20, 10 + 25 * n, 200, 20);
        // The same name as the structure's field, which ties the edit to its value in the runtime
        // record.
        edit->SetFieldName(link->StructureFieldName());
        edit->SetEnabled(true);
        if (property->Dictionary().isEmpty()) {
            edit->SetValidationType(VNoV);
        } else {
            // Allows several codes in one value, matching the TVQC_Multi used when CheckProperties
            // validates it.
            edit->SetValidationType(VDictV);
            edit->EditValidDictionary()->SetDictionaryInputType(TVQC_Multi);
        }
        ++n;
    }
    // Leaves 20 units right of the edits: for LabelWidth 100 they end at 320 and the mask is 340
    // wide. Five rows give a height of 165.
    mask->SetWidth(qint16(LabelWidth + 240));
    mask->SetHeight(qint16(25 * n + 40));
    return mask;
}

// Checks the dictionary properties in stored order and stops at the first failure, which ValidInfo
// then describes. Without a runtime structure there is nothing to check against and the result is
// true.
bool TYClass_UGL_GroundType::CheckProperties(TTY_ValidInfo& ValidInfo)
{
    QuarvoPtr<TYClass_TableStructure> structure = GroundTypeTableStructureNeeded();
    if (!structure) return true;
    const TYClass_DictionaryRegistration* registration = QuarvoGlobalDictionaryRegistration();
    const TYClass_UGL_Properties* properties = UGL_Properties();
    for (int i = 0; properties && i < properties->Count(); ++i) {
        TYClass_UGL_Property* p = properties->Property(i);
        const TYClass_FieldDef* field =
            p ? structure->FieldDefs()->FindFieldDef(p->StructureFieldName()) : nullptr;
        // Properties without dictionary are free text: not checked, also
        // when they are required.
        if (!field || field->Field_Dic().isEmpty()) continue;
        // Cleared for each property, so nothing from the previous check carries over. All inputs
        // have to be set after this line.
        ValidInfo.Clear();
        ValidInfo.InvalidClass = this;
        ValidInfo.InLayerValidType = rt_sep3;
        ValidInfo.InFieldDictionary = field->Field_Dic();
        ValidInfo.InFieldMaxLen = field->Field_Len();
        UGLLayerBounds(*this, ValidInfo.InLayerTop, ValidInfo.InLayerBottom, ValidInfo.InLayerSubLayer);
        const TYClass_Dictionary* loaded =
            registration ? registration->LoadedDictionary(field->Field_Dic()) : nullptr;
        // The ground type is passed as a tree restriction only when the dictionary is loaded and
        // has a tree; otherwise the restriction is empty.
        ValidInfo.InFieldDictionaryRestriction.ClassNodes =
            loaded && loaded->TREE_HasTree() ? UGLClassData() : QString();
        if (!p->PropValue().isEmpty()) {
            // A filled value also fails when no dictionary registration is set.
            const bool ok = registration && TDictionaryCodedContents(*registration)
                                                .ValidateDictionary(TVQC_Multi, p->PropValue(), ValidInfo);
            if (!ok) {
                ValidInfo.IsValid = false;
                ValidInfo.InvalidClass = this;
                // The validator's own text is kept only when it comes without an error number; in
                // all other cases the text is derived from the number.
                if (ValidInfo.ErrorNumber != 0 || ValidInfo.ErrorMessage.isEmpty())
                    ValidInfo.ErrorMessage = ValidInfo.ValidMessageByErrorNumber();
                return false;
            }
            continue;
        }
        // Only empty values get here. The layer kind picks the flag, so a property may be required
        // in a main layer and optional in a sub-layer.
        const bool required = ValidInfo.InLayerSubLayer ? p->SubRequired() : p->MainRequired();
        if (required) {
            ValidInfo.IsValid = false;
            ValidInfo.InvalidClass = this;
            // The number serves both as the error code and as the resource of the message, which
            // names the property.
            ValidInfo.ErrorNumber = 5878;
            ValidInfo.ErrorMessage = GetResStringFmt(5878, {p->PropertyName()});
            return false;
        }
    }
    return true;
}

// Identifies the ground type for dictionary trees, with a tab before the ID: type 10 gives "U",
// tab, "10".
QString TYClass_UGL_GroundType::UGLClassData() const
{
    return QStringLiteral("U\t") + QString::number(GroundTypeID());
}

// Only the nearest layer is asked: a type in a sub-layer does not trigger the main layer from
// here.
void TYClass_UGL_GroundType::CheckCalcDescription()
{
    if (TYClass_UGL_SubLayer* sub = OwnerSubLayer())
        sub->CheckAutoCalcDescription();
    else if (TYClass_UGL_Layer* layer = OwnerLayer())
        layer->CheckAutoCalcDescription();
}

void TYClass_UGL_GroundType::ExecutePasteFromClipboard(TY_Quarvo* ClipClass, TClipInsertOption InsertOption)
{
    inherited::ExecutePasteFromClipboard(ClipClass, InsertOption);
    if (InsertOption != tclpo_PasteClass || !ClipClass) return;
    // The pasted content may bring another ground type, so the cached name is recomputed before
    // the layer is asked to renew its description. Other insert options leave both alone.
    CreateClassNameDescriptionRecord(nullptr);
    CheckCalcDescription();
}

void TYClass_UGL_GroundType::TreeViewUI_RefreshNodeName()
{
    // Cleared before the inherited refresh, so any name requested from here on is computed from
    // the current values. The owning layer is refreshed last.
    FRuntimeClassNameDescription.clear();
    inherited::TreeViewUI_RefreshNodeName();
    if (TYClass_UGL_SubLayer* sub = OwnerSubLayer())
        sub->TreeViewUI_RefreshNodeName();
    else if (TYClass_UGL_Layer* layer = OwnerLayer())
        layer->TreeViewUI_RefreshNodeName();
}

void TYClass_UGL_GroundTypes::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                               TTY_ClipboardInfo& ClipboardInfo)
{
    TCollectionOptions options;
    GetCollectionClassInfo(options);
    CheckCollectionClipboardInfo(ClipboardClass, &TYClass_UGL_GroundType::QClass, ClipboardInfo,
                                 options.PropsMsg, GetResString(3949));
}

// Joins the display names in collection order and skips null entries. Asking for the names also
// fills the cache of each ground type that had none.
QString TYClass_UGL_GroundTypes::GetClassNameDescriptions() const
{
    QStringList names;
    for (int i = 0; i < Count(); ++i)
        if (GroundType(i)) names << GroundType(i)->ClassNameDescription();
    return names.join(QStringLiteral(" / "));
}
