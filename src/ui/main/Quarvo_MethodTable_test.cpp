/*
 * Checks the registration of the program's methods through the handler: which rows arrive and in
 * what order, how remembered window sizes are corrected, and what happens to idents without a row
 * or a window. Each test fills the handler with RegisterMethodClasses and reads the result back
 * through FindMethodReferenz and FindMethodVCLForm, which look into two lists the handler keeps
 * side by side. Settings written to the store must be there before the registration, because the
 * rows' default sizes and positions are checked right after it.
 */
#include "ui/main/Quarvo_MethodTable.h"

#include "foundation/config/ConfigTestSupport.h"
#include "foundation/config/QuarvoRegistry.h"
#include "ui/main/MainTestSupport.h"

#include <QMap>
#include <QTemporaryDir>

using namespace MainTest;

namespace {

// Puts a settings store in a temporary folder under the handler fixture, so that remembered sizes
// written by one test do not reach another.
class MethodRegistration : public MethodHandlerFixture {
protected:
    QTemporaryDir FDir;
    // Must stay below FDir: members are initialised in declaration order and this one takes the
    // folder's path. On destruction the store goes first, while its folder still exists.
    ConfigTest::ScopedSettingsStore FStore{FDir.path()};
};

}  // namespace

TEST_F(MethodRegistration, TheRowsComeInTheirOrderWithTheirShowTypesAndTrees)
{
    // Both conditions are set, so the two conditional rows come too and the count reaches the full
    // 147.
    Handler->RegisterMethodClasses(TQuarvoMethodConditions{true, true});
    const TY3_MethodReferenzes& refs = Handler->Methods().MethodReferenzes;
    ASSERT_EQ(refs.Count(), 147);
    ASSERT_EQ(Handler->QuarvoMethodVCLForms.size(), size_t(147));
    const auto table = QuarvoMethodTable();
    // The two lists must match the table position by position, not just in length. A row added to
    // one list but not the other would shift the idents behind it.
    for (int i = 0; i < refs.Count(); ++i) {
        EXPECT_EQ(refs.At(i)->MethodIdent, table[size_t(i)].MethodIdent) << i;
        EXPECT_EQ(Handler->QuarvoMethodVCLForms[size_t(i)].MethodIdent, table[size_t(i)].MethodIdent) << i;
    }
    EXPECT_EQ(refs.At(0)->MethodIdent, CWT_Refresh);
    EXPECT_EQ(refs.At(146)->MethodIdent, CWT_CheckImportValues);

    // Counts the rows by show type and tree. The expected numbers add up to 147 (9 + 3 + 5 + 44 +
    // 32 + 1 + 28 + 25), and because whole maps are compared, a row in a combination not listed
    // fails as well.
    QMap<std::pair<int, int>, int> counts;
    for (int i = 0; i < refs.Count(); ++i)
        ++counts[{refs.At(i)->MethodShowType, refs.At(i)->MethodTree}];
    const QMap<std::pair<int, int>, int> expected{
        {{CWS_NoModal, MTT_DB}, 9},   {{CWS_NoModal, MTT_SYS}, 3},   {{CWS_NoModalObj, MTT_DB}, 5},
        {{CWS_Modal, MTT_DB}, 44},    {{CWS_Modal, MTT_SYS}, 32},    {{CWS_Function, MTT_Act}, 1},
        {{CWS_Function, MTT_DB}, 28}, {{CWS_Function, MTT_SYS}, 25},
    };
    EXPECT_EQ(counts, expected);

    // One class serves two idents in three cases.
    EXPECT_EQ(Handler->FindMethodVCLForm(CWT_GTEditor)->MethodVCLFormClass, QStringLiteral("TMES_Editor"));
    EXPECT_EQ(Handler->FindMethodVCLForm(CWT_MESEditor)->MethodVCLFormClass, QStringLiteral("TMES_Editor"));
    EXPECT_EQ(Handler->FindMethodVCLForm(CWT_AddSelection)->MethodVCLFormClass,
              Handler->FindMethodVCLForm(CWT_EditSelection)->MethodVCLFormClass);

    // Rows listed in full keep every column.
    const TY3_MethodReferenz* web = Handler->FindMethodReferenz(CWT_WebMap);
    ASSERT_TRUE(web);
    EXPECT_EQ(web->MethodVUID, 61);
    EXPECT_EQ(web->MethodImage, 156);
    EXPECT_EQ(web->PopupImage, 11);
    EXPECT_EQ(web->MPosSaveType, MPS_All);
    const TY3_MethodReferenz* query = Handler->FindMethodReferenz(CWT_BuildLocQuery);
    EXPECT_EQ(query->RegistryName, QStringLiteral("OBJECTQUERY"));
    EXPECT_EQ(query->DefaultHeight, 650);
    EXPECT_EQ(query->DefaultWidth, 600);
    // The images reach the restrictions through the handler.
    ASSERT_EQ(QuarvoMethodImages(), Handler.get());
    EXPECT_EQ(QuarvoMethodImages()->MethodImageIndex(CWT_GrfMain), 26);
    EXPECT_EQ(QuarvoMethodImages()->MethodPopupImageIndex(CWT_GrfMain), 59);
    // An ident without a row answers -1, the same value the table uses for a row without an image.
    EXPECT_EQ(QuarvoMethodImages()->MethodImageIndex(CWT_SurferExport), -1) << "not registered";
}

