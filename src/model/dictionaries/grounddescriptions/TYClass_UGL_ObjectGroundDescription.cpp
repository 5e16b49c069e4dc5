/*
 * Holds the layer descriptions of boreholes and their samples as a tree of persistent objects,
 * with the rules that validate, name, convert and load them. A ground description owns boreholes;
 * a borehole holds main layers and samples with layers of their own, and a layer can hold
 * sub-layers. Children reach their surroundings by walking up the parent chain: a layer finds its
 * standard through its borehole, and the borehole finds its configuration through the table
 * descriptor. Most lookups return null for an object outside the tree, and callers fall back to
 * plain metres or empty texts. The host supplies the sample list and the field definitions that
 * drive unit conversion.
 */
#include "model/dictionaries/grounddescriptions/TYClass_UGL_ObjectGroundDescription.h"

#include "core/EQuarvoError.h"
#include "core/QuarvoAsciiText.h"
#include "core/QuarvoXml.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"
#include "data/tables/IQuarvoDictionaryRegistration.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Ext_math.h"
#include "foundation/helpers/Quarvo_FormatSettings.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/Quarvo_Patterns.h"
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "foundation/helpers/TQuarvoInvid.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "foundation/resources/TYClass_StringResources.h"
#include "foundation/units/TYClass_GUnitSystem.h"
#include "foundation/units/TYClass_UnitSystem.h"
#include "foundation/units/UnitSystemNodes.h"
#include "model/dictionaries/TDictionaryCodedContents.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/dictionaries/grounddescriptions/IUGLObjectHost.h"
#include "model/dictionaries/grounddescriptions/TUGLConfigs.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_Conf.h"

#include <algorithm>

QUARVO_CLASS_IMPL(TYClass_UGL_Property)
QUARVO_ITEMS_IMPL(TYClass_UGL_Property)
QUARVO_CLASS_IMPL(TYClass_UGL_Properties)
QUARVO_ITEMS_IMPL(TYClass_UGL_Properties)
QUARVO_CLASS_IMPL(TYClass_UGL_GroundType)
QUARVO_ITEMS_IMPL(TYClass_UGL_GroundType)
QUARVO_CLASS_IMPL(TYClass_UGL_GroundTypes)
QUARVO_ITEMS_IMPL(TYClass_UGL_GroundTypes)
QUARVO_CLASS_IMPL(TYClass_UGL_Description)
QUARVO_ITEMS_IMPL(TYClass_UGL_Description)
QUARVO_CLASS_IMPL(TYClass_UGL_SubLayer)
QUARVO_ITEMS_IMPL(TYClass_UGL_SubLayer)
QUARVO_CLASS_IMPL(TYClass_UGL_SubLayers)
QUARVO_ITEMS_IMPL(TYClass_UGL_SubLayers)
QUARVO_CLASS_IMPL(TYClass_UGL_Layer)
QUARVO_ITEMS_IMPL(TYClass_UGL_Layer)
QUARVO_CLASS_IMPL(TYClass_UGL_Layers)
QUARVO_ITEMS_IMPL(TYClass_UGL_Layers)
QUARVO_CLASS_IMPL(TYClass_UGL_LayerData)
QUARVO_ITEMS_IMPL(TYClass_UGL_LayerData)
QUARVO_CLASS_IMPL(TYClass_UGL_Sample)
QUARVO_ITEMS_IMPL(TYClass_UGL_Sample)
QUARVO_CLASS_IMPL(TYClass_UGL_Samples)
QUARVO_ITEMS_IMPL(TYClass_UGL_Samples)
QUARVO_CLASS_IMPL(TYClass_UGL_SampleData)
QUARVO_ITEMS_IMPL(TYClass_UGL_SampleData)
QUARVO_CLASS_IMPL(TYClass_UGL_Borehole)
QUARVO_ITEMS_IMPL(TYClass_UGL_Borehole)
QUARVO_CLASS_IMPL(TYClass_UGL_Boreholes)
QUARVO_ITEMS_IMPL(TYClass_UGL_Boreholes)
QUARVO_CLASS_IMPL(TYClass_UGL_ObjectGroundDescription)
QUARVO_ITEMS_IMPL(TYClass_UGL_ObjectGroundDescription)

namespace {

// Walks up the parent chain and returns the nearest ancestor of type T. The search starts at the
// parent, so an object never finds itself, and a null or detached object gives null. Nearest
// matters for layer data: a layer inside a sample finds the sample's layer data, not that of the
// borehole.
template <class T>
T* UGLOwnerOf(const TY_Quarvo* Object)
{
    for (const TY_Quarvo* p = Object ? Object->ParentQuarvo : nullptr; p; p = p->ParentQuarvo)
        if (auto* hit = QuarvoCast<T>(p)) return const_cast<T*>(hit);
    return nullptr;
}

// Fills in the refusal and returns false, so a ClassIsValid method can report and leave in one
// return statement.
bool RefuseUGL(TY_Quarvo* Object, TTY_ValidInfo& ValidInfo, qint32 ID, const QString& Message)
{
    ValidInfo.IsValid = false;
    ValidInfo.InvalidClass = Object;
    ValidInfo.ErrorNumber = ID;
    ValidInfo.ErrorMessage = Message;
    return false;
}

// The error number doubles as the number of the resource text. Errors that need a composed message
// use the other overload.
bool RefuseUGL(TY_Quarvo* Object, TTY_ValidInfo& ValidInfo, qint32 ID)
{
    return RefuseUGL(Object, ValidInfo, ID, GetResString(quint32(ID)));
}

// A user text kept while the data under it changed.
QString UGLUserTextMessage()
{
    // Joins two formatted resource texts with a blank line between them. Layers and sub-layers
    // both show it with error 5889.
    return GetResStringFmt(5889, {GetResString(5844)}) + QStringLiteral("\r\n\r\n") +
           GetResStringFmt(5894, {GetResString(5893)});
}

QString WithoutLineBreaks(QString Text)
{
    // The pair goes first so that a Windows line break becomes one space. With the single \r
    // replaced first, the pair would no longer be found and its \n would stay in the text.
    Text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    Text.replace(u'\r', u' ');
    return Text;
}

// Writes to the string item in every call, whatever it held before: a fresh GUID, or an empty
// string when Clear is set. Ident must be the number of the GUID item in the class at hand, which
// is 3 for properties and ground types, 8 for layers and 11 for sub-layers.
void NewGUIDIfEmpty(TY_Quarvo& Object, quint8 Ident, bool Clear)
{
    Object.SetPVString(Ident, Clear ? QString() : CreateGUIDString());
}

void UGLBuildLayerGUIDs(TYClass_UGL_LayerData* Data, bool Clear);

void UGLBuildDescriptionGUIDs(TYClass_UGL_Description* Description, bool Clear)
{
    TYClass_UGL_GroundTypes* types = Description ? Description->UGL_GroundTypes() : nullptr;
    // A null description leaves types null and ends the loop before its first pass, so callers
    // need no check of their own.
    for (int g = 0; types && g < types->Count(); ++g) {
        TYClass_UGL_GroundType* type = types->GroundType(g);
        NewGUIDIfEmpty(*type, 3, Clear);
        for (int p = 0; type->UGL_Properties() && p < type->UGL_Properties()->Count(); ++p)
            NewGUIDIfEmpty(*type->UGL_Properties()->Property(p), 3, Clear);
    }
}

// Covers a whole layer list: each layer, its description, its sub-layers and their descriptions.
// TYClass_UGL_Layer::GUID_GenerateNew does the same for one layer, so a new level with a GUID has
// to be added in both places.
void UGLBuildLayerGUIDs(TYClass_UGL_LayerData* Data, bool Clear)
{
    for (int l = 0; Data && l < Data->LayerCount(); ++l) {
        TYClass_UGL_Layer* layer = Data->Layer(l);
        NewGUIDIfEmpty(*layer, 8, Clear);
        UGLBuildDescriptionGUIDs(layer->UGL_Description(), Clear);
        TYClass_UGL_SubLayers* subs = layer->UGL_SubLayers();
        for (int s = 0; subs && s < subs->Count(); ++s) {
            NewGUIDIfEmpty(*subs->SubLayer(s), 11, Clear);
            UGLBuildDescriptionGUIDs(subs->SubLayer(s)->UGL_Description(), Clear);
        }
    }
}

// Every stored depth of a layer list, for the unit conversion of a copy.
void UGLConvertLayerDepths(TYClass_UGL_LayerData* Data, const std::function<double(double)>& Convert)
{
    for (int l = 0; Data && l < Data->LayerCount(); ++l) {
        TYClass_UGL_Layer* layer = Data->Layer(l);
        // Only the bottom of a main layer is converted, because its top is read from the layer
        // above. Sub-layers store both depths and need both converted.
        layer->SetBottom(Convert(layer->Bottom()));
        TYClass_UGL_SubLayers* subs = layer->UGL_SubLayers();
        for (int s = 0; subs && s < subs->Count(); ++s) {
            subs->SubLayer(s)->SetTop(Convert(subs->SubLayer(s)->Top()));
            subs->SubLayer(s)->SetBottom(Convert(subs->SubLayer(s)->Bottom()));
        }
    }
}

const QString kDepthFieldName = QStringLiteral("DEPTHTO");
const QString kSampleLengthFieldName = QStringLiteral("SMPLENGTH");

}  // namespace

