// The generated texts of main layers and sub-layers: the layer's data becomes
// a small XML fragment with every coded value already translated, and a style
// sheet of the configuration turns it into the text.
#include "model/dictionaries/grounddescriptions/TYClass_UGL_ObjectGroundDescription.h"

#include "core/EQuarvoError.h"
#include "core/QuarvoAsciiText.h"
#include "core/QuarvoXml.h"
#include "core/TY_Resources.h"
#include "core/TY_ValueLists.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/dictionaries/DictionaryRussianEndings.h"
#include "model/dictionaries/TDictionaryCodedContents.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_Conf.h"
#include "model/dictionaries/sep3/SEP3Markers.h"
#include "model/dictionaries/sep3/TQuarvoTreeSEP3.h"

#include <map>

// ---- The compiled style sheets of a configuration -----------------------------------------

struct TYClass_UGL_Conf::TStyleSheetCache {
    // Content is the text that Sheet was compiled from. A null Sheet means that no compilation of
    // this text has succeeded yet.
    struct TEntry {
        QString Content;
        std::shared_ptr<const TQuarvoXslStyleSheet> Sheet;
    };
    // A sheet is one set's main-layer or sub-layer sheet; the text is kept
    // so that an edited sheet is compiled again.
    std::map<const TYClass_UGL_Conf_TransStyleSheet*, TEntry> Entries;
};

// Compiles a style sheet on first use and again when its text has changed. Entries are found by
// the address of the sheet object; should a new object get the address of a deleted one, the
// comparison of the texts still notices a difference. The caller shares ownership, so its compiled
// sheet stays usable even if the entry is replaced meanwhile.
std::shared_ptr<const TQuarvoXslStyleSheet>
TYClass_UGL_Conf::CompiledStyleSheet(const TYClass_UGL_Conf_TransStyleSheet& StyleSheet) const
{
    if (!FStyleSheetCache) FStyleSheetCache = std::make_shared<TStyleSheetCache>();
    TStyleSheetCache::TEntry& entry = FStyleSheetCache->Entries[&StyleSheet];
    if (!entry.Sheet || entry.Content != StyleSheet.Content()) {
        // The old sheet goes before the new text is stored because ParseText may raise. Otherwise
        // the entry would hold the new text beside the old sheet, and the next call would return
        // that sheet as current.
        entry.Sheet.reset();
        entry.Content = StyleSheet.Content();
        entry.Sheet =
            std::make_shared<const TQuarvoXslStyleSheet>(TQuarvoXslStyleSheet::ParseText(entry.Content));
    }
    return entry.Sheet;
}