TEST_F(MethodRegistration, TwoRowsDependOnTheirSpecialFunction)
{
    struct Case {
        TQuarvoMethodConditions Conditions;
        bool Compare;
        bool ImportQueries;
    };
    // Covers the four combinations, so that neither condition can bring in the other's row.
    for (const Case& c : {Case{{false, false}, false, false}, Case{{true, false}, true, false},
                          Case{{false, true}, false, true}, Case{{true, true}, true, true}}) {
        // Empties the lists first; otherwise rows of the previous pass would still be counted.
        Handler->UnRegisterMethodClasses();
        Handler->RegisterMethodClasses(c.Conditions);
        EXPECT_EQ(Handler->FindMethodReferenz(CWT_CompareQuarvoObjects) != nullptr, c.Compare);
        EXPECT_EQ(Handler->FindMethodReferenz(CWT_ImportQueries) != nullptr, c.ImportQueries);
        // 145 rows need no condition, and each one that is set adds a single row: {true, false}
        // gives 146, {true, true} gives 147.
        EXPECT_EQ(Handler->Methods().MethodReferenzes.Count(), 145 + int(c.Compare) + int(c.ImportQueries));
    }
    // Without a configuration neither is set.
    Handler->UnRegisterMethodClasses();
    Handler->RegisterMethodClasses();
    EXPECT_EQ(Handler->Methods().MethodReferenzes.Count(), 145);
    EXPECT_TRUE(Handler->QuarvoMethodVCLForms.size() == 145u);
}