// ---- Properties and ground types ----------------------------------------------------------

void TYClass_UGL_Property::InitProperties()
{
    inherited::InitProperties();
    // The GUID is made only when InitItems reports item 3 as newly created.
    if (InitItems(QItems).Created(3)) SetUGL_PropertyGUID(CreateGUIDString());
}

void TYClass_UGL_Properties::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_UGL_GroundType::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(3)) SetUGL_GroundTypeID(CreateGUIDString());
}

// A ground type is valid only within a standard that lists its ID. The standard is found through
// layer data and borehole, so a ground type outside a borehole is refused with 5865 as well.
bool TYClass_UGL_GroundType::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    const TYClass_UGL_LayerData* data = UGLOwnerOf<TYClass_UGL_LayerData>(this);
    const TYClass_UGL_Conf_Standard* standard = data ? data->UGL_Conf_Standard() : nullptr;
    if (!standard || !standard->UGL_Conf_GroundTypes()->FindGroundType(GroundTypeID()))
        return RefuseUGL(this, ValidInfo, 5865);
    // CheckProperties fills in ValidInfo for its own refusal, so the result is passed on without
    // another message.
    if (!CheckProperties(ValidInfo)) return false;
    return inherited::ClassIsValid(AClass, ValidInfo);
}

bool TYClass_UGL_GroundType::CollectionCompareItemID(QString& ID)
{
    // Two ground types count as the same entry in a comparison when their IDs match, wherever they
    // stand in the list.
    ID = QString::number(GroundTypeID());
    return true;
}

void TYClass_UGL_GroundTypes::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_UGL_GroundTypes::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameButton = tcfbtn_Add | tcfbtn_Insert | tcfbtn_Duplicate | tcfbtn_Delete |
                                              tcfbtn_Up | tcfbtn_Down | tcfbtn_Import | tcfbtn_Export |
                                              tcfbtn_ImportCol | tcfbtn_ExportCol;
    CollectionOptions.HintRes = 3256;
    // Two is the smallest list for an interbedded description. CheckGroundTypeCount keeps a single
    // entry in the other case.
    CollectionOptions.MinItemCount = 2;
    CollectionOptions.OrderImportant = true;
}

QString TYClass_UGL_GroundTypes::GetUserClassName() const
{
    return GetResString(3950);
}

// ---- Description --------------------------------------------------------------------------

void TYClass_UGL_Description::InitProperties()
{
    inherited::InitProperties();
    // A new description starts with the code "no" in the interbedded field.
    if (InitItems(QItems).Created(1)) SetInterbeddedCode(QStringLiteral("no"));
}

void TYClass_UGL_Description::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // Two objects compared side by side show what is stored.
    if (!Compare_HasCompareInfo()) CheckGroundTypeCount();
}

// Brings the list to the length the description needs. Interbedded descriptions are filled up to
// two entries and keep any beyond that; others end with exactly one.
void TYClass_UGL_Description::CheckGroundTypeCount()
{
    TYClass_UGL_GroundTypes* types = UGL_GroundTypes();
    if (!types) return;
    if (IsInterbedded()) {
        while (types->Count() < 2)
            types->AddClassToCollection<TYClass_UGL_GroundType>();
        return;
    }
    // Entries go from the end, so the main ground type at index 0 survives. With three entries,
    // index 2 is freed, then index 1.
    while (types->Count() > 1)
        types->AtFree(types->Count() - 1);
    if (types->Count() == 0) types->AddClassToCollection<TYClass_UGL_GroundType>();
}

TYClass_UGL_GroundType* TYClass_UGL_Description::MainGroundType() const
{
    return UGL_GroundTypes() && UGL_GroundTypes()->Count() > 0 ? UGL_GroundTypes()->GroundType(0) : nullptr;
}

bool TYClass_UGL_Description::HasValidInterbeddedCode() const
{
    // An empty code fails, and so does a code that cannot be checked because there is no layer
    // data or dictionary registration. ClassIsValid of layers and sub-layers calls this only for
    // interbedded descriptions. The message from the validation is dropped, since both report
    // 5864.
    if (InterbeddedCode().isEmpty()) return false;
    const TYClass_UGL_LayerData* data = UGLOwnerOf<TYClass_UGL_LayerData>(this);
    const TYClass_DictionaryRegistration* registration = QuarvoGlobalDictionaryRegistration();
    if (!data || !registration) return false;
    QString message;
    return TDictionaryCodedContents(*registration)
        .ValidateMultiCode(InterbeddedCode(), data->InterbeddedDictionaryName(), message);
}

QString TYClass_UGL_Description::AGSLegendNumber() const
{
    // The part before the first dot is the number: "204.3" gives "204". A result without a dot
    // gives an empty string, not the whole text.
    const qsizetype dot = YLQ_RESULT.indexOf(u'.');
    return dot < 0 ? QString() : YLQ_RESULT.left(dot);
}

// ---- Sub-layers ---------------------------------------------------------------------------

void TYClass_UGL_SubLayer::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // A new sub-layer describes a single depth rather than a range. ClassIsValid then refuses it
    // with 5890 until its top is defined.
    if (created.Created(10)) SetAtDefined(true);
    if (created.Created(11)) SetUGL_SubLayerGUID(CreateGUIDString());
}

TYClass_UGL_Layer* TYClass_UGL_SubLayer::MainLayer() const
{
    return UGLOwnerOf<TYClass_UGL_Layer>(this);
}

// A sub-layer without a top of its own starts where its main layer starts. Outside a layer the
// result is 0.
double TYClass_UGL_SubLayer::TopCalculated() const
{
    if (TopDefined()) return Top();
    const TYClass_UGL_Layer* main = MainLayer();
    return main ? main->Top() : 0;
}

double TYClass_UGL_SubLayer::BottomCalculated() const
{
    if (BottomDefined() || AtDefined()) return Bottom();
    const TYClass_UGL_Layer* main = MainLayer();
    return main ? main->Bottom() : 0;
}

// Gives one depth at which to place a remark. A range from 2.0 to 3.0 gives 2.5, a sub-layer with
// neither depth defined gives the top of its main layer, and one with a single defined depth gives
// that depth.
double TYClass_UGL_SubLayer::RemarkDepth() const
{
    if (TopDefined() && BottomDefined()) return (TopCalculated() + BottomCalculated()) / 2;
    if (!TopDefined() && !BottomDefined()) return TopCalculated();
    const double depth = TopDefined() ? TopCalculated() : BottomCalculated();
    // A remark at the main layer's bottom would belong to the next layer.
    const TYClass_UGL_Layer* main = MainLayer();
    // Layers include their top but not their bottom in FindMainLayerByDepth, so a depth of 4.0 at
    // a layer bottom of 4.0 becomes 3.999 to stay inside.
    if (main && CompareFloatTolerant(depth, main->Bottom()) == 0) return depth - 0.001;
    return depth;
}

QString TYClass_UGL_SubLayer::GetUserClassName() const
{
    const TYClass_UGL_Borehole* borehole = UGLOwnerOf<TYClass_UGL_Borehole>(this);
    // Without a borehole there are no field definitions to convert or round with, so the stored
    // number is shown as it is, and the unit below falls back to "m".
    const auto depth = [borehole](double D) {
        return borehole ? borehole->DepthValueToViewString(false, D) : QString::number(D);
    };
    QString text;
    if (AtDefined()) {
        text = GetResString(1584).toLower() + u' ' + depth(Top()) + u' ';
    } else {
        if (TopDefined()) text += GetResString(1149) + u' ' + depth(Top()) + u' ';
        if (BottomDefined()) text += GetResString(1150) + u' ' + depth(Bottom()) + u' ';
    }
    // The unit follows once, after the last depth, and is left out when no depth was written.
    if (!text.isEmpty())
        text += (borehole ? borehole->UnitSystemSymbol(false, -1) : QStringLiteral("m")) + u' ';
    const TYClass_UGL_LayerData* data = UGLOwnerOf<TYClass_UGL_LayerData>(this);
    return text + (data ? data->LayerUserClassName(UGL_Description()) : QString());
}

