#include "ui/model/Quarvo_ModelEditors.h"

#include "ui/editors/QuarvoDictionaryDialogs.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/model/DLG_ALLG_SearchDicCode.h"
#include "ui/model/DLG_BaseEdit_Sep3Quarvo.h"
#include "ui/model/DLG_YLQ_WildcardCode.h"
#include "ui/model/FRM_LocalizeStrings.h"
#include "ui/model/TMethSystemEditUGLConfig.h"
#include "ui/model/UGLFrameClasses.h"

void registerModelEditorFrames()
{
    AddQuarvoFrameList(ModelEditorFrameClasses());
    AddQuarvoFrameList(GroundDescriptionFrameClasses());
}

void registerModelEditorServices()
{
    TQuarvoDictionaryDialogs dialogs = QuarvoDictionaryDialogs();
    dialogs.QueryDictionaryCode = QueryDictionaryCode;
    dialogs.ChooseDictionaryCode = [](IQuarvoDictionary* Dictionary, const QString& Codes, quint8 Options,
                                      QString& ResultText) {
        return ChooseDictionaryCode(Dictionary, Codes, Options, ResultText);
    };
    dialogs.AppendDictionaryCode = AppendDictionaryCode;
    dialogs.ShowWildcardCodeDlg = ShowWildcardCodeDlg;
    dialogs.ShowSep3CodeTreeDlg = ShowSep3CodeTreeDlg;
    dialogs.ShowSep3SyntaxDlg = ShowSep3SyntaxDlg;
    SetQuarvoDictionaryDialogs(dialogs);
    RegisterUGLConfigMethod();
}