namespace {

const QString kUGLCRLF = QStringLiteral("\r\n");

// Returns the nearest ancestor of the class T, or null. The search begins at the parent, so the
// object itself is never the answer, and a null object gives null.
template <class T>
T* UGLGenOwnerOf(const TY_Quarvo* Object)
{
    for (const TY_Quarvo* p = Object ? Object->ParentQuarvo : nullptr; p; p = p->ParentQuarvo)
        if (auto* hit = QuarvoCast<T>(p)) return const_cast<T*>(hit);
    return nullptr;
}

// The result may be null, so callers have to check it before asking for a dictionary.
const IDictionaryLookup* UGLDictionaryLookup()
{
    return QuarvoGlobalDictionaryRegistration();
}

// The state of the grammatical gender while one ground type is written.
struct TUGLGrammarState {
    // 0 means the language of the dictionary itself.
    qint32 Language = 0;
    // The gender that endings are adapted to. As long as it is unknown, texts stay as they are.
    TCWB_GrammatikType Current = gcgrat_unknown;
    // The first known gender met in the property being written, which the caller reads afterwards.
    TCWB_GrammatikType Found = gcgrat_unknown;
    // Keeps later codes of the same property from replacing Found.
    bool FoundSet = false;
};

// For the other languages the texts pass through unchanged and no gender is collected.
bool UGLUsesGrammar(qint32 Language)
{
    return Language == 8 || Language == 22;
}

// An index outside the five endings gives an empty text, which the caller takes as a sign to
// replace nothing.
QString UGLTwoLetterEnding(TCWB_GrammatikType Gender)
{
    const int i = int(Gender);
    return i >= 0 && i < 5 ? RussianAdjectiveEndings().Endings[size_t(i)] : QString();
}

// A code's plain text with its ending adapted to the current gender (the
// Portuguese and Russian translation types only).
QString UGLAdaptGrammar(const TYClass_DictionaryCode* Code, const QString& Text, quint16 DictionaryLanguage,
                        TUGLGrammarState& State)
{
    if (!UGLUsesGrammar(State.Language) || !Code || !Code->CodeDefs()) return Text;
    // The definition in the output language comes first, the one in the dictionary's language is
    // the fallback. If neither has grammar data, the text is returned as it is.
    const TYClass_DictionaryCodeDef* def = Code->CodeDefs()->FindCodeDef(quint16(State.Language));
    if (!def) def = Code->CodeDefs()->FindCodeDef(DictionaryLanguage);
    const TYClass_DictionaryCodeGrammar* grammar = def ? def->Grammar() : nullptr;
    if (!grammar) return Text;
    const TCWB_GrammatikType own = grammar->GrammarType();
    // The gender is noted before the code's own text is looked at, so a code that is not adapted
    // itself can still set the gender for those after it. The first known one counts, and it fills
    // Current only if the caller gave none.
    if (own != gcgrat_unknown && !State.FoundSet) {
        State.Found = own;
        State.FoundSet = true;
        if (State.Current == gcgrat_unknown) State.Current = own;
    }
    // Nothing is to be done for a code not marked for grammar, for an unknown gender, or when the
    // text already has the wanted one.
    if (!grammar->UseGrammar() || State.Current == gcgrat_unknown || State.Current == own) return Text;
    QString out = Text;
    if (State.Language == 8) {
        // One last letter per gender: with index 2 a text such as "fino" becomes "fina".
        static const char kEndings[5] = {'o', 'o', 'a', 'o', 'o'};
        if (!out.isEmpty()) out[out.size() - 1] = QLatin1Char(kEndings[int(State.Current) % 5]);
    } else {
        // Here the last two letters are exchanged, so both the text and the ending must have them.
        const QString ending = UGLTwoLetterEnding(State.Current);
        // A text shorter than the ending is no adjective to adapt.
        if (out.size() >= 2 && ending.size() == 2) out.replace(out.size() - 2, 2, ending);
    }
    return out;
}

// Writes a parsed code tree as nested XML elements. The gender state belongs to the caller and
// changes during the walk, so the order in which nodes are written affects the endings of the
// texts that follow.
class TUGLContentWriter {
public:
    // Only references are kept, so the dictionary, the tree and the state must outlive the writer.
    TUGLContentWriter(const TYClass_Dictionary& Dictionary, TQuarvoTreeSEP3& Tree, TUGLGrammarState& State)
        : FDictionary(Dictionary), FTree(Tree), FState(State)
    {
    }

    // Writes a node and the siblings after it; together with WriteNode this goes down the tree. A
    // null node writes nothing, which ends the descent at the leaves.
    void Write(TYClass_QuarvoTreeNode* Node, TQuarvoXmlNode Parent)
    {
        for (; Node; Node = Node->GetNextSibling())
            WriteNode(Node, Parent);
    }

private:
    quint16 Language() const
    {
        return FState.Language == 0 ? quint16(FDictionary.Description()->ClassLanguage())
                                    : quint16(FState.Language);
    }