QString TYClass_UGL_SubLayer::DescriptionWithoutLF() const
{
    return WithoutLineBreaks(Description());
}

bool TYClass_UGL_SubLayer::CollectionCompareItemID(QString& ID)
{
    // The identifying depth is the top for a sub-layer at a single depth and the bottom for a
    // range.
    ID = QString::number(AtDefined() ? Top() : Bottom());
    return true;
}

// Checks run from the sub-layer's own depths to its place in the main layer, then to its
// description, and the first refusal ends them. The order decides which message the user sees.
bool TYClass_UGL_SubLayer::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    if (AtDefined() && !TopDefined()) return RefuseUGL(this, ValidInfo, 5890);
    if (TopDefined() && BottomDefined() && Top() >= Bottom()) return RefuseUGL(this, ValidInfo, 1862);
    if (const TYClass_UGL_Layer* main = MainLayer()) {
        const double top = main->Top(), bottom = main->Bottom();
        // Depths are compared with a tolerance, so a sub-layer may touch the top or bottom of its
        // main layer without being refused for rounding. With a main layer from 1.5 to 4.0, a top
        // of 1.5 passes and a bottom of 4.2 is refused with 1876.
        const auto outside = [&](double D) {
            return CompareFloatTolerant(D, top) < 0 || CompareFloatTolerant(D, bottom) > 0;
        };
        if ((TopDefined() && outside(Top())) || (BottomDefined() && outside(Bottom())))
            return RefuseUGL(this, ValidInfo, 1876);
    }
    if (UGL_Description() && UGL_Description()->IsInterbedded() &&
        !UGL_Description()->HasValidInterbeddedCode())
        return RefuseUGL(this, ValidInfo, 5864);
    // A text typed by the user is not replaced when the data below it has changed. The sub-layer
    // is refused instead, until one of the two flags is cleared.
    if (UserDefinedDescription() && MustCalcDescription)
        return RefuseUGL(this, ValidInfo, 5889, UGLUserTextMessage());
    return inherited::ClassIsValid(AClass, ValidInfo);
}

void TYClass_UGL_SubLayers::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// ---- Layers -------------------------------------------------------------------------------

void TYClass_UGL_Layer::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(8)) SetUGL_LayerGUID(CreateGUIDString());
}

TYClass_UGL_Layer* TYClass_UGL_Layer::GetPreviousLayer() const
{
    // The parent must be the layer list itself. A layer outside a list gets index -1 and has no
    // previous layer, just like the first one in a list.
    const auto* layers = QuarvoCast<TYClass_UGL_Layers>(ParentQuarvo);
    const int i = layers ? layers->IndexOf(this) : -1;
    return i > 0 ? layers->Layer(i - 1) : nullptr;
}

TYClass_UGL_Layer* TYClass_UGL_Layer::GetNextLayer() const
{
    const auto* layers = QuarvoCast<TYClass_UGL_Layers>(ParentQuarvo);
    const int i = layers ? layers->IndexOf(this) : -1;
    // The test for i >= 0 is needed here: without it, a layer outside a list would reach
    // layers->Count() through a null pointer.
    return i >= 0 && i + 1 < layers->Count() ? layers->Layer(i + 1) : nullptr;
}

// The top is not stored; it is the bottom of the layer above, or 0 for the first. With bottoms of
// 1.5 and 4.0 the second layer runs from 1.5 to 4.0. Changing a bottom or the order of the list
// therefore moves the top of the layer that follows, and no gap can arise between layers.
double TYClass_UGL_Layer::Top() const
{
    const TYClass_UGL_Layer* previous = GetPreviousLayer();
    return previous ? previous->Bottom() : 0;
}

// Null for a layer of the borehole itself; that is how the methods below tell the two kinds apart.
TYClass_UGL_Sample* TYClass_UGL_Layer::Sample() const
{
    return UGLOwnerOf<TYClass_UGL_Sample>(this);
}

// Layers of a sample are measured from the top of that sample. Adding SampleTop gives the depth in
// the borehole: a layer top of 0.2 in a sample at 3.0 gives 3.2. For layers outside a sample the
// result equals Top().
double TYClass_UGL_Layer::TopSampleLayer() const
{
    const TYClass_UGL_Sample* sample = Sample();
    return Top() + (sample ? sample->SampleTop : 0);
}

double TYClass_UGL_Layer::BottomSampleLayer() const
{
    const TYClass_UGL_Sample* sample = Sample();
    return Bottom() + (sample ? sample->SampleTop : 0);
}

QString TYClass_UGL_Layer::DescriptionWithoutLF() const
{
    return WithoutLineBreaks(Description());
}

// Line breaks inside each description are flattened first, so that a break in the result always
// starts the text of a sub-layer.
QString TYClass_UGL_Layer::FullLayerDescription() const
{
    QString text = DescriptionWithoutLF();
    const TYClass_UGL_SubLayers* subs = UGL_SubLayers();
    for (int i = 0; subs && i < subs->Count(); ++i)
        text += QStringLiteral("\r\n") + subs->SubLayer(i)->DescriptionWithoutLF();
    return text;
}

bool TYClass_UGL_Layer::CheckInsertToGraphic(bool AutoRange, double& NewTop, double& NewBottom,
                                             double RangeBottom, double RangeTop) const
{
    // With AutoRange the full extent of the layer is handed back and the range arguments are
    // ignored. Otherwise IntervalOverlap decides whether the layer takes part.
    if (AutoRange) {
        NewTop = Top();
        NewBottom = Bottom();
        return true;
    }
    return IntervalOverlap(NewTop, NewBottom, Top(), Bottom(), RangeTop, RangeBottom);
}

QString TYClass_UGL_Layer::GetUserClassName() const
{
    const TYClass_UGL_LayerData* data = UGLOwnerOf<TYClass_UGL_LayerData>(this);
    return GetResString(1150) + u' ' + BottomDisplayText() + u' ' +
           (data ? data->LayerUserClassName(UGL_Description()) : QString());
}

QString TYClass_UGL_Layer::BottomDisplayText() const
{
    const TYClass_UGL_Borehole* borehole = UGLOwnerOf<TYClass_UGL_Borehole>(this);
    if (!borehole) return QString::number(Bottom()) + QStringLiteral(" m");
    // IsSampleLayer() goes to both calls, because the number and its unit must come from the same
    // field definition.
    return borehole->DepthValueToViewString(IsSampleLayer(), Bottom()) + u' ' +
           borehole->UnitSystemSymbol(IsSampleLayer(), -1);
}

// Gives an empty name while the database setting for unit symbols is off or the configuration is
// not there. ClassIsValid then leaves the unit symbol unchecked.
QString TYClass_UGL_Layer::GetUnitSymbolDictionary() const
{
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    if (!config || !config->ConfigDatabase() || !config->ConfigDatabase()->GroundDescriptionUnitSymbol())
        return QString();
    const TYClass_UGL_LayerData* data = UGLOwnerOf<TYClass_UGL_LayerData>(this);
    return data ? data->UnitSymbolDictionaryName() : QString();
}

bool TYClass_UGL_Layer::CollectionCompareItemID(QString& ID)
{
    ID = QString::number(Bottom());
    return true;
}

// Bottoms have to grow from layer to layer, since the top is taken from the layer above. For a
// layer in a sample all depths count from the sample's top.
bool TYClass_UGL_Layer::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    // Tested before the comparison with the top, because a first layer with bottom 0 would fail
    // that one too (0 >= 0) and get the more general message 1845.
    if (Bottom() == 0) return RefuseUGL(this, ValidInfo, 5983);
    if (Top() >= Bottom()) return RefuseUGL(this, ValidInfo, 1845);
    // The bottom is compared with the sample's length, not with its depth in the borehole: in a
    // sample of length 0.45 a bottom of 0.5 is refused, wherever the sample lies. The tolerance
    // lets a layer end exactly at the sample's end.
    if (const TYClass_UGL_Sample* sample = Sample();
        sample && CompareFloatTolerant(Bottom(), sample->SampleLength()) > 0)
        return RefuseUGL(this, ValidInfo, 5982);
    if (UGL_Description() && UGL_Description()->IsInterbedded() &&
        !UGL_Description()->HasValidInterbeddedCode())
        return RefuseUGL(this, ValidInfo, 5864);
    if (!UnitSymbol().isEmpty()) {
        const QString dictionary = GetUnitSymbolDictionary();
        const TYClass_DictionaryRegistration* registration = QuarvoGlobalDictionaryRegistration();
        const TYClass_Dictionary* dic =
            dictionary.isEmpty() || !registration ? nullptr : registration->LoadedDictionary(dictionary);
        // A dictionary that is not configured or not available leaves dic null, and the symbol is
        // accepted unchecked. Only a code missing from an available dictionary is refused.
        if (dic && !dic->SEARCH_CODEExists(UnitSymbol()))
            return RefuseUGL(this, ValidInfo, 2073,
                             GetResString(2073) + QStringLiteral(": \r\n") + GetResString(1857));
    }
    if (UserDefinedDescription() && MustCalcDescription)
        return RefuseUGL(this, ValidInfo, 5889, UGLUserTextMessage());
    return inherited::ClassIsValid(AClass, ValidInfo);
}

