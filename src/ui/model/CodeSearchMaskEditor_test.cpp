// The code search as a user meets it: the mask editor's dictionary button
// on a borehole layer's soil field opens the search over the demo's soil
// dictionary (the file a first start writes), and a double click on a found
// entry puts its code into the field and the record.
#include "app/Quarvo_DemoDatabase.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "model/dictionaries/TDictionaryLookup.h"
#include "model/dictionaries/TDictionaryRegistrationServices.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "ui/editors/MaskEditorTestSupport.h"
#include "ui/editors/QuarvoDictionaryDialogs.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/main/TYOMSY_System.h"
#include "ui/model/DLG_ALLG_SearchDicCode.h"
#include "ui/model/DictionaryEditModel.h"
#include "ui/model/Meth_EditDictionary.h"
#include "ui/model/Quarvo_ModelEditors.h"

#include <QListView>
#include <QTemporaryDir>

namespace {

using namespace MaskEditorTest;

// Sets up a soil dictionary from files in a temporary folder, makes it the program's global one
// and the one the mask fields look up, and puts the former global registration back after each
// test.
class CodeSearchMaskEditor : public MaskEditorFixture {
protected:
    void SetUp() override
    {
        MaskEditorFixture::SetUp();
        // Default settings keep a list kind or match option left by another test from changing
        // what the search shows.
        SetDictionarySearchSettings({});
        // The demo's soil dictionary as the first start writes it.
        Demo = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>();
        // This has to run before the load below, which reads the soil file from the same folder.
        AddQuarvoDemoDictionaries(*Demo, Folder.path());
        FPreviousGlobal = QuarvoGlobalDictionaryRegistration();
        SetQuarvoGlobalDictionaryRegistration(Demo.get());
        Soils = TY_Quarvo::CreateRoot<TYClass_Dictionary>();
        Soils->LoadQuarvoClassFromFile(Folder.filePath(QuarvoDemoSoilDictionary + QStringLiteral(".YSD")),
                                       true);
        Soils->REFRESH_CodesRuntimes();
        Lookup.Add(Soils.get());
        Installed = InstallQuarvoDictionaryRegistration(Lookup);
        registerModelEditorServices();
    }
    void TearDown() override
    {
        SetQuarvoDictionaryDialogs({});
        MaskEditorFixture::TearDown();
        Installed.reset();
        // The former pointer goes back while Demo is still alive; otherwise the global
        // registration would point to a destroyed object until someone set it again.
        SetQuarvoGlobalDictionaryRegistration(FPreviousGlobal);
        SetDictionarySearchSettings({});
    }
    QTemporaryDir Folder;
    QuarvoPtr<TYClass_DictionaryRegistration> Demo;
    TYClass_DictionaryRegistration* FPreviousGlobal = nullptr;
    QuarvoPtr<TYClass_Dictionary> Soils;
    TDictionaryListLookup Lookup;
    // Declared after Lookup and Soils, so it is destroyed before the two objects it depends on.
    std::unique_ptr<TInstalledDictionaryRegistration> Installed;
};

TEST_F(CodeSearchMaskEditor, DictionaryButtonSearchesTheDemoSoilsAndWritesTheCode)
{
    // Without this entry in the demo data the later checks would fail for a reason that is hard to
    // see.
    ASSERT_TRUE(Soils->SEARCH_CODEExists(QStringLiteral("fS")));
    TYClass_TableStructure* layers = Layers()->GetTableStructure();
    SetDictionary(*layers, "SOIL", "DEMOSOIL", 0);
    Field(*layers, "SOIL")->SetDictionaryInputType(TVQC_Single);
    TYClass_MaskPage* page = Masks.Page(QStringLiteral("Layer"));
    TMaskBuilder::Edit(page, "SOIL", VDictV, ItemRect(110, 10, 160, 20));
    AddLayer("1.00", "");
    OpenEditor();
    auto* soil = qobject_cast<TQuarvoButtonEdit*>(ControlOf("SOIL"));
    ASSERT_NE(soil, nullptr);
    ASSERT_TRUE(soil->Button()->isVisibleTo(soil)) << "the installed search shows the button";
    soil->setFocus();

    QStringList found;
    // The handler has to be in place before the click, because click() does not return until the
    // modal dialog is closed. For the same reason the handler can write to the local list by
    // reference.
    WidgetTest::WhenModal([&found](QWidget* modal) {
        auto* dialog = qobject_cast<TDlgSearchCode*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->windowTitle().contains(QStringLiteral("Demo soils")))
            << dialog->windowTitle().toStdString();
        QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("LBEdit")), QStringLiteral("fine"));
        // The list is read before the double click, which closes the dialog.
        found = dialog->VisibleTexts();
        auto* list = dialog->findChild<QListView*>(QStringLiteral("LBKlar"));
        const QModelIndex first = list->model()->index(0, 0);
        const QRect rect = list->visualRect(first);
        // The click makes the entry current, and the dialog takes its result from the current
        // entry when the double click accepts it.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        // A dialog left open would keep click() from returning, so the test reports the failure
        // and closes it itself.
        if (QApplication::activeModalWidget() == dialog) {
            ADD_FAILURE() << "the double click did not close the search";
            dialog->reject();
        }
    });
    soil->Button()->click();
    EXPECT_EQ(found, QStringList{"Fine sand"});
    // The field's text and the record's value are checked separately, since a code could reach one
    // without the other.
    EXPECT_EQ(soil->text(), QStringLiteral("fS"));
    EXPECT_EQ(Value("SOIL"), QStringLiteral("fS"));
}