    // Tries the cases in a fixed order: pure structure nodes, codes known to the tree,
    // transitions, attribute groups, and last whatever else is left.
    void WriteNode(TYClass_QuarvoTreeNode* Node, TQuarvoXmlNode Parent)
    {
        const QString text = Node->Text();
        // These two nodes only hold others together. They get no element, so their children move
        // up to the parent's level.
        if (text == QString(SEP3Marker::Root) || text == QString(SEP3Marker::Enumeration)) {
            Write(Node->GetFirstChild(), Parent);
            return;
        }
        TSEP3_NodeCodeInfo info;
        TQuarvoXmlNode element;
        if (FTree.GetNodeCodeInfo(Node, Language(), TWB_WhatText::Klartext, info)) {
            element = Parent.AddElement(QStringLiteral("CONTENT"));
            if (info.DictCode) {
                // A code may have several types but the element names only the first, or "UNKNOWN"
                // if there is none. Without a dictionary code the attribute is missing altogether.
                QStringList types;
                if (const TYClass_DictionaryCodeTypes* t = info.DictCode->CodeTypes(); t && t->Types())
                    FDictionary.TYPES_GetTypeList(t->Types()->IDs(), types, false);
                element.SetAttribute(QStringLiteral("Type"),
                                     types.isEmpty() ? QStringLiteral("UNKNOWN") : types.first());
            }
            element.SetAttribute(QStringLiteral("Code"), info.TheCode);
            // This call may also set the gender in FState. An adjective written before the first
            // code with a known gender therefore stays unadapted, unless the caller already
            // supplied a gender.
            element.SetAttribute(QStringLiteral("Value"),
                                 UGLAdaptGrammar(info.DictCode, info.Klar,
                                                 quint16(FDictionary.Description()->ClassLanguage()),
                                                 FState));
        } else if (text == QString(SEP3Marker::Transition)) {
            element = Parent.AddElement(QStringLiteral("TRANSITION"));
            // A single plus among the direct children makes the whole transition a "+". With none
            // it is written as "-".
            bool plus = false;
            for (TYClass_QuarvoTreeNode* c = Node->GetFirstChild(); c; c = Node->GetNextChild(c))
                if (FTree.DelimiterInfo(c) == TQuarvoTreeSEP3::DelimiterPlus) plus = true;
            if (plus) {
                QString value = FDictionary.PARAMS_GetPlusTranslation(Language(), true);
                // The Russian text for plus contains an ending of its own, which is exchanged for
                // that of the current gender in these three cases. For other genders it stays as
                // translated.
                if (FState.Language == 22 && (FState.Current == gcgrat_frau || FState.Current == gcgrat_es ||
                                              FState.Current == gcgrat_mehrzahl)) {
                    const QString further = RussianAdjectiveEndings().Further;
                    // The check for an empty search text is needed because QString::replace would
                    // then insert the ending around every character.
                    if (!further.isEmpty()) value.replace(further, UGLTwoLetterEnding(FState.Current));
                }
                element.SetAttribute(QStringLiteral("Code"), QStringLiteral("+"));
                element.SetAttribute(QStringLiteral("Value"), value);
            } else {
                element.SetAttribute(QStringLiteral("Code"), QStringLiteral("-"));
                element.SetAttribute(QStringLiteral("Value"),
                                     FDictionary.PARAMS_GetMinusTranslation(Language(), true));
            }
        } else if (text == QString(SEP3Marker::AttributeGroup)) {
            element = Parent.AddElement(QStringLiteral("ATTRIBUTES"));
        } else {
            // A node that fits no case still gets an element, so its children are not lost and
            // keep their place.
            element = Parent.AddElement(QStringLiteral("UNKNOWN"));
        }
        // The children go below the new element, so the XML has the nesting of the tree.
        Write(Node->GetFirstChild(), element);
    }