void TYClass_UGL_Layers::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_UGL_Layers::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameButton = tcfbtn_Add | tcfbtn_Insert | tcfbtn_Duplicate | tcfbtn_Delete |
                                              tcfbtn_Up | tcfbtn_Down | tcfbtn_Import | tcfbtn_Export |
                                              tcfbtn_ImportCol | tcfbtn_ExportCol;
    CollectionOptions.HintRes = 3256;
}

QString TYClass_UGL_Layers::GetUserClassName() const
{
    return GetResString(3947);
}

// ---- Layer data ---------------------------------------------------------------------------

void TYClass_UGL_LayerData::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

int TYClass_UGL_LayerData::LayerCount() const
{
    // Counting a missing list as empty lets the loops over LayerCount() run without a null check.
    return UGL_Layers() ? UGL_Layers()->Count() : 0;
}

TYClass_UGL_Layer* TYClass_UGL_LayerData::Layer(int Index) const
{
    return UGL_Layers() ? UGL_Layers()->Layer(Index) : nullptr;
}

// Finds the layer that contains a depth, with its top included and its bottom excluded. With
// bottoms of 1.5 and 4.0, a depth of 1.5 gives the second layer and 4.0 gives null.
TYClass_UGL_Layer* TYClass_UGL_LayerData::FindMainLayerByDepth(double Depth) const
{
    for (int i = 0; i < LayerCount(); ++i) {
        TYClass_UGL_Layer* layer = Layer(i);
        const double top = layer->Top();
        // Depth 0 asks only for a layer that starts at 0. This finds a first layer whose bottom is
        // still 0, which the general test would miss because 0 < 0 fails.
        if (Depth == 0
                ? top == 0
                : CompareFloatTolerant(top, Depth) <= 0 && CompareFloatTolerant(Depth, layer->Bottom()) < 0)
            return layer;
    }
    return nullptr;
}

double TYClass_UGL_LayerData::MaxDepth() const
{
    // Relies on the list being in order of depth: the last layer is taken as the deepest, without
    // a search.
    return LayerCount() > 0 ? Layer(LayerCount() - 1)->Bottom() : 0;
}

TYClass_UGL_Borehole* TYClass_UGL_LayerData::Borehole() const
{
    return UGLOwnerOf<TYClass_UGL_Borehole>(this);
}

QString TYClass_UGL_LayerData::GetUserClassName() const
{
    // The layer list of a sample goes by the name of the sample, while the borehole's own list has
    // a fixed text.
    if (const auto* sample = QuarvoCast<TYClass_UGL_Sample>(ParentQuarvo)) return sample->GetUserClassName();
    return GetResString(3957);
}

// Builds the display name from the ground types, with the translated interbedded code in front
// when there is one. Two types named Clay and Sand give "Clay / Sand" after that code.
QString TYClass_UGL_LayerData::LayerUserClassName(const TYClass_UGL_Description* Description) const
{
    if (!Description) return QString();
    QString text;
    if (Description->IsInterbedded()) {
        const IQuarvoDictionaryRegistration* registration = QuarvoDictionaryRegistration();
        // Without a registration the raw code stands in for its translation, so the user still
        // sees which one is set.
        text = (registration ? registration->TRANSLATE_Content(Description->InterbeddedCode(),
                                                               InterbeddedDictionaryName(), 0,
                                                               TWB_WhatText::Klartext, 2048, false, 0)
                             : Description->InterbeddedCode()) +
               u' ';
    }
    const TYClass_UGL_Conf_Standard* standard = UGL_Conf_Standard();
    QStringList names;
    const TYClass_UGL_GroundTypes* types = Description->UGL_GroundTypes();
    for (int i = 0; types && i < types->Count(); ++i) {
        const TYClass_UGL_Conf_GroundType* configured =
            standard ? standard->UGL_Conf_GroundTypes()->FindGroundType(types->GroundType(i)->GroundTypeID())
                     : nullptr;
        // A type the standard does not know adds an empty name rather than being left out, so that
        // the separators still show how many types there are.
        names << (configured ? configured->GroundTypeName() : QString());
    }
    return text + names.join(QStringLiteral(" / "));
}

// Asks the borehole on each call instead of keeping a pointer, so a change of standard or
// description type takes effect at once. Null when the layer data is not inside a borehole.
TYClass_UGL_Conf_Standard* TYClass_UGL_LayerData::UGL_Conf_Standard() const
{
    const TYClass_UGL_Borehole* borehole = Borehole();
    return borehole ? borehole->UGL_Config_Standard() : nullptr;
}

QString TYClass_UGL_LayerData::InterbeddedDictionaryName() const
{
    const TYClass_UGL_Conf_Standard* standard = UGL_Conf_Standard();
    return standard ? standard->InterbeddedDictionary() : QString();
}

QString TYClass_UGL_LayerData::UnitSymbolDictionaryName() const
{
    const TYClass_UGL_Conf_Standard* standard = UGL_Conf_Standard();
    return standard ? standard->UnitSymbolDictionary() : QString();
}

// ---- Samples ------------------------------------------------------------------------------

void TYClass_UGL_Sample::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// These four values are set from the host's records in UGL_PrepareSamples. Copying them lets a
// copied sample show its name and depth without asking the host again.
void TYClass_UGL_Sample::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    if (const auto* s = QuarvoCast<TYClass_UGL_Sample>(Source)) {
        SampleType = s->SampleType;
        SampleName = s->SampleName;
        SampleTop = s->SampleTop;
        SampleBottom = s->SampleBottom;
    }
}

TY_Variant TYClass_UGL_Sample::GetSortValue() const
{
    // Samples are ordered by the depth of their top, not by name or INVID.
    return TY_Variant::Double(SampleTop);
}

QString TYClass_UGL_Sample::GetUserClassName() const
{
    const TYClass_UGL_Borehole* borehole = UGLOwnerOf<TYClass_UGL_Borehole>(this);
    // Depth and length can have different units, so each comes with its own symbol. A sample of
    // type U named 3 might read "U-3 (2.00 m - 450 mm)".
    const QString unit = borehole ? borehole->UnitSystemSymbol(false, -1) : QStringLiteral("m");
    const QString sampleUnit = borehole ? borehole->UnitSystemSymbol(true, -1) : QStringLiteral("m");
    const QString top =
        borehole ? borehole->DepthValueToViewString(false, SampleTop) : QString::number(SampleTop);
    const QString length =
        borehole ? borehole->DepthValueToViewString(true, SampleLength()) : QString::number(SampleLength());
    return SampleType + u'-' + SampleName + QStringLiteral(" (") + top + u' ' + unit + QStringLiteral(" - ") +
           length + u' ' + sampleUnit + u')';
}

void TYClass_UGL_Samples::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_UGL_SampleData::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

int TYClass_UGL_SampleData::SampleCount() const
{
    return UGL_Samples() ? UGL_Samples()->Count() : 0;
}

TYClass_UGL_Sample* TYClass_UGL_SampleData::Sample(int Index) const
{
    return UGL_Samples() ? UGL_Samples()->Sample(Index) : nullptr;
}

// Returns the first sample with the given INVID or null. UGL_PrepareSamples relies on it to decide
// whether a record needs a new sample.
TYClass_UGL_Sample* TYClass_UGL_SampleData::FindSample(const QString& INVID) const
{
    for (int i = 0; i < SampleCount(); ++i)
        if (SameTextAscii(Sample(i)->INVID(), INVID)) return Sample(i);
    return nullptr;
}

// Depth is a depth in the borehole, so layers are compared through TopSampleLayer and
// BottomSampleLayer. In a sample at 3.0 with layer bottoms of 0.2 and 0.45, a depth of 3.3 gives
// the second layer, which runs from 3.2 to 3.45. With AtTopOnly the depth has to be a layer's top,
// so 3.3 finds nothing and 3.2 finds that layer.
TYClass_UGL_Layer* TYClass_UGL_SampleData::FindLayerByFromDepth(const QString& INVID, bool AtTopOnly,
                                                                double Depth) const
{
    for (int i = 0; i < SampleCount(); ++i) {
        if (!SameTextAscii(Sample(i)->INVID(), INVID)) continue;
        const TYClass_UGL_LayerData* data = Sample(i)->LayerData();
        for (int l = 0; l < data->LayerCount(); ++l) {
            TYClass_UGL_Layer* layer = data->Layer(l);
            const double top = layer->TopSampleLayer(), bottom = layer->BottomSampleLayer();
            if (AtTopOnly ? CompareFloatTolerant(top, Depth) == 0
                          : CompareFloatTolerant(top, Depth) <= 0 && CompareFloatTolerant(Depth, bottom) < 0)
                return layer;
        }
    }
    return nullptr;
}

