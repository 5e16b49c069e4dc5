/*
 * Ties the window class names used by the help topics to factories that build each window without
 * a parent, so that the help can draw it beside a page. One template makes every factory, and the
 * compiler picks the set-up steps from the window's base class. Registering constructs no window;
 * that happens when a factory runs. Names without a window are returned as a separate list, and a
 * name belongs in one of the two places, not in both.
 */
#include "app/Quarvo_HelpPictures.h"

#include "commands/database/Meth_DBPrjConvert.h"
#include "commands/database/Meth_DatabaseCreateConnection.h"
#include "commands/database/Meth_DatabaseDeleteConnection.h"
#include "commands/database/Meth_DatabaseProperties.h"
#include "commands/plugins/FRM_CommandScript.h"
#include "commands/projects/Meth_ProjectDelete.h"
#include "ui/charts/frames/report/FRM_ReportCol.h"
#include "ui/charts/frames/report/FRM_ReportLabor.h"
#include "ui/editors/object/TMethImportSon2Loc.h"
#include "ui/graphics/basic/DLG_GRF_Umgebung.h"
#include "ui/graphics/frames/FRM_BasicRectPos.h"
#include "ui/graphics/frames/FRM_QVCSettings.h"
#include "ui/help/QuarvoHelpPictures.h"
#include "ui/logs/frames/datasequence/FRM_DataSeqDisplay.h"
#include "ui/main/TQuarvoMethodForm.h"
#include "ui/measurements/editor/TMES_EditorDialogs.h"
#include "ui/measurements/import/TMeth_Import_MeasurementData.h"
#include "ui/publications/FRM_XmlTemplate.h"
#include "ui/queries/FRM_SVQElements.h"
#include "ui/queries/FRM_YQElements.h"
#include "ui/queries/FRM_YQQuery.h"
#include "ui/queries/TMethClassAndCalc.h"
#include "ui/queries/TMeth_ImportObjectGroup.h"

#include <memory>
#include <type_traits>

namespace {

// A window built without a parent, switched to the help mode: it shows its
// sample values and is bound to nothing.
template <class TWindow>
void RegisterHelpPictureOf(const char* Key, bool Frame)
{
    TQuarvoHelpPictureFactory factory;
    factory.Frame = Frame;
    // The lambda captures nothing, because the window type is fixed by the template. It can
    // therefore outlive this call and run repeatedly, each time giving a new window that the
    // caller owns.
    factory.Create = [](qint32 Mode) -> std::unique_ptr<QWidget> {
        auto window = std::make_unique<TWindow>();
        // A method window builds its controls and texts as the keeper of the
        // methods has it do, a dialog its texts; then the sample values.
        if constexpr (std::is_base_of_v<TQuarvoMethodForm, TWindow>)
            window->Initialize();
        else if constexpr (std::is_base_of_v<TQuarvoSubForm, TWindow>)
            window->LanguageChanged();
        // The mode is cut to eight bits, so it must lie in 0 to 255: 256 would arrive as 0.
        window->SetHelpCtrlClassMode(quint8(Mode));
        return window;
    };
    RegisterHelpPicture(QString::fromLatin1(Key), std::move(factory));
}

}  // namespace

// Each key is written out beside its type and the compiler does not compare the two, so a mistyped
// key still builds but leaves the topic's window name unregistered. A further window needs its
// header above and a line here, with true for a part of a window and false for a form.
void RegisterQuarvoHelpPictures()
{
    // Forms.
    RegisterHelpPictureOf<TDLG_GRF_Umgebung>("TDLG_GRF_Umgebung", false);
    RegisterHelpPictureOf<TDlg_MesEdit_CalcFormulas>("TDlg_MesEdit_CalcFormulas", false);
    RegisterHelpPictureOf<TDlg_MesEdit_InputOptions>("TDlg_MesEdit_InputOptions", false);
    RegisterHelpPictureOf<TMethClassAndCalc>("TMethClassAndCalc", false);
    RegisterHelpPictureOf<TMethDatabaseCreateConnection>("TMethDatabaseCreateConnection", false);
    RegisterHelpPictureOf<TMethDatabaseDeleteConnection>("TMethDatabaseDeleteConnection", false);
    RegisterHelpPictureOf<TMethDatabaseProperties>("TMethDatabaseProperties", false);
    RegisterHelpPictureOf<TMethImportSon2Loc>("TMethImportSon2Loc", false);
    RegisterHelpPictureOf<TMethProjectDelete>("TMethProjectDelete", false);
    RegisterHelpPictureOf<TMeth_ImportObjectGroup>("TMeth_ImportObjectGroup", false);
    RegisterHelpPictureOf<TMeth_Import_MeasurementData>("TMeth_Import_MeasurementData", false);
    RegisterHelpPictureOf<TPrjConvert>("TPrjConvert", false);
    // Frames (parts of a window).
    RegisterHelpPictureOf<TYFRM_BasicRectPos>("TYFRM_BasicRectPos", true);
    RegisterHelpPictureOf<TYFRM_CommandScript>("TYFRM_CommandScript", true);
    RegisterHelpPictureOf<TYFRM_DataSeqCurve>("TYFRM_DataSeqCurve", true);
    RegisterHelpPictureOf<TYFRM_QVC_AxisParamBase>("TYFRM_QVC_AxisParamBase", true);
    RegisterHelpPictureOf<TYFRM_QVC_AxisRangeBase>("TYFRM_QVC_AxisRangeBase", true);
    RegisterHelpPictureOf<TYFRM_ReportCol>("TYFRM_ReportCol", true);
    RegisterHelpPictureOf<TYFRM_SVQ_GroundWater>("TYFRM_SVQ_GroundWater", true);
    RegisterHelpPictureOf<TYFRM_VarTextMacro>("TYFRM_VarTextMacro", true);
    RegisterHelpPictureOf<TYFRM_XML_TransformItem_Table>("TYFRM_XML_TransformItem_Table", true);
    RegisterHelpPictureOf<TYFRM_YQFrameQueries>("TYFRM_YQFrameQueries", true);
    RegisterHelpPictureOf<TYFRM_YQUserSQL>("TYFRM_YQUserSQL", true);
}

// When a window for a listed name is registered, its entry here has to go in the same change: the
// test expects each topic's window name in exactly one of the two places.
QStringList QuarvoHelpPicturesWithoutWindow()
{
    // The object-type manager exists only as a topic.
    return {QStringLiteral("TLTManager")};
}