    const TYClass_Dictionary& FDictionary;
    TQuarvoTreeSEP3& FTree;
    TUGLGrammarState& FState;
};

// The content of one property value below its PROPERTY element.
void UGLWritePropertyContent(const TYClass_UGL_Conf_Property& ConfProperty, const QString& Value,
                             TQuarvoXmlNode Element, TUGLGrammarState& State)
{
    const IDictionaryLookup* lookup = UGLDictionaryLookup();
    // Null when there is no registration, when the property names no dictionary, or when the
    // lookup does not return one.
    TYClass_Dictionary* dictionary = lookup && !ConfProperty.Dictionary().isEmpty()
                                         ? lookup->LoadedDictionary(ConfProperty.Dictionary())
                                         : nullptr;
    if (!dictionary) {
        // Without a loaded dictionary the value is free text.
        TQuarvoXmlNode content = Element.AddElement(QStringLiteral("CONTENT"));
        content.SetAttribute(QStringLiteral("Type"), QStringLiteral("Property"));
        // The attributes are the same three as for a coded value, so a style sheet can read Value
        // in both cases. The code is empty because free text has none.
        content.SetAttribute(QStringLiteral("Code"), QString());
        content.SetAttribute(QStringLiteral("Value"), Value);
        return;
    }
    QuarvoPtr<TQuarvoTreeSEP3> tree = TY_Quarvo::CreateRoot<TQuarvoTreeSEP3>();
    // The lookup has to be set before the tree is built, and the delimiter information generated
    // after that, since the writer asks for it to tell plus from minus transitions.
    tree->SetLookup(lookup);
    tree->CreateTree(dictionary->Description()->Descriptor(), Value, 0, 0, false, 0);
    tree->GenerateDelimiterInfo();
    TUGLContentWriter(*dictionary, *tree, State).Write(tree->GetItems()->GetFirstNode(), Element);
}

// The PROPERTY element carries the English name whatever the output language, so style sheets can
// select by a name that does not change with the translation. It is empty without localized names.
QString UGLEnglishName(const TYClass_UGL_Conf_Property& Property)
{
    const TYClass_LocalizeStrings* names = Property.Name_LocalizeStrings();
    return names ? names->GetString(ystr_english) : QString();
}

// The gender starts unknown for each ground type and follows its first
// link: a sub-layer falls back on its main layer's, a main layer keeps it.
void UGLWriteGroundType(const TYClass_UGL_GroundType& GroundType, TQuarvoXmlNode Parent, qint32 Language,
                        TYClass_UGL_Layer* MainLayer, bool InSubLayer)
{
    // Lives across the links of this ground type, while the state below is made anew for each
    // link.
    TCWB_GrammatikType current = gcgrat_unknown;
    const TYClass_UGL_Conf_GroundType* conf = GroundType.UGL_Conf_GroundType();
    // Without its entry in the configuration a ground type has neither a code nor links and is
    // left out.
    if (!conf) return;
    TQuarvoXmlNode element = Parent.AddElement(QStringLiteral("GROUNDTYPE"));
    element.SetAttribute(QStringLiteral("ID"), QString::number(conf->GroundTypeID()));
    element.SetAttribute(QStringLiteral("Code"), conf->Code());
    element.SetAttribute(QStringLiteral("Name"), conf->Name());
    const TYClass_UGL_Conf_PropertyLinks* links = conf->UGL_Conf_PropertyLinks();
    // The links of the configuration decide the order of the PROPERTY elements, not the order in
    // which the values are stored.
    for (int i = 0; links && i < links->Count(); ++i) {
        const TYClass_UGL_Conf_PropertyLink* link = links->Link(i);
        const TYClass_UGL_Property* property = link ? GroundType.FindProperty(link->PropertyID()) : nullptr;
        const TYClass_UGL_Conf_Property* confProperty = link ? link->UGL_Conf_Property() : nullptr;
        // A new state for each link makes Found tell about this property alone, while Current
        // hands on the gender known so far.
        TUGLGrammarState state;
        state.Language = Language;
        state.Current = current;
        if (property && confProperty) {
            TQuarvoXmlNode p = element.AddElement(QStringLiteral("PROPERTY"));
            p.SetAttribute(QStringLiteral("ID"), QString::number(link->PropertyID()));
            p.SetAttribute(QStringLiteral("Name"), UGLEnglishName(*confProperty));
            // An empty value still leaves the PROPERTY element, only without content.
            if (!property->PropValue().isEmpty())
                UGLWritePropertyContent(*confProperty, property->PropValue(), p, state);
        }
        // Only the first link decides the gender. If its property holds a feminine noun, the
        // adjectives of the second and later links get feminine endings, whatever genders those
        // properties contain.
        if (i != 0) continue;
        if (property) current = state.Found;
        // A sub-layer without a gender of its own uses the one its main layer left behind, so the
        // main layer has to be written before it.
        if (MainLayer && InSubLayer && current == gcgrat_unknown) current = MainLayer->LastFoundedGrammatik;
        // Also stores an unknown gender, so nothing remains from an earlier run. With several
        // ground types the last one that has links counts.
        if (MainLayer && !InSubLayer) MainLayer->LastFoundedGrammatik = current;
    }
}

// Puts the interbedding code and its translation around the ground types of one description, for
// main layers and sub-layers alike. The element is written even if the code is empty.
void UGLWriteInterbedding(const TYClass_UGL_Description& Description, const TYClass_UGL_LayerData* Data,
                          TQuarvoXmlNode Parent, qint32 Language, TYClass_UGL_Layer* MainLayer,
                          bool InSubLayer)
{
    TQuarvoXmlNode element = Parent.AddElement(QStringLiteral("INTERBEDDING"));
    element.SetAttribute(QStringLiteral("Code"), Description.InterbeddedCode());
    QString value;
    const TYClass_DictionaryRegistration* registration = QuarvoGlobalDictionaryRegistration();
    const QString dictionary = Data ? Data->InterbeddedDictionaryName() : QString();
    // Without a registration or a dictionary name the Value attribute is still written, but empty.
    if (registration && !dictionary.isEmpty())
        value = registration->TRANSLATE_Content(Description.InterbeddedCode(), dictionary, quint8(Language),
                                                TWB_WhatText::Klartext, TransOpt(to_OnlyKlarTexte), false, 0);
    element.SetAttribute(QStringLiteral("Value"), value);
    const TYClass_UGL_GroundTypes* types = Description.UGL_GroundTypes();
    for (int i = 0; types && i < types->Count(); ++i)
        if (types->GroundType(i))
            UGLWriteGroundType(*types->GroundType(i), element, Language, MainLayer, InSubLayer);
}

// Writes the depths that are defined, then the description. It serves both as a fragment of its
// own and as a part of the main layer's fragment.
void UGLWriteSubLayer(const TYClass_UGL_Borehole& Borehole, TYClass_UGL_SubLayer& Sub, TQuarvoXmlNode Parent,
                      qint32 Language)
{
    TYClass_UGL_Layer* main = Sub.MainLayer();
    // Depths and units follow the sample's system if the main layer lies in a sample. A sub-layer
    // without a main layer is treated like one of the borehole.
    const bool sample = main && main->IsSampleLayer();
    TQuarvoXmlNode element = Parent.AddElement(QStringLiteral("SUBLAYER"));
    const QString unit = Borehole.UnitSystemSymbol(sample, Language);
    // A sub-layer at one depth has its position in Top and gets At instead of From and To.
    if (Sub.AtDefined()) {
        element.SetAttribute(QStringLiteral("At"), Borehole.DepthValueToXML(sample, Sub.Top()));
        element.SetAttribute(QStringLiteral("Unit"), unit);
    } else {
        if (Sub.TopDefined())
            element.SetAttribute(QStringLiteral("From"), Borehole.DepthValueToXML(sample, Sub.Top()));
        if (Sub.BottomDefined())
            element.SetAttribute(QStringLiteral("To"), Borehole.DepthValueToXML(sample, Sub.Bottom()));
        // From and To may be missing singly. The unit is written as soon as one of them is there
        // and left out when neither is.
        if (Sub.TopDefined() || Sub.BottomDefined()) element.SetAttribute(QStringLiteral("Unit"), unit);
    }
    // The layer data supplies the name of the interbedding dictionary. It is found through the
    // main layer, so without one the code stays untranslated.
    const TYClass_UGL_LayerData* data = main ? UGLGenOwnerOf<TYClass_UGL_LayerData>(main) : nullptr;
    if (Sub.UGL_Description())
        UGLWriteInterbedding(*Sub.UGL_Description(), data, element, Language, main, true);
}

void UGLWriteMainLayer(const TYClass_UGL_Borehole& Borehole, TYClass_UGL_Layer& Layer, TQuarvoXmlNode Parent,
                       qint32 Language)
{
    TQuarvoXmlNode element = Parent.AddElement(QStringLiteral("MAINLAYER"));
    const TYClass_UGL_LayerData* data = UGLGenOwnerOf<TYClass_UGL_LayerData>(&Layer);
    // A layer that does not belong to a borehole gets no depths, but its description is still
    // written.
    if (data && data->Borehole()) {
        // Layers of a sample are measured from the sample's top, so both depths are given. With
        // the sample at 3.0 and a layer from 0.2 to 0.5, From and To are made from 3.2 and 3.5,
        // and the offsets from 0.2 and 0.5.
        if (const TYClass_UGL_Sample* sample = Layer.Sample()) {
            element.SetAttribute(QStringLiteral("From"),
                                 Borehole.DepthValueToXML(false, sample->SampleTop + Layer.Top()));
            element.SetAttribute(QStringLiteral("To"),
                                 Borehole.DepthValueToXML(false, sample->SampleTop + Layer.Bottom()));
            element.SetAttribute(QStringLiteral("Unit"), Borehole.UnitSystemSymbol(false, Language));
            element.SetAttribute(QStringLiteral("Offset_From"), Borehole.DepthValueToXML(true, Layer.Top()));
            element.SetAttribute(QStringLiteral("Offset_To"), Borehole.DepthValueToXML(true, Layer.Bottom()));
            element.SetAttribute(QStringLiteral("Offset_Unit"), Borehole.UnitSystemSymbol(true, Language));
        } else {
            element.SetAttribute(QStringLiteral("From"), Borehole.DepthValueToXML(false, Layer.Top()));
            element.SetAttribute(QStringLiteral("To"), Borehole.DepthValueToXML(false, Layer.Bottom()));
            element.SetAttribute(QStringLiteral("Unit"), Borehole.UnitSystemSymbol(false, Language));
        }
    }
    // Must come before the sub-layers, because it stores the gender that they may fall back on.
    if (Layer.UGL_Description())
        UGLWriteInterbedding(*Layer.UGL_Description(), data, element, Language, &Layer, false);
    const TYClass_UGL_SubLayers* subs = Layer.UGL_SubLayers();
    for (int i = 0; subs && i < subs->Count(); ++i)
        if (subs->SubLayer(i)) UGLWriteSubLayer(Borehole, *subs->SubLayer(i), element, Language);
}

}  // namespace

