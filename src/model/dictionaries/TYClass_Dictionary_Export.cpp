// The JSON export of a dictionary: the properties each class exports, by
// the names and in the order the export has (GetJSONExportPropertyNames
// says which of them a class writes).
#include "core/TQuarvoAttribute.h"
#include "core/TY_ValueLists.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/dictionaries/TYClass_DictionaryParams.h"
#include "model/dictionaries/TYClass_DictionaryTree.h"

using TDictExportKind = TQuarvoExportKind;

// Each entry pairs an accessor with the key it is written under, and the two can differ:
// DisplayName here is filled from DisplayNameText, while the description below exports its own
// DisplayName. The empty <> names an accessor template with its default arguments, since only a
// specialization can have its address taken as a template argument.
QUARVO_EXPORT_PROPERTIES(TYClass_Dictionary,
                         QuarvoExportObject<&TYClass_Dictionary::Description<>>("Description"),
                         QuarvoExportValue<&TYClass_Dictionary::DisplayNameText>("DisplayName",
                                                                                 TDictExportKind::String),
                         QuarvoExportObject<&TYClass_Dictionary::Codes<>>("Codes"),
                         QuarvoExportObject<&TYClass_Dictionary::Params<>>("Params"),
                         QuarvoExportObject<&TYClass_Dictionary::TypeParams<>>("TypeParams"),
                         QuarvoExportObject<&TYClass_Dictionary::DictionaryTree<>>("DictionaryTree"));

// Options and ClassLanguage go out as plain integers. In a converted dictionary they are the old
// file's options and default language number.
QUARVO_EXPORT_PROPERTIES(
    TYClass_DictionaryDescription,
    QuarvoExportValue<&TYClass_DictionaryDescription::Descriptor>("Descriptor", TDictExportKind::String),
    QuarvoExportValue<&TYClass_DictionaryDescription::DisplayName>("DisplayName", TDictExportKind::String),
    QuarvoExportValue<&TYClass_DictionaryDescription::Options>("Options", TDictExportKind::Integer),
    QuarvoExportValue<&TYClass_DictionaryDescription::ClassLanguage>("ClassLanguage",
                                                                     TDictExportKind::Integer),
    QuarvoExportValue<&TYClass_DictionaryDescription::Delimiters>("Delimiters", TDictExportKind::String));

// Covers only part of a code: CodeDB, the object code options, the symbol log group and the group
// options, which the legacy conversion also sets, have no entry in this list.
QUARVO_EXPORT_PROPERTIES(
    TYClass_DictionaryCode, QuarvoExportValue<&TYClass_DictionaryCode::Code>("Code", TDictExportKind::String),
    QuarvoExportValue<&TYClass_DictionaryCode::CodeBaseOptions>("CodeBaseOptions", TDictExportKind::Integer),
    QuarvoExportObject<&TYClass_DictionaryCode::CodeDefs<>>("CodeDefs"),
    QuarvoExportObject<&TYClass_DictionaryCode::CodeTypes<>>("CodeTypes"));

// ClassLanguage tells the definitions of one code apart, as a code can have one per language. The
// sign and graphic settings of a definition have no entry.
QUARVO_EXPORT_PROPERTIES(
    TYClass_DictionaryCodeDef,
    QuarvoExportValue<&TYClass_DictionaryCodeDef::ClassLanguage>("ClassLanguage", TDictExportKind::Integer),
    QuarvoExportValue<&TYClass_DictionaryCodeDef::Long>("Long", TDictExportKind::String),
    QuarvoExportValue<&TYClass_DictionaryCodeDef::Norm>("Norm", TDictExportKind::String),
    QuarvoExportObject<&TYClass_DictionaryCodeDef::Long_LocalizeStrings<>>("Long_LocalizeStrings"));