// Clears the flag on the layers of samples only; the borehole's own layers are not touched.
void TYClass_UGL_SampleData::ResetWasAddedToReportFlag()
{
    for (int i = 0; i < SampleCount(); ++i)
        for (int l = 0; l < Sample(i)->LayerData()->LayerCount(); ++l)
            Sample(i)->LayerData()->Layer(l)->WasAddedToReport = false;
}

// ---- Borehole -----------------------------------------------------------------------------

void TYClass_UGL_Borehole::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_UGL_Borehole::InitRuntime()
{
    inherited::InitRuntime();
    // A new borehole shows its depths in the unit system of the current user until a copy or a
    // conversion sets another.
    FCurrentUnitSystem = CurrentUserUnitSystem();
}

// The copy keeps the source's unit system and descriptor override. Without the override,
// UGL_Config_Descriptor could lead the copy to a different configuration.
void TYClass_UGL_Borehole::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    if (const auto* s = QuarvoCast<TYClass_UGL_Borehole>(Source)) {
        FCurrentUnitSystem = s->FCurrentUnitSystem;
        FSampleGD_Config_Descriptor = s->FSampleGD_Config_Descriptor;
        FDuplicateDescriptionType = s->FDuplicateDescriptionType;
    }
}

void TYClass_UGL_Borehole::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    const TYClass_UGL_Conf* conf = UGL_Config();
    // A default standard is set only when the configuration has no description types. With types,
    // the standard follows from the chosen type and StandardID stays as it is. An ID other than 0
    // is an earlier choice and is kept.
    if (conf && StandardID() == 0 && !conf->HasDescriptionTypes() && conf->StandardCount() > 0)
        SetStandardID(conf->Standard(0)->StandardID());
}

// Gives a new borehole the first description type that no other borehole uses. The type has to be
// set before the samples are prepared, because it decides the standard, and the standard decides
// which kinds of sample the host is asked for.
void TYClass_UGL_Borehole::AfterAddCollectionItem()
{
    inherited::AfterAddCollectionItem();
    const TYClass_UGL_Conf* conf = UGL_Config();
    const auto* boreholes = QuarvoCast<TYClass_UGL_Boreholes>(ParentQuarvo);
    if (conf && conf->HasDescriptionTypes() && boreholes)
        SetDescriptionTypeMacro(boreholes->GetFirstAvailableDescriptionType(UGL_Config_Descriptor()));
    UGL_PrepareSamples();
}

void TYClass_UGL_Borehole::AfterUserDuplicateCollectionItem(TY_Quarvo* ASourceClass)
{
    inherited::AfterUserDuplicateCollectionItem(ASourceClass);
    // The type comes from the source borehole, where BeforeUserDuplicateCollectionItem left the
    // user's choice. Keeping the copied type would give two boreholes the same one.
    if (const auto* source = QuarvoCast<TYClass_UGL_Borehole>(ASourceClass))
        SetDescriptionTypeMacro(source->FDuplicateDescriptionType);
    // The copy brought along the GUIDs of the source, so layers, sub-layers, ground types and
    // properties all get new ones.
    BuildGUIDS(false);
}

bool TYClass_UGL_Borehole::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    // A borehole without a standard has no ground types or dictionaries to check its layers
    // against, so this comes first.
    if (!UGL_Config_Standard()) return RefuseUGL(this, ValidInfo, 5863);
    return inherited::ClassIsValid(AClass, ValidInfo);
}

// The name of a standard set by its ID comes before that of the description type, and a generic
// text serves when neither is found.
QString TYClass_UGL_Borehole::GetUserClassName() const
{
    const TYClass_UGL_Conf* conf = UGL_Config();
    if (conf && StandardID() != 0)
        if (const TYClass_UGL_Conf_Standard* s = conf->FindStandard(StandardID())) return s->Name();
    if (const TYClass_UGL_Conf_DescriptionType* type = UGL_Config_DescriptionType())
        return type->DescriptionTypeFullName();
    return GetResString(1132);
}

bool TYClass_UGL_Borehole::CollectionCompareItemID(QString& ID)
{
    ID = DescriptionTypeMacro();
    return true;
}

TYClass_UGL_ObjectGroundDescription* TYClass_UGL_Borehole::GroundDescription() const
{
    return UGLOwnerOf<TYClass_UGL_ObjectGroundDescription>(this);
}

// The borehole's own descriptor wins over the one of the ground description. An empty result means
// that no configuration can be found.
QString TYClass_UGL_Borehole::UGL_Config_Descriptor() const
{
    if (!FSampleGD_Config_Descriptor.isEmpty()) return FSampleGD_Config_Descriptor;
    const TYClass_UGL_ObjectGroundDescription* gd = GroundDescription();
    return gd ? gd->TableDescriptor() : QString();
}

TYClass_UGL_Conf* TYClass_UGL_Borehole::UGL_Config() const
{
    // The configuration is looked up on each call, so it follows a change of descriptor or parent.
    const TUGLConfigs* configs = QuarvoUGLConfigs();
    const QString descriptor = UGL_Config_Descriptor();
    return configs && !descriptor.isEmpty() ? configs->FindUGL(descriptor) : nullptr;
}

TYClass_UGL_Conf_DescriptionType* TYClass_UGL_Borehole::UGL_Config_DescriptionType() const
{
    const TYClass_UGL_Conf* conf = UGL_Config();
    return conf && !DescriptionTypeMacro().isEmpty() ? conf->FindDescriptionType(DescriptionTypeMacro())
                                                     : nullptr;
}

TYClass_UGL_Conf_Standard* TYClass_UGL_Borehole::UGL_Config_Standard() const
{
    const TYClass_UGL_Conf* conf = UGL_Config();
    if (!conf) return nullptr;
    // StandardID counts only while no description type is set. Once there is a macro, the standard
    // that owns the type is used, even if StandardID names another; an unknown macro then gives
    // null with no fallback to the ID.
    if (StandardID() != 0 && DescriptionTypeMacro().isEmpty()) return conf->FindStandard(StandardID());
    const TYClass_UGL_Conf_DescriptionType* type = UGL_Config_DescriptionType();
    return type ? type->OwnerStandard() : nullptr;
}

quint16 TYClass_UGL_Borehole::UGL_StandardID() const
{
    const TYClass_UGL_Conf_Standard* s = UGL_Config_Standard();
    // Gives the ID of the standard in effect, which can differ from StandardID() when a
    // description type is set, and 0 when there is none.
    return s ? s->StandardID() : 0;
}

// Deletes all layers of the borehole and of its samples, because their ground type IDs and codes
// are valid only within one standard. The samples themselves stay.
void TYClass_UGL_Borehole::ClearAllDescriptionsAfterStandardChange()
{
    LayerData()->UGL_Layers()->FreeAll();
    for (int i = 0; i < SampleData()->SampleCount(); ++i)
        SampleData()->Sample(i)->LayerData()->UGL_Layers()->FreeAll();
}

QuarvoPtr<TYClass_TableStructure> TYClass_UGL_Borehole::CreateLayerTableStructure() const
{
    const TYClass_UGL_Conf* conf = UGL_Config();
    return conf ? conf->CreateLayerTableStructure(false, DepthField(false)) : nullptr;
}

void TYClass_UGL_Borehole::AddSpecialTranslationStyleFields(TYClass_FieldDefs& FieldDefs) const
{
    if (const TYClass_UGL_Conf_Standard* standard = UGL_Config_Standard())
        standard->AddSpecialTranslationStyleFields(FieldDefs);
}

void TYClass_UGL_Borehole::RemoveExistingDescriptionTypesFromList(QStringList& List) const
{
    // Passes itself along so that its own type stays in the list and can still be chosen.
    if (const auto* boreholes = QuarvoCast<TYClass_UGL_Boreholes>(ParentQuarvo))
        boreholes->RemoveExistingDescriptionTypesFromList(List, this);
}