// ---- Layers and sub-layers ------------------------------------------------------------------

void TYClass_UGL_Layer::GenerateDescription()
{
    // If generating raises, the lines below are not reached and the layer keeps its flags. Without
    // a borehole the old text stays, yet the flags are reset.
    if (TYClass_UGL_Borehole* borehole = TYClass_UGL_Borehole::OfLayer(this))
        borehole->GenerateDescription(this);
    MustCalcDescription = false;
    SetUserDefinedDescription(false);
}

// A text written by the user is not replaced. The layer is only marked as needing a new text,
// while a generated one is renewed at once.
void TYClass_UGL_Layer::CheckAutoCalcDescription()
{
    if (UserDefinedDescription())
        MustCalcDescription = true;
    else
        GenerateDescription();
}

// Does nothing for the last layer, which has no next one.
void TYClass_UGL_Layer::CheckAutoCalcDescriptionNextLayer()
{
    if (TYClass_UGL_Layer* next = GetNextLayer()) next->CheckAutoCalcDescription();
}

void TYClass_UGL_SubLayer::GenerateDescription()
{
    if (TYClass_UGL_Borehole* borehole = TYClass_UGL_Borehole::OfLayer(this))
        borehole->GenerateDescription(this);
    MustCalcDescription = false;
    SetUserDefinedDescription(false);
}