// The two entries are independent: the conversion reads them from different bits, so a grammar
// type can be present while UseGrammar is false.
QUARVO_EXPORT_PROPERTIES(
    TYClass_DictionaryCodeGrammar,
    QuarvoExportValue<&TYClass_DictionaryCodeGrammar::UseGrammar>("UseGrammar", TDictExportKind::Boolean),
    QuarvoExportValue<&TYClass_DictionaryCodeGrammar::GrammarType>("GrammarType",
                                                                   TDictExportKind::Enumeration));

// One table serves two owners: a code exports this class under CodeTypes and a type parameter
// under TypeTypes, so a changed key shows in both places.
QUARVO_EXPORT_PROPERTIES(TYClass_DictionaryCodeTypes,
                         QuarvoExportObject<&TYClass_DictionaryCodeTypes::Types<>>("Types"),
                         QuarvoExportObject<&TYClass_DictionaryCodeTypes::Transitions<>>("Transitions"),
                         QuarvoExportObject<&TYClass_DictionaryCodeTypes::Attributes<>>("Attributes"));

// The name stands once per parameter; the texts for each language are below it in ParamDefs.
QUARVO_EXPORT_PROPERTIES(TYClass_DictionaryParam,
                         QuarvoExportValue<&TYClass_DictionaryParam::ParamName>("ParamName",
                                                                                TDictExportKind::String),
                         QuarvoExportObject<&TYClass_DictionaryParam::ParamDefs<>>("ParamDefs"));

// Content and Norm share one definition. A parameter found in both old lists for the same language
// fills both fields; one found in a single list has only that field set by the conversion.
QUARVO_EXPORT_PROPERTIES(
    TYClass_DictionaryParamDef,
    QuarvoExportValue<&TYClass_DictionaryParamDef::ClassLanguage>("ClassLanguage", TDictExportKind::Integer),
    QuarvoExportValue<&TYClass_DictionaryParamDef::Content>("Content", TDictExportKind::String),
    QuarvoExportValue<&TYClass_DictionaryParamDef::Norm>("Norm", TDictExportKind::String));

// In a converted dictionary TypeID is greater than 0 and occurs once, for example 12 for a
// parameter named $TYP12.
QUARVO_EXPORT_PROPERTIES(
    TYClass_DictionaryTypeParam,
    QuarvoExportValue<&TYClass_DictionaryTypeParam::TypeID>("TypeID", TDictExportKind::Integer),
    QuarvoExportValue<&TYClass_DictionaryTypeParam::TypeName>("TypeName", TDictExportKind::String),
    QuarvoExportValue<&TYClass_DictionaryTypeParam::TypeOption>("TypeOption", TDictExportKind::Integer),
    QuarvoExportObject<&TYClass_DictionaryTypeParam::TypeTypes<>>("TypeTypes"));

// ChildNodes leads to nodes of this same class, so the table applies again at each level. A
// converted class node has a name and data; a converted code node has the code as its NodeName and
// is given no data.
QUARVO_EXPORT_PROPERTIES(
    TYClass_DictionaryTreeNode,
    QuarvoExportValue<&TYClass_DictionaryTreeNode::NodeType>("NodeType", TDictExportKind::Enumeration),
    QuarvoExportValue<&TYClass_DictionaryTreeNode::NodeName>("NodeName", TDictExportKind::String),
    QuarvoExportValue<&TYClass_DictionaryTreeNode::NodeData>("NodeData", TDictExportKind::String),
    QuarvoExportObject<&TYClass_DictionaryTreeNode::ChildNodes<>>("ChildNodes"),
    QuarvoExportValue<&TYClass_DictionaryTreeNode::NodeCategories>("NodeCategories",
                                                                   TDictExportKind::String));

// The tree is exported as a single root node, not as a list; the other nodes hang below it through
// ChildNodes.
QUARVO_EXPORT_PROPERTIES(TYClass_DictionaryTree,
                         QuarvoExportObject<&TYClass_DictionaryTree::RootNode<>>("RootNode"));
