/*
 * Names each persistent class of the dictionaries, the translation types, the query conditions,
 * the dictionary registration and the ground descriptions in one routine, and offers that routine
 * to the core group of the class registration. The calls pass only the type, so no ID number
 * appears here; the numbers come from the class ID table. Two steps are involved: the start-up
 * adds the routine to the group, and the classes are registered when the routine runs.
 */
#include "model/dictionaries/Quarvo_DictionariesClasses.h"

#include "core/TY_ClassIDTable.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/dictionaries/TYClass_DictionaryExport.h"
#include "model/dictionaries/TYClass_DictionaryParams.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/dictionaries/TYClass_DictionaryTree.h"
#include "model/dictionaries/TYClass_TranslationTypes.h"
#include "model/dictionaries/TYClass_YQWhere.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_Conf.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_ObjectGroundDescription.h"

// The address of this routine is used as a registration callback and, in the tests, as the source
// of the class set to check, so its signature has to stay without arguments and result. A class
// left out of the list is not registered here and also drops out of the tests that ask this
// routine for its classes.
void RegisterQuarvoDictionariesClasses()
{
    // A list and its items are separate classes, each with a call of its own: a new kind of list
    // takes two lines, as here the node and the nodes.
    EnsureQuarvoTableClass<TYClass_DictionaryTreeNode>();
    EnsureQuarvoTableClass<TYClass_DictionaryTreeNodes>();
    EnsureQuarvoTableClass<TYClass_DictionaryTree>();
    EnsureQuarvoTableClass<TYClass_DictionaryCode>();
    EnsureQuarvoTableClass<TYClass_DictionaryCodes>();
    EnsureQuarvoTableClass<TYClass_DictionaryCodeDef>();
    EnsureQuarvoTableClass<TYClass_DictionaryCodeDefs>();
    EnsureQuarvoTableClass<TYClass_Dictionary>();
    EnsureQuarvoTableClass<TYClass_DictionaryDescription>();
    EnsureQuarvoTableClass<TYClass_DictionaryCodeSign>();
    EnsureQuarvoTableClass<TYClass_DictionaryCodeGrammar>();
    EnsureQuarvoTableClass<TYClass_DictionaryCodeGraphic>();
    EnsureQuarvoTableClass<TYClass_DictionaryParamDef>();
    EnsureQuarvoTableClass<TYClass_DictionaryParamDefs>();
    EnsureQuarvoTableClass<TYClass_DictionaryParam>();
    EnsureQuarvoTableClass<TYClass_DictionaryParams>();
    EnsureQuarvoTableClass<TYClass_DictionaryCodeTypes>();
    EnsureQuarvoTableClass<TYClass_DictionaryTypeParam>();
    EnsureQuarvoTableClass<TYClass_DictionaryTypeParams>();
    EnsureQuarvoTableClass<TYClass_TranslationType>();
    EnsureQuarvoTableClass<TYClass_TranslationTypes>();
    // The condition classes belong to the dictionaries because the database option of a
    // registration item, TYClass_DRI_DBOption, stores a YQWhere among its items.
    EnsureQuarvoTableClass<TYClass_YQAnd>();
    EnsureQuarvoTableClass<TYClass_YQAnds>();
    EnsureQuarvoTableClass<TYClass_YQOr>();
    EnsureQuarvoTableClass<TYClass_YQWhere>();
    EnsureQuarvoTableClass<TYClass_DRI_DBOption>();
    EnsureQuarvoTableClass<TYClass_DRIL_LinkInfo>();
    EnsureQuarvoTableClass<TYClass_DictionaryRegistrationItemLocal>();
    EnsureQuarvoTableClass<TYClass_DictionaryRegistrationItem>();
    EnsureQuarvoTableClass<TYClass_DictionaryRegistrationItems>();
    EnsureQuarvoTableClass<TYClass_DictionaryRegistration>();
    EnsureQuarvoTableClass<TYClass_DictionaryExport>();
    EnsureQuarvoTableClass<TYClass_DictSimpleEntry>();
    EnsureQuarvoTableClass<TYClass_DictSimpleEntrys>();
    EnsureQuarvoTableClass<TYClass_DictionaryRegistrationItemLocals>();
    // From here to the end come the ground description classes. The test's list of ID numbers does
    // not name them; they are covered by the tests that take their classes from this routine.
    EnsureQuarvoTableClass<TYClass_UGL_Conf_Property>();
    EnsureQuarvoTableClass<TYClass_UGL_Conf_Properties>();
    EnsureQuarvoTableClass<TYClass_UGL_Conf_PropertyLink>();
    EnsureQuarvoTableClass<TYClass_UGL_Conf_PropertyLinks>();
    EnsureQuarvoTableClass<TYClass_UGL_Conf_MaskHeader>();
    EnsureQuarvoTableClass<TYClass_UGL_Conf_MaskHeaders>();
    EnsureQuarvoTableClass<TYClass_UGL_Conf_GroundType>();
    EnsureQuarvoTableClass<TYClass_UGL_Conf_GroundTypes>();
    EnsureQuarvoTableClass<TYClass_UGL_Conf_TransStyleSheet>();
    EnsureQuarvoTableClass<TYClass_UGL_Conf_TransStyleSheets>();
    EnsureQuarvoTableClass<TYClass_UGL_Conf_ExtendedTransStyleSheets>();
    EnsureQuarvoTableClass<TYClass_UGL_Conf_Samples>();
    EnsureQuarvoTableClass<TYClass_UGL_Conf_DescriptionType>();
    EnsureQuarvoTableClass<TYClass_UGL_Conf_DescriptionTypes>();
    EnsureQuarvoTableClass<TYClass_UGL_Conf_DefaultMacro>();
    EnsureQuarvoTableClass<TYClass_UGL_Conf_DefaultMacros>();
    EnsureQuarvoTableClass<TYClass_UGL_Conf_Standard>();
    EnsureQuarvoTableClass<TYClass_UGL_Conf_Standards>();
    EnsureQuarvoTableClass<TYClass_HistoryItem>();
    EnsureQuarvoTableClass<TYClass_HistoryItems>();
    EnsureQuarvoTableClass<TYClass_VersionHistory>();
    EnsureQuarvoTableClass<TYClass_UGL_Conf>();
    EnsureQuarvoTableClass<TYClass_UGL_Property>();
    EnsureQuarvoTableClass<TYClass_UGL_Properties>();
    EnsureQuarvoTableClass<TYClass_UGL_GroundType>();
    EnsureQuarvoTableClass<TYClass_UGL_GroundTypes>();
    EnsureQuarvoTableClass<TYClass_UGL_Description>();
    EnsureQuarvoTableClass<TYClass_UGL_SubLayer>();
    EnsureQuarvoTableClass<TYClass_UGL_SubLayers>();
    EnsureQuarvoTableClass<TYClass_UGL_Layer>();
    EnsureQuarvoTableClass<TYClass_UGL_Layers>();
    EnsureQuarvoTableClass<TYClass_UGL_LayerData>();
    EnsureQuarvoTableClass<TYClass_UGL_Sample>();
    EnsureQuarvoTableClass<TYClass_UGL_Samples>();
    EnsureQuarvoTableClass<TYClass_UGL_SampleData>();
    EnsureQuarvoTableClass<TYClass_UGL_Borehole>();
    EnsureQuarvoTableClass<TYClass_UGL_Boreholes>();
    EnsureQuarvoTableClass<TYClass_UGL_ObjectGroundDescription>();
}

void AddQuarvoDictionariesClassRegistration()
{
    // The routine is handed over as a function address, so a class added to it later needs no
    // change here.
    AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoDictionariesClasses);
}