void TYClass_UGL_SubLayer::CheckAutoCalcDescription()
{
    if (UserDefinedDescription())
        MustCalcDescription = true;
    else
        GenerateDescription();
}

// ---- Borehole -------------------------------------------------------------------------------

TYClass_UGL_Borehole* TYClass_UGL_Borehole::OfLayer(const TY_Quarvo* Layer)
{
    return UGLGenOwnerOf<TYClass_UGL_Borehole>(Layer);
}

// The name is turned into ASCII capitals before the search, so "shorttext" finds the set
// "SHORTTEXT". Without a standard, or without such a set, the result is null.
TYClass_UGL_Conf_TransStyleSheets*
TYClass_UGL_Borehole::FindSpecialTranslationStyle(const QString& MacroName) const
{
    const TYClass_UGL_Conf_Standard* standard = UGL_Config_Standard();
    return standard ? standard->FindStyleSheetSet(AsciiUpper(MacroName)) : nullptr;
}

// An object that is neither a layer nor a sub-layer leaves the fragment empty.
void TYClass_UGL_Borehole::WriteLayerFragment(TY_Quarvo* Layer, TQuarvoXmlNode Parent, qint32 Language) const
{
    if (auto* main = QuarvoCast<TYClass_UGL_Layer>(Layer))
        UGLWriteMainLayer(*this, *main, Parent, Language);
    else if (auto* sub = QuarvoCast<TYClass_UGL_SubLayer>(Layer))
        UGLWriteSubLayer(*this, *sub, Parent, Language);
}

