/*
 * Connects the data-model editors with the rest of the program at start-up. One function adds
 * lists of frame classes to the frame registry; the other installs dialogs, methods and callbacks
 * that code elsewhere reaches through hooks. Neither needs the other to have run first, but frames
 * and dialogs are available only once the matching function has been called.
 */
#include "ui/model/Quarvo_ModelEditors.h"

#include "model/objecttypes/TYClass_Mask.h"
#include "ui/editors/QuarvoDictionaryDialogs.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/framework/frames/QuarvoInputPropertyFrameHooks.h"
#include "ui/main/TQuarvoUIHandler.h"
#include "ui/model/DLG_ALLG_SearchDicCode.h"
#include "ui/model/DLG_BaseEdit_Sep3Quarvo.h"
#include "ui/model/DLG_YLQ_WildcardCode.h"
#include "ui/model/Dlg_ShowObjectTypeVersion.h"
#include "ui/model/FRM_CodeTransform.h"
#include "ui/model/FRM_DatabaseSettings.h"
#include "ui/model/FRM_Dictionary.h"
#include "ui/model/FRM_DictionaryRegistration.h"
#include "ui/model/FRM_FieldDefs_LocStrs.h"
#include "ui/model/FRM_LocalizeStrings.h"
#include "ui/model/FRM_ObjectType.h"
#include "ui/model/FRM_ObjectTypeUpdates.h"
#include "ui/model/FRM_ObjectTypeVars.h"
#include "ui/model/FRM_Table.h"
#include "ui/model/FRM_TableDescription.h"
#include "ui/model/FRM_UpdateLists.h"
#include "ui/model/Frm_Dlg_PropertyValueEnumeration.h"
#include "ui/model/InputDefinitionFrameClasses.h"
#include "ui/model/InputPropertyFrameClasses.h"
#include "ui/model/MaskPreview.h"
#include "ui/model/Meth_DictionaryCommands.h"
#include "ui/model/Meth_EditDictionary.h"
#include "ui/model/UGLFrameClasses.h"

// Each list comes from the unit that defines its frames, so a new frame in an existing list needs
// no change here, while a new list must be added. The start-up tests call this function once per
// test, so it has to bear being called again in the same process.
void registerModelEditorFrames()
{
    AddQuarvoFrameList(ModelEditorFrameClasses());
    AddQuarvoFrameList(DatabaseSettingsFrameClasses());
    AddQuarvoFrameList(GroundDescriptionFrameClasses());
    AddQuarvoFrameList(ObjectTypeEditorFrameClasses());
    AddQuarvoFrameList(ObjectTypeVarFrameClasses());
    AddQuarvoFrameList(FieldDefsFrameClasses());
    AddQuarvoFrameList(TableStructureFrameClasses());
    AddQuarvoFrameList(TableViewFrameClasses());
    AddQuarvoFrameList(InputDefinitionFrameClasses());
    AddQuarvoFrameList(UpdateListFrameClasses());
    AddQuarvoFrameList(ObjectTypeUpdateFrameClasses());
    AddQuarvoFrameList(InputPropertyFrameClasses());
    AddQuarvoFrameList(DictionaryRegistrationFrameClasses());
    AddQuarvoFrameList(CodeTransformFrameClasses());
    AddQuarvoFrameList(DictionaryFrameClasses());
}

void registerModelEditorServices()
{
    // Works on a copy of the hooks installed so far and writes the whole set back below. Members
    // not assigned here therefore keep their values, whereas starting from an empty set would
    // clear them.
    TQuarvoDictionaryDialogs dialogs = QuarvoDictionaryDialogs();
    dialogs.QueryDictionaryCode = QueryDictionaryCode;
    // The lambda gives the hook a callable with exactly these four parameters and passes the
    // answer through unchanged.
    dialogs.ChooseDictionaryCode = [](IQuarvoDictionary* Dictionary, const QString& Codes, quint8 Options,
                                      QString& ResultText) {
        return ChooseDictionaryCode(Dictionary, Codes, Options, ResultText);
    };
    dialogs.AppendDictionaryCode = AppendDictionaryCode;
    dialogs.ShowWildcardCodeDlg = ShowWildcardCodeDlg;
    dialogs.ShowSep3CodeTreeDlg = ShowSep3CodeTreeDlg;
    dialogs.ShowSep3SyntaxDlg = ShowSep3SyntaxDlg;
    // Until this call the assignments above exist only in the local copy, so a hook assigned after
    // it would have no effect.
    SetQuarvoDictionaryDialogs(dialogs);
    RegisterEditDictionaryMethod();
    RegisterDictionaryCommandMethods();
    // The outdated object types of a database being opened arrive as a list
    // of version entries before the opening decides.
    QuarvoUIHandler().ShowObjectTypeVersionDialog = ShowObjectTypeVersionDlg;
    // A mask edited in the class edit panel previews through the mask editor.
    TYClass_Mask::SetPreviewPainter(DrawMaskPreview);
    // The geotechnical frames pick the items of a value through it.
    SetQuarvoPropertyValueEnumerationDlg(ShowPropertyValueEnumerationDlg);
}