// The administrator adds a code in the dictionary editor and saves; the
// layer's soil field then finds it through the dictionary button.
TEST_F(CodeSearchMaskEditor, ACodeSavedInTheDictionaryEditorIsFoundInTheMask)
{
    // The configuration may already exist from elsewhere. One created here is freed at the end,
    // and the edit flag goes back to its former value in both cases.
    const bool ownConfig = !QuarvoConfig();
    if (ownConfig) CreateQuarvoConfig(QString());
    const bool edit = QuarvoConfig()->ConfigSystem()->SystemEdit();
    QuarvoConfig()->ConfigSystem()->SetSystemEdit(true);
    // The editor has to save into the folder from which the soil file is loaded again below; the
    // path needs its closing slash.
    Demo->SetSystemFolder(Folder.path() + QStringLiteral("/"));
    {
        // The block ends the life of the editor and its node before the configuration is freed.
        RecordingDialogs dialogs;
        auto node = TY_Quarvo::CreateRoot<TYOMSY_Dictionary>();
        node->RegistrationItem = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistrationItem>();
        node->RegistrationItem->AssignClass(Demo->GetRegistrationItemByDescriptor(QuarvoDemoSoilDictionary));
        TMeth_EditDictionary editor;
        editor.Initialize();
        editor.SetYOMClass(node.get());
        ASSERT_TRUE(editor.PrepareNode());
        TDictionaryEditModel* model = editor.GridModel();
        // The old row count is the index of the appended row: with 5 rows, the new one is row 5.
        const int row = model->rowCount();
        ASSERT_TRUE(model->insertRows(row, 1));
        // The code and its text share no beginning, so finding the entry by "pebb" and getting
        // "Kies" back shows that the text is searched and the code is written.
        ASSERT_TRUE(model->setData(model->index(row, TDictionaryEditModel::ColCode), QStringLiteral("Kies")));
        ASSERT_TRUE(model->setData(model->index(row, TDictionaryEditModel::ColDefaultLanguage),
                                   QStringLiteral("Pebbles")));
        editor.DoFileSave();
        // The change flag has to be down after the save, or the editor would still count the
        // dictionary as changed.
        EXPECT_FALSE(editor.FDicChanged);
    }
    QuarvoConfig()->ConfigSystem()->SetSystemEdit(edit);
    if (ownConfig) FreeQuarvoConfig();

    // The field's dictionary as the file now holds it.
    Soils->LoadQuarvoClassFromFile(Folder.filePath(QuarvoDemoSoilDictionary + QStringLiteral(".YSD")), true);
    // Soils was loaded in SetUp(), before the new code was saved, so both the load and the refresh
    // of the codes are repeated.
    Soils->REFRESH_CodesRuntimes();
    TYClass_TableStructure* layers = Layers()->GetTableStructure();
    SetDictionary(*layers, "SOIL", "DEMOSOIL", 0);
    Field(*layers, "SOIL")->SetDictionaryInputType(TVQC_Single);
    TYClass_MaskPage* page = Masks.Page(QStringLiteral("Layer"));
    TMaskBuilder::Edit(page, "SOIL", VDictV, ItemRect(110, 10, 160, 20));
    AddLayer("1.00", "");
    OpenEditor();
    auto* soil = qobject_cast<TQuarvoButtonEdit*>(ControlOf("SOIL"));
    ASSERT_NE(soil, nullptr);
    soil->setFocus();
    QStringList found;
    WidgetTest::WhenModal([&found](QWidget* modal) {
        auto* dialog = qobject_cast<TDlgSearchCode*>(modal);
        ASSERT_NE(dialog, nullptr);
        QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("LBEdit")), QStringLiteral("pebb"));
        found = dialog->VisibleTexts();
        auto* list = dialog->findChild<QListView*>(QStringLiteral("LBKlar"));
        const QRect rect = list->visualRect(list->model()->index(0, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        // Closing a dialog that is still open lets click() return, and the checks below then
        // report the missing result.
        if (QApplication::activeModalWidget() == dialog) dialog->reject();
    });
    soil->Button()->click();
    EXPECT_EQ(found, QStringList{"Pebbles"});
    EXPECT_EQ(Value("SOIL"), QStringLiteral("Kies"));
}

}  // namespace