// Runs the layer's fragment through the style sheet. Text is assigned only if that succeeds, so
// after an error the caller's variable is as it was.
void TYClass_UGL_Borehole::XSLGenerateDescription(TY_Quarvo* Layer,
                                                  const TYClass_UGL_Conf_TransStyleSheet* StyleSheet,
                                                  QString& Text, qint32 Language) const
{
    const TYClass_UGL_Conf_Standard* standard = UGL_Config_Standard();
    try {
        TQuarvoXmlDocument fragment;
        fragment.SetEncoding(QStringLiteral("UTF-8"));
        WriteLayerFragment(Layer, fragment.DocumentNode(), Language);
        // Raised inside the try block, so a missing sheet is reported with the same description as
        // one that fails.
        if (!StyleSheet) throw EXmlError(QStringLiteral("No style sheet"));
        // A sheet within a configuration is compiled once and kept there. One that stands alone
        // has no such place and is parsed on each call.
        const TYClass_UGL_Conf* conf = UGLGenOwnerOf<TYClass_UGL_Conf>(StyleSheet);
        if (conf) {
            Text = conf->CompiledStyleSheet(*StyleSheet)->TransformToText(fragment);
        } else {
            Text = TQuarvoXslStyleSheet::ParseText(StyleSheet->Content()).TransformToText(fragment);
        }
    } catch (...) {
        const QString where = standard ? standard->GetStyleSheetErrorDescription(StyleSheet) : QString();
        // The message says whether the text of a main layer or of a sub-layer was being generated.
        const QString kind = GetResString(QuarvoCast<TYClass_UGL_Layer>(Layer) ? 2659 : 2660);
        ReRaiseQuarvoError(std::current_exception(), 1,
                           GetResStringFmt(4230, {where}) + QStringLiteral(": ") + kind + kUGLCRLF +
                               kUGLCRLF);
    }
}

// Chooses the style sheet set, generates the text and stores it in the layer. The set comes from
// the description type, else from the user's choice for this standard, else it is the standard's
// own. Without a standard nothing happens.
void TYClass_UGL_Borehole::GenerateDescription(TY_Quarvo* Layer)
{
    auto* main = QuarvoCast<TYClass_UGL_Layer>(Layer);
    auto* sub = QuarvoCast<TYClass_UGL_SubLayer>(Layer);
    const TYClass_UGL_Conf_Standard* standard = UGL_Config_Standard();
    if (!standard || (!main && !sub)) return;
    const TYClass_UGL_Conf* conf = UGL_Config();
    QString macro;
    const QString id = QString::number(standard->StandardID());
    // The lines have the form ID=macro: for standard 3 the line "3=SHORTTEXT" selects the set
    // "SHORTTEXT". The first line with the ID counts.
    if (conf)
        for (const QString& line : conf->UserTranslationStyles)
            if (line.section(u'=', 0, 0) == id) {
                macro = line.section(u'=', 1);
                break;
            }
    // A description type found here replaces the user's choice even if its reference is empty,
    // which then leads to the standard's own set.
    if (!DescriptionTypeMacro().isEmpty())
        if (const TYClass_UGL_Conf_DescriptionType* type = UGL_Config_DescriptionType())
            macro = type->DescriptionTypeStylesheetRef();
    const TYClass_UGL_Conf_TransStyleSheets* set = FindSpecialTranslationStyle(macro);
    // Also reached when a macro was chosen but the standard has no set of that name.
    if (!set) set = standard->UGL_Conf_TransStyleSheets();
    if (!set) return;
    const TYClass_UGL_Conf_TransStyleSheet* sheet = main ? set->MainLayerXSL() : set->SubLayerXSL();
    QString text;
    // Raises before anything is stored, so after an error the old text and its stamp still belong
    // together.
    XSLGenerateDescription(Layer, sheet, text, set->TranslateTRC());
    // Ties the text to the state of the configuration it was generated from. It is empty if there
    // is no version history.
    const QString stamp = conf && conf->VersionHistory() ? conf->VersionHistory()->StreamGUID() : QString();
    if (main) {
        main->SetDescription(text);
        main->SetUGL_LayerStreamGUID(stamp);
    } else {
        sub->SetDescription(text);
        sub->SetUGL_SubLayerStreamGUID(stamp);
    }
}