// Replaces text in layer descriptions ("DADORIVU") or ground units ("GROUNDUNIT") and returns how
// many texts changed. Any other field name gives 0.
int TYClass_UGL_Borehole::SearchAndReplace(const QString& FieldName, const QString& SearchFor,
                                           const QString& ReplaceWith)
{
    const bool text = SameTextAscii(FieldName, u"DADORIVU"), unit = SameTextAscii(FieldName, u"GROUNDUNIT");
    // An empty search text would match at position 0 and put the replacement in front of every
    // text.
    if ((!text && !unit) || SearchFor.isEmpty()) return 0;
    int changed = 0;
    // Only the first match in each text is replaced, and the search is case-sensitive. Replacing
    // "sand" by "silt" in "sand, sand" gives "silt, sand" and counts as one change.
    const auto replaceFirst = [&](QString Value, const auto& Setter) {
        const qsizetype at = Value.indexOf(SearchFor);
        if (at < 0) return;
        Value.replace(at, SearchFor.size(), ReplaceWith);
        Setter(Value);
        ++changed;
    };
    for (int l = 0; l < LayerData()->LayerCount(); ++l) {
        TYClass_UGL_Layer* layer = LayerData()->Layer(l);
        if (unit) {
            replaceFirst(layer->GroundUnit(), [layer](const QString& V) { layer->SetGroundUnit(V); });
            // Sub-layers are skipped, as the ground unit is replaced on main layers only.
            continue;
        }
        replaceFirst(layer->Description(), [layer](const QString& V) { layer->SetDescription(V); });
        for (int s = 0; s < layer->UGL_SubLayers()->Count(); ++s) {
            TYClass_UGL_SubLayer* sub = layer->UGL_SubLayers()->SubLayer(s);
            replaceFirst(sub->Description(), [sub](const QString& V) { sub->SetDescription(V); });
        }
    }
    // The layers of samples have descriptions only.
    if (text)
        for (int i = 0; i < SampleData()->SampleCount(); ++i) {
            TYClass_UGL_LayerData* data = SampleData()->Sample(i)->LayerData();
            for (int l = 0; l < data->LayerCount(); ++l) {
                TYClass_UGL_Layer* layer = data->Layer(l);
                replaceFirst(layer->Description(), [layer](const QString& V) { layer->SetDescription(V); });
            }
        }
    return changed;
}

// Brings the sample list in line with the host's records: samples no longer listed are deleted,
// new ones added, and the type, name and depths of all are refreshed. Without a host nothing
// changes. Descriptions of samples that stay are kept, because these are matched by INVID and not
// rebuilt.
void TYClass_UGL_Borehole::UGL_PrepareSamples()
{
    TYClass_UGL_ObjectGroundDescription* gd = GroundDescription();
    IUGLObjectHost* host = gd ? gd->ObjectHost() : nullptr;
    if (!host) return;
    const TYClass_UGL_Conf_Standard* standard = UGL_Config_Standard();
    // Without a standard the host gets an empty list of kinds.
    const QStringList kinds = standard ? standard->UGL_Conf_Samples()->SampleTypeList() : QStringList();
    const QList<TUGLSampleRecord> records = host->PrepareSampleINVIDs(kinds);
    TYClass_UGL_Samples* samples = SampleData()->UGL_Samples();
    bool changed = false;
    // Runs from the end, because AtFree moves later samples down by one index. A deleted sample
    // takes its layers with it, so an empty record list removes every description made on samples.
    for (int i = samples->Count() - 1; i >= 0; --i) {
        const QString invid = samples->Sample(i)->INVID();
        const bool listed = std::any_of(records.begin(), records.end(), [&](const TUGLSampleRecord& R) {
            return SameTextAscii(R.INVID, invid);
        });
        if (!listed) {
            samples->AtFree(i);
            changed = true;
        }
    }
    for (const TUGLSampleRecord& record : records) {
        // The search also sees samples added earlier in this loop, so a repeated INVID gives one
        // sample that carries the values of its last record.
        TYClass_UGL_Sample* sample = SampleData()->FindSample(record.INVID);
        if (!sample) {
            sample = samples->AddClassToCollection<TYClass_UGL_Sample>();
            sample->SetINVID(record.INVID);
            changed = true;
        }
        sample->SampleType = record.SampleType;
        sample->SampleName = record.SampleName;
        sample->SampleTop = record.Top;
        sample->SampleBottom = record.Bottom;
    }
    // Sorting has to wait until SampleTop is set, as that is the sort value.
    samples->SortUp(false);
    // The table is marked only when a sample was added or removed. Refreshed names and depths come
    // from the host and do not count as a change.
    if (changed) host->MarkTableUpdated(UGL_Config_Descriptor());
}

void TYClass_UGL_Borehole::BuildGUIDS(bool Clear)
{
    UGLBuildLayerGUIDs(LayerData(), Clear);
    for (int i = 0; i < SampleData()->SampleCount(); ++i)
        UGLBuildLayerGUIDs(SampleData()->Sample(i)->LayerData(), Clear);
}

// Finds the field whose definition gives units and decimals for depths. Sample lengths use
// "SMPLENGTH" and fall back to "DEPTHTO" when the table lacks it. Without a host the result is
// null, which the callers treat as metres, no conversion and two decimals.
const TYClass_FieldDef* TYClass_UGL_Borehole::DepthField(bool IsSample) const
{
    const TYClass_UGL_ObjectGroundDescription* gd = GroundDescription();
    const IUGLObjectHost* host = gd ? gd->ObjectHost() : nullptr;
    if (!host) return nullptr;
    const QString table = UGL_Config_Descriptor();
    if (IsSample)
        if (const TYClass_FieldDef* f = host->FindDefinitionsCoreField(table, kSampleLengthFieldName))
            return f;
    return host->FindDefinitionsCoreField(table, kDepthFieldName);
}

bool TYClass_UGL_Borehole::UIUnitSystemSI() const
{
    const TYClass_FieldDef* f = DepthField(false);
    return !f || f->GetUnitSymbol(FieldUnitSystemUnit, FCurrentUnitSystem) != QLatin1String("m");
}

QString TYClass_UGL_Borehole::UnitSystemSymbol(bool IsSample, qint32 TranslateTRC) const
{
    const TYClass_FieldDef* f = DepthField(IsSample);
    if (!f) return QStringLiteral("m");
    // A TranslateTRC of -1, or missing translation types, leaves the choice of language to the
    // automatic setting.
    const TResourceLanguage language =
        TranslateTRC == -1 || !QuarvoTranslationTypes()
            ? ystr_automatic
            : QuarvoTranslationTypes()->GetTranslationTypeResourceLanguage(TranslateTRC);
    return f->GetFieldUnitSymbol(FieldUnitSystemUnit, FCurrentUnitSystem, language,
                                 BuildLocalizeLanguageString);
}

namespace {

// Sample offsets are stored in the unit of "DEPTHTO" while "SMPLENGTH" may
// have a unit of its own; unchanged when either is missing or the catalogue
// knows no conversion.
double UGLConvertStoredUnit(const TYClass_FieldDef* From, const TYClass_FieldDef* To, double Value)
{
    // DepthField gives the same definition for both kinds of depth when the table has no
    // "SMPLENGTH", so equal pointers mean there is nothing to convert.
    if (!From || !To || From == To) return Value;
    const QString from = From->Field_Unit().trimmed(), to = To->Field_Unit().trimmed();
    const TYClass_GUnitSystem* catalogue = QuarvoGUnitSystem();
    if (from.isEmpty() || to.isEmpty() || from == to || !catalogue) return Value;
    double converted = Value;
    return catalogue->Convert(from, to, converted, Value) ? converted : Value;
}

}  // namespace

double TYClass_UGL_Borehole::DepthValueToView(bool IsSample, double Value) const
{
    const TYClass_FieldDef* f = DepthField(IsSample);
    if (!f) return Value;
    // A sample value passes through two conversions: from the stored unit of "DEPTHTO" to that of
    // "SMPLENGTH", then to the user's unit system. With m and mm as stored units, 0.45 becomes 450
    // before the second step, which expects the unit of its own field.
    if (IsSample) Value = UGLConvertStoredUnit(DepthField(false), f, Value);
    return f->UnitConvertFromBasic(FieldUnitSystemUnit, FCurrentUnitSystem, Value);
}

// Undoes DepthValueToView by running its steps in reverse order. The two have to change together,
// or a depth that is shown and entered again would shift.
double TYClass_UGL_Borehole::DepthValueFromView(bool IsSample, double Value) const
{
    const TYClass_FieldDef* f = DepthField(IsSample);
    if (!f) return Value;
    Value = f->UnitConvertToBasic(FieldUnitSystemUnit, FCurrentUnitSystem, Value);
    return IsSample ? UGLConvertStoredUnit(f, DepthField(false), Value) : Value;
}