TEST_F(MethodRegistration, RememberedDialogSizesAreCheckedAgainstTheScreen)
{
    // The full screen is 28 pixels higher than the usable area (768 against 740). Widths are
    // checked against 1024, and the lowest allowed top follows from 740.
    Handler->ScreenGeometry = [] { return QRect(0, 0, 1024, 768); };
    Handler->AvailableScreenGeometry = [] { return QRect(0, 0, 1024, 740); };
    const QString key = QStringLiteral("ChildWindows\\");
    // OBJECTQUERY (650 x 600): a height of 30 is no usable size, a width
    // above the screen is cut to it.
    RegWriteInteger(key, QStringLiteral("OBJECTQUERY"), QStringLiteral("Height"), 30);
    RegWriteInteger(key, QStringLiteral("OBJECTQUERY"), QStringLiteral("Width"), 5000);
    RegWriteInteger(key, QStringLiteral("OBJECTQUERY"), QStringLiteral("Top"), 100);
    RegWriteInteger(key, QStringLiteral("OBJECTQUERY"), QStringLiteral("Left"), 0);
    // MESIMPORT (700 x 980): values that are no numbers read as -1.
    RegWriteString(key, QStringLiteral("MESIMPORT"), QStringLiteral("Height"), QStringLiteral("tall"));
    RegWriteString(key, QStringLiteral("MESIMPORT"), QStringLiteral("Top"), QStringLiteral("x"));
    RegWriteInteger(key, QStringLiteral("MESIMPORT"), QStringLiteral("Left"), 20);
    // DOCMANAGER (600 x 860): remembered on a screen far to the right and
    // above this one; it comes back inside the usable area.
    RegWriteInteger(key, QStringLiteral("DOCMANAGER"), QStringLiteral("Top"), -400);
    RegWriteInteger(key, QStringLiteral("DOCMANAGER"), QStringLiteral("Left"), 3000);
    RegWriteInteger(key, QStringLiteral("DOCMANAGER"), QStringLiteral("Height"), 500);
    RegWriteInteger(key, QStringLiteral("DOCMANAGER"), QStringLiteral("Width"), 800);
    // OnlineUpdate: height and width at the limit of 40 and the screen.
    RegWriteInteger(key, QStringLiteral("OnlineUpdate"), QStringLiteral("Height"), 40);
    RegWriteInteger(key, QStringLiteral("OnlineUpdate"), QStringLiteral("Width"), 1024);
    // Comes after the writes, since the remembered values enter the rows during registration.
    Handler->RegisterMethodClasses();

    const TY3_MethodReferenz* query = Handler->FindMethodReferenz(CWT_BuildLocQuery);
    EXPECT_EQ(query->DefaultHeight, 650);
    // A width that is too large becomes the screen width less one: 5000 gives 1023. The 1024
    // stored for OnlineUpdate is not above the limit and stays.
    EXPECT_EQ(query->DefaultWidth, 1023);
    // The stored top of 100 would put the lower edge at 750, below the usable 740, so it moves up
    // to 90. The height used here is the corrected 650, not the stored 30.
    EXPECT_EQ(query->DefaultTop, 90) << "650 high, it must start by 740 - 650";
    EXPECT_EQ(query->DefaultLeft, 0);
    const TY3_MethodReferenz* import = Handler->FindMethodReferenz(CWT_ImportMeasurementData);
    // The unreadable text counts as -1, which is no usable height, so the table's 700 stays.
    EXPECT_EQ(import->DefaultHeight, 700);
    EXPECT_EQ(import->DefaultTop, -1);
    EXPECT_EQ(import->DefaultLeft, 20) << "a position needs both values; nothing is moved";
    const TY3_MethodReferenz* docs = Handler->FindMethodReferenz(CWT_ADCManager);
    // The negative top of -400 is raised to the upper edge.
    EXPECT_EQ(docs->DefaultTop, 0);
    // With the stored width of 800, the left of 3000 moves back to 224, where the right edge meets
    // the screen's.
    EXPECT_EQ(docs->DefaultLeft, 1024 - 800);
    const TY3_MethodReferenz* update = Handler->FindMethodReferenz(CWT_OnlineUpdate);
    // 40 is the smallest height accepted, whereas the 30 stored for OBJECTQUERY was refused.
    EXPECT_EQ(update->DefaultHeight, 40);
    EXPECT_EQ(update->DefaultWidth, 1024) << "the screen width itself is no more than the screen";
    // Only modal dialogs with MPS_All read anything: a row without a
    // registry name has -1 throughout.
    const TY3_MethodReferenz* editor = Handler->FindMethodReferenz(CWT_BASEditor);
    EXPECT_EQ(editor->DefaultTop, -1);
    EXPECT_EQ(editor->DefaultHeight, -1);
}

TEST_F(MethodRegistration, AnIdentWithoutRowOrWindowStartsNothing)
{
    // Created before the first start attempt, so that a code sent by a failed start would be
    // caught.
    CodeRecorder codes;
    Handler->RegisterMethodClasses();
    EXPECT_EQ(Handler->FindMethodReferenz(CWT_SurferExport), nullptr);
    EXPECT_EQ(Handler->FindMethodVCLForm(CWT_SurferExport), nullptr);
    EXPECT_FALSE(Handler->CanStartMethod(CWT_SurferExport));
    EXPECT_EQ(Start(CWT_SurferExport, nullptr), nullptr);
    // A row whose library bound no window keeps its reference.
    ASSERT_TRUE(Handler->FindMethodReferenz(CWT_BASEditor));
    EXPECT_FALSE(Handler->CanStartMethod(CWT_BASEditor));
    EXPECT_EQ(Start(CWT_BASEditor, nullptr), nullptr);
    // The binding alone changes the answer of CanStartMethod; the rows are not registered again.
    BindRecordingWindow(CWT_BASEditor);
    EXPECT_TRUE(Handler->CanStartMethod(CWT_BASEditor));
    // Neither the refused starts nor the questions to CanStartMethod sent a code or left an entry
    // in the log.
    EXPECT_TRUE(codes.Delivered().isEmpty());
    EXPECT_TRUE(Log.isEmpty());
    // Freed on unregistering, and the window binding survives it.
    Handler->UnRegisterMethodClasses();
    EXPECT_EQ(Handler->Methods().MethodReferenzes.Count(), 0);
    EXPECT_TRUE(Handler->QuarvoMethodVCLForms.empty());
    EXPECT_TRUE(HasQuarvoMethodForm(CWT_BASEditor));
}