// Fills the record's fields that belong to named style sheet sets, one text for each set whose
// macro is a field name. The layer's own description is not touched.
void TYClass_UGL_Borehole::TranslateSpecialStyles(TY_Quarvo* Layer, const TYClass_FieldDefs& FieldDefs,
                                                  TYClass_Record& Record)
{
    const TYClass_UGL_Conf_Standard* standard = UGL_Config_Standard();
    const TYClass_UGL_Conf_ExtendedTransStyleSheets* sets =
        standard ? standard->UGL_Conf_ExtendedTransStyleSheets() : nullptr;
    for (int i = 0; sets && i < sets->Count(); ++i) {
        const TYClass_UGL_Conf_TransStyleSheets* set = sets->Set(i);
        if (!set || set->MacroName().isEmpty()) continue;
        const int field = FieldDefs.FindFieldIndex(set->MacroName());
        // A set without a field in this table is passed over before its text is generated, which
        // saves the transformation.
        if (field < 0) continue;
        QString text;
        XSLGenerateDescription(Layer, set->MainLayerXSL(), text, set->TranslateTRC());
        Record.SetValue(field, text);
    }
}

// Looks for the macro in the description type and in the standard's defaults, and ends with a
// fixed one, so the result is never empty.
QString TYClass_UGL_Borehole::GetDefaultMacro(qint16 TranslateLanguage, int WhatText) const
{
    Q_UNUSED(WhatText);
    const TYClass_UGL_Conf_Standard* standard = UGL_Config_Standard();
    QString standardMacro;
    // Language 0 asks for the default macro in the standard's own language.
    if (standard && standard->UGL_Conf_DefaultMacros())
        standardMacro = standard->UGL_Conf_DefaultMacros()->FindMacro(
            TranslateLanguage != 0 ? TranslateLanguage : qint16(standard->ClassLanguage()));
    QString macro;
    if (const TYClass_UGL_Conf_DescriptionType* type = UGL_Config_DescriptionType()) {
        macro = type->BoreholeFullTextMacro();
        // The macro of the description type is meant for that type's language. For a type in
        // language 1 and a request for 5, the standard's macro for 5 is taken if there is one,
        // otherwise the type's macro remains.
        if (type->TranslateLanguage() != TranslateLanguage && !standardMacro.isEmpty()) macro = standardMacro;
    } else {
        macro = standardMacro;
    }
    if (macro.isEmpty())
        macro = QStringLiteral("$DADORIVU$") + QStringLiteral("\\\u00A7\\") + QStringLiteral("$DADORIVU$") +
                QStringLiteral("\u00A7");
    return macro;
}

namespace {

// Renews the texts of all layers in one set of layer data. Each layer comes before its sub-layers,
// because generating it stores the gender that they may use. Null data is accepted and does
// nothing.
void UGLGenerateLayersComplete(TYClass_UGL_LayerData* Data, bool OverwriteUser)
{
    for (int l = 0; Data && l < Data->LayerCount(); ++l) {
        TYClass_UGL_Layer* layer = Data->Layer(l);
        if (!layer) continue;
        if (!layer->UserDefinedDescription() || OverwriteUser) layer->GenerateDescription();
        const TYClass_UGL_SubLayers* subs = layer->UGL_SubLayers();
        for (int s = 0; subs && s < subs->Count(); ++s) {
            TYClass_UGL_SubLayer* sub = subs->SubLayer(s);
            // Each sub-layer is judged by its own flag, so a main layer with a user's text does
            // not keep its sub-layers from being renewed.
            if (sub && (!sub->UserDefinedDescription() || OverwriteUser)) sub->GenerateDescription();
        }
    }
}

}  // namespace

// Covers the borehole's own layers first and then those of each sample. An error in one layer ends
// the run, and the layers before it keep their new texts.
void TYClass_UGL_Borehole::GenerateDescriptionComplete(bool OverwriteUser)
{
    UGLGenerateLayersComplete(LayerData(), OverwriteUser);
    for (int i = 0; i < SampleData()->SampleCount(); ++i)
        UGLGenerateLayersComplete(SampleData()->Sample(i)->LayerData(), OverwriteUser);
}

void TYClass_UGL_Boreholes::GenerateDescriptionComplete(bool OverwriteUser)
{
    for (int i = 0; i < Count(); ++i)
        if (Borehole(i)) Borehole(i)->GenerateDescriptionComplete(OverwriteUser);
}