qint32 TYClass_UGL_Borehole::DepthValueDisplayDecimals(bool IsSample) const
{
    const TYClass_FieldDef* f = DepthField(IsSample);
    return f ? f->GetNumericDisplayDecimals(FieldUnitSystemUnit, FCurrentUnitSystem) : 2;
}

QString TYClass_UGL_Borehole::DepthValueToViewString(bool IsSample, double Value) const
{
    return FloatToStrFixedLocal(DepthValueDisplayDecimals(IsSample), DepthValueToView(IsSample, Value));
}

QString TYClass_UGL_Borehole::DepthValueToXML(bool IsSample, double Value) const
{
    // Uses the same value and decimals as DepthValueToViewString, but not the local number format.
    return FloatToStrFixedPoint(DepthValueDisplayDecimals(IsSample), DepthValueToView(IsSample, Value));
}

// ---- Boreholes ----------------------------------------------------------------------------

void TYClass_UGL_Boreholes::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

TYClass_UGL_Conf* TYClass_UGL_Boreholes::Config() const
{
    // The parent must be the ground description itself; a borehole list held by anything else has
    // no configuration.
    const auto* gd = QuarvoCast<TYClass_UGL_ObjectGroundDescription>(ParentQuarvo);
    const TUGLConfigs* configs = QuarvoUGLConfigs();
    return gd && configs ? configs->FindUGL(gd->TableDescriptor()) : nullptr;
}

// Each description type can be used by one borehole, so their number is the limit. Without types
// there is room for a single borehole.
int TYClass_UGL_Boreholes::MaxBoreholeCount() const
{
    const TYClass_UGL_Conf* conf = Config();
    return conf && conf->HasDescriptionTypes() ? conf->CountDescriptionTypes() : 1;
}

void TYClass_UGL_Boreholes::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameButton = tcfbtn_Add | tcfbtn_Duplicate | tcfbtn_Delete;
    CollectionOptions.MaxItemCount = quint16(MaxBoreholeCount());
}

QString TYClass_UGL_Boreholes::GetUserClassName() const
{
    return GetResString(5633);
}

TYClass_UGL_Borehole* TYClass_UGL_Boreholes::AddBorehole()
{
    // A full list gives null, so the caller has to check the result.
    if (Count() >= MaxBoreholeCount()) return nullptr;
    // Adding runs the borehole's AfterAddCollectionItem.
    return AddClassToCollection<TYClass_UGL_Borehole>();
}

// Asks the user which description type the copy shall get. Returning false cancels the
// duplication, as when the dialog is closed or the list is full.
bool TYClass_UGL_Boreholes::BeforeUserDuplicateCollectionItem(TY_Quarvo* AItem)
{
    auto* borehole = QuarvoCast<TYClass_UGL_Borehole>(AItem);
    const auto& handler = QuarvoUIBridge().UIOnDuplicateUGL_Borhole;
    const TYClass_UGL_Conf_Standard* standard = borehole ? borehole->UGL_Config_Standard() : nullptr;
    // Without the dialog or a standard there is nothing to choose from.
    if (!borehole || !handler || !standard || Count() >= MaxBoreholeCount()) return false;
    QStringList possible;
    // Only types of the source's own standard are offered, since the copied layers hold ground
    // types of that standard. Types in use by another borehole are left out.
    const TYClass_UGL_Conf_DescriptionTypes* types = standard->UGL_Conf_DescriptionTypes();
    for (int i = 0; i < types->Count(); ++i) {
        const TYClass_UGL_Conf_DescriptionType* t = types->Type(i);
        if (!FindByDescriptionTypeMacro(t->DescriptionTypeDataSourceMacro()))
            possible << t->DescriptionTypeFullName() + QStringLiteral(" [") +
                            t->DescriptionTypeDataSourceMacro() + u']';
    }
    QString chosen;
    if (!handler(borehole->GetUserClassName(), possible, chosen)) return false;
    // Kept on the source because the copy does not exist yet; AfterUserDuplicateCollectionItem
    // picks it up from there.
    borehole->FDuplicateDescriptionType = chosen;
    return true;
}

// The comparison is exact and case-sensitive. An empty macro finds the first borehole that has no
// description type.
TYClass_UGL_Borehole* TYClass_UGL_Boreholes::FindByDescriptionTypeMacro(const QString& Macro) const
{
    for (int i = 0; i < Count(); ++i)
        if (Borehole(i)->DescriptionTypeMacro() == Macro) return Borehole(i);
    return nullptr;
}

void TYClass_UGL_Boreholes::GetDescriptionTypesAsList(const QString& Descriptor, QStringList& List) const
{
    // Entries are appended and List is not cleared, so several sources can be gathered in one
    // list. Boreholes without a known type are skipped.
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_UGL_Conf_DescriptionType* t = Borehole(i)->UGL_Config_DescriptionType())
            List << t->DescriptionTypeFullName() + QStringLiteral(" [") + Descriptor + u':' +
                        Borehole(i)->DescriptionTypeMacro() + u']';
}

void TYClass_UGL_Boreholes::GetDescriptionTypesAsListSamples(const QString& MesKennung,
                                                             QStringList& List) const
{
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_UGL_Conf_DescriptionType* t = Borehole(i)->UGL_Config_DescriptionType())
            List << QStringLiteral("98\t") + MesKennung + u' ' + t->DescriptionTypeFullName() +
                        QStringLiteral(" [->SMPREP:") + Borehole(i)->DescriptionTypeMacro() + u']';
}

// Takes the types in the order of the configuration and returns the macro of the first one no
// borehole uses. An empty string means that all are taken or there is no configuration.
QString TYClass_UGL_Boreholes::GetFirstAvailableDescriptionType(const QString& ConfigDescriptor) const
{
    const TUGLConfigs* configs = QuarvoUGLConfigs();
    const TYClass_UGL_Conf* conf = configs ? configs->FindUGL(ConfigDescriptor) : nullptr;
    if (!conf) return QString();
    for (const TYClass_UGL_Conf_DescriptionType* t : conf->DescriptionTypes())
        if (!FindByDescriptionTypeMacro(t->DescriptionTypeDataSourceMacro()))
            return t->DescriptionTypeDataSourceMacro();
    return QString();
}

void TYClass_UGL_Boreholes::RemoveExistingDescriptionTypesFromList(
    QStringList& List, const TYClass_UGL_Borehole* ABorehole) const
{
    // Entries are matched by full type name, without the macro in brackets that the lists above
    // add.
    for (int i = 0; i < Count(); ++i)
        if (Borehole(i) != ABorehole)
            if (const TYClass_UGL_Conf_DescriptionType* t = Borehole(i)->UGL_Config_DescriptionType())
                List.removeAll(t->DescriptionTypeFullName());
}

bool TYClass_UGL_Boreholes::HasLayerData() const
{
    // Looks only at the main layers of the first borehole; layers of samples or of further
    // boreholes do not count.
    return Count() > 0 && Borehole(0)->LayerData()->LayerCount() > 0;
}

// Moves all samples to another project and location. NewPRJID must have 6 characters, NewLOCID
// must lie between 0 and 9999, and each old INVID must have 16 characters. One that fails raises
// an error before the first change, so the samples never end up split between two locations.
void TYClass_UGL_Boreholes::ChangeSamplesINVID(const QString& NewPRJID, int NewLOCID)
{
    // Checked whole before any sample changes: a short old INVID would
    // otherwise lose its type part.
    if (NewPRJID.size() != 6) throw EQuarvoError::CreateRes(2005);
    if (NewLOCID < 0 || NewLOCID > 9999)
        throw EQuarvoError::CreateStr(GetResString(3374) + QStringLiteral(": ") + QString::number(NewLOCID));
    for (int b = 0; b < Count(); ++b)
        for (int i = 0; i < Borehole(b)->SampleData()->SampleCount(); ++i)
            if (const QString old = Borehole(b)->SampleData()->Sample(i)->INVID(); old.size() != 16)
                throw EQuarvoError::CreateStr(QStringLiteral("INVID: ") + old);
    for (int b = 0; b < Count(); ++b)
        for (int i = 0; i < Borehole(b)->SampleData()->SampleCount(); ++i) {
            TYClass_UGL_Sample* sample = Borehole(b)->SampleData()->Sample(i);
            sample->SetINVID(TQuarvoInvid::MovedToLocation(sample->INVID(), NewPRJID, NewLOCID));
        }
}

// ---- The ground description ---------------------------------------------------------------

void TYClass_UGL_ObjectGroundDescription::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_UGL_ObjectGroundDescription::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    // The copy works with the same host as its source and so finds the same field definitions.
    if (const auto* s = QuarvoCast<TYClass_UGL_ObjectGroundDescription>(Source)) {
        FHost = s->FHost;
        FTableDescriptor = s->FTableDescriptor;
    }
}

QString TYClass_UGL_ObjectGroundDescription::TableDescriptor() const
{
    // The table above the object decides while there is one. The descriptor stored here serves
    // objects outside a table, such as the result of UGL_CreateDisplayCopy.
    if (const TYClass_Table* table = UGLOwnerOf<TYClass_Table>(this)) return table->TableDescriptor();
    return FTableDescriptor;
}

namespace {

void UGLPrepareDescriptionProperties(TYClass_UGL_Description* Description)
{
    TYClass_UGL_GroundTypes* types = Description ? Description->UGL_GroundTypes() : nullptr;
    // An ID of 0 means that no ground type is chosen yet, so there are no properties to prepare.
    for (int g = 0; types && g < types->Count(); ++g)
        if (TYClass_UGL_GroundType* type = types->GroundType(g); type && type->GroundTypeID() != 0)
            type->PrepareNeededProperties(type->GroundTypeID(), false);
}

void UGLPrepareLayerProperties(TYClass_UGL_LayerData* Data)
{
    for (int l = 0; Data && l < Data->LayerCount(); ++l) {
        TYClass_UGL_Layer* layer = Data->Layer(l);
        UGLPrepareDescriptionProperties(layer->UGL_Description());
        for (int s = 0; layer->UGL_SubLayers() && s < layer->UGL_SubLayers()->Count(); ++s)
            UGLPrepareDescriptionProperties(layer->UGL_SubLayers()->SubLayer(s)->UGL_Description());
    }
}

}  // namespace

void TYClass_UGL_ObjectGroundDescription::GObjectClassData_AfterLoad()
{
    // A load may build the objects before they hang in the object's table,
    // where their configuration is found: the properties are completed here.
    for (int b = 0; b < UGL_Boreholes()->Count(); ++b) {
        TYClass_UGL_Borehole* borehole = UGL_Boreholes()->Borehole(b);
        UGLPrepareLayerProperties(borehole->LayerData());
        for (int i = 0; i < borehole->SampleData()->SampleCount(); ++i)
            UGLPrepareLayerProperties(borehole->SampleData()->Sample(i)->LayerData());
    }
    // Comes last and can delete samples just loaded, with their layers, when the host does not
    // list them.
    UGL_PrepareSamples();
}

void TYClass_UGL_Layer::GUID_GenerateNew()
{
    NewGUIDIfEmpty(*this, 8, false);
    UGLBuildDescriptionGUIDs(UGL_Description(), false);
    TYClass_UGL_SubLayers* subs = UGL_SubLayers();
    for (int s = 0; subs && s < subs->Count(); ++s) {
        NewGUIDIfEmpty(*subs->SubLayer(s), 11, false);
        UGLBuildDescriptionGUIDs(subs->SubLayer(s)->UGL_Description(), false);
    }
}

void TYClass_UGL_ObjectGroundDescription::GUID_GenerateNew()
{
    BuildGUIDS(false);
}

// Loads a ground description and also accepts a document that holds a single borehole. The normal
// load is tried first; only if it fails is the text checked for a borehole, which then replaces
// the whole list.
void TYClass_UGL_ObjectGroundDescription::LoadFromClassXMLStream(TQuarvoStream& S)
{
    // Copied before the load, because the first attempt moves the stream on and the text is needed
    // again for the check and the second attempt.
    const QByteArray bytes = S.Bytes().mid(S.Position());
    try {
        inherited::LoadFromClassXMLStream(S);
        return;
    } catch (...) {
        // Kept so that the caller gets the error of the real load, and not one raised while the
        // document was checked.
        const std::exception_ptr error = std::current_exception();
        bool boreholeDocument = false;
        try {
            const TQuarvoXmlDocument doc = TQuarvoXmlDocument::Parse(bytes);
            QString name = QuarvoClassTextName(TYClass_UGL_Borehole::QClass);
            // The prefix has 8 characters, so "TYClass_UGL_Borehole" is compared as
            // "UGL_Borehole".
            if (name.startsWith(QLatin1String("TYClass_"))) name = name.mid(8);
            // The class element is the first element, inside the form's root.
            TQuarvoXmlNode first;
            for (TQuarvoXmlNode c = doc.DocumentNode().FirstChild(); c && !first; c = c.NextSibling())
                if (c.IsElement()) first = c;
            // If the outermost element has another name, it is taken as a root around the class
            // element, and its first child element is tried. Anything deeper is not searched.
            if (first && first.Name().compare(name, Qt::CaseInsensitive) != 0) {
                const QList<TQuarvoXmlNode> inner = first.ChildElements();
                first = inner.isEmpty() ? TQuarvoXmlNode() : inner.first();
            }
            boreholeDocument = first && first.Name().compare(name, Qt::CaseInsensitive) == 0;
        } catch (...) {
            // Only a probe of the document's shape: a text that cannot be
            // read as one raises the first error below.
        }
        if (!boreholeDocument) std::rethrow_exception(error);
    }
    // The borehole is loaded into a separate object first, so the present boreholes are freed only
    // once that load has succeeded. The list receives a copy, and the temporary object is released
    // at the end of the method.
    QuarvoPtr<TYClass_UGL_Borehole> single = CreateRoot<TYClass_UGL_Borehole>();
    TQuarvoStream again(bytes);
    single->LoadFromClassXMLStream(again);
    UGL_Boreholes()->FreeAll();
    UGL_Boreholes()->AddClassCopyToCollection(single.get());
}

// Applies the same test as the borehole's ClassIsValid to the whole list. A list without boreholes
// is not invalid.
bool TYClass_UGL_ObjectGroundDescription::InvalidConfigFile() const
{
    for (int i = 0; i < UGL_Boreholes()->Count(); ++i)
        if (!UGL_Boreholes()->Borehole(i)->UGL_Config_Standard()) return true;
    return false;
}

// Overwrites the stored depths with values in the given unit system. A second call would convert
// converted values again, so this belongs on a copy made for display, as in UGL_CreateDisplayCopy.
void TYClass_UGL_ObjectGroundDescription::UNITS_UnitSystemConvert(const QString& UnitSystem)
{
    for (int b = 0; b < UGL_Boreholes()->Count(); ++b) {
        TYClass_UGL_Borehole* borehole = UGL_Boreholes()->Borehole(b);
        borehole->FCurrentUnitSystem = UnitSystem;
        const TYClass_FieldDef* f = borehole->DepthField(false);
        std::unique_ptr<TAffineConstant> factor;
        // A borehole whose field needs no conversion keeps its depths but has already been given
        // the new unit system.
        if (!f || !f->NeedFromBasicUnitConvert(FieldUnitSystemUnit, UnitSystem, factor)) continue;
        // Sample layers and sample depths go through the same "DEPTHTO" field as the main layers,
        // because they are stored in its unit. A depth of 3.0 m becomes about 9.84 in feet.
        const auto convert = [f, &UnitSystem](double V) {
            return f->UnitConvertFromBasic(FieldUnitSystemUnit, UnitSystem, V);
        };
        UGLConvertLayerDepths(borehole->LayerData(), convert);
        for (int i = 0; i < borehole->SampleData()->SampleCount(); ++i) {
            TYClass_UGL_Sample* sample = borehole->SampleData()->Sample(i);
            UGLConvertLayerDepths(sample->LayerData(), convert);
            sample->SampleTop = convert(sample->SampleTop);
            sample->SampleBottom = convert(sample->SampleBottom);
        }
    }
}

void TYClass_UGL_ObjectGroundDescription::UGL_PrepareSamples()
{
    for (int i = 0; i < UGL_Boreholes()->Count(); ++i)
        UGL_Boreholes()->Borehole(i)->UGL_PrepareSamples();
}

void TYClass_UGL_ObjectGroundDescription::BuildGUIDS(bool Clear)
{
    for (int i = 0; i < UGL_Boreholes()->Count(); ++i)
        UGL_Boreholes()->Borehole(i)->BuildGUIDS(Clear);
}

// Returns a separate copy with its depths converted and leaves Source unchanged. The caller owns
// the result.
QuarvoPtr<TYClass_UGL_ObjectGroundDescription>
UGL_CreateDisplayCopy(const TYClass_UGL_ObjectGroundDescription& Source, const QString& UnitSystem)
{
    QuarvoPtr<TYClass_UGL_ObjectGroundDescription> copy =
        TY_Quarvo::CreateRoot<TYClass_UGL_ObjectGroundDescription>();
    copy->AssignClass(&Source);
    // Has to come before the conversion: the copy is not inside a table, and the conversion finds
    // its depth field through this descriptor.
    copy->SetTableDescriptor(Source.TableDescriptor());
    copy->UNITS_UnitSystemConvert(UnitSystem);
    return copy;
}
