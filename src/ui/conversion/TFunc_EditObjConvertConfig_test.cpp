// The conversion editors: the two frames write straight into their objects,
// and method 146 edits "<object type>.CNV" only on an object-type node in
// system edit mode, writing it on OK alone.
#include "ui/conversion/TFunc_EditObjConvertConfig.h"

#include "core/testsupport/CoreTestSupport.h"
#include "foundation/users/Quarvo_MethodIdents.h"
#include "ui/conversion/ConversionEditorsTestSupport.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TYOMSY_System.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace ConversionEditorsTest;

namespace {

// Adds two helpers to the shared fixture: a parentless node that names an object type, and the raw
// bytes of a file, so that a test can compare content without parsing it.
class ConversionEditors : public ConversionEditorsFixture {
protected:
    QuarvoPtr<TYOMSY_ObjectType> ObjectTypeNode(const char* Descriptor)
    {
        auto node = TY_Quarvo::CreateRoot<TYOMSY_ObjectType>();
        node->ObjectTypeDesc = QString::fromLatin1(Descriptor);
        return node;
    }
    static QByteArray Bytes(const QString& File)
    {
        QFile f(File);
        // A file that cannot be opened reads as empty. The last test compares with text that is
        // not empty, so a missing file still fails it.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

}  // namespace

TEST_F(ConversionEditors, TheConversionFrameEditsNameAndObjectTypes)
{
    auto conversion = TY_Quarvo::CreateRoot<TYClass_ObjectConversion>();
    conversion->SetName(QStringLiteral("Altbestand"));
    conversion->SetObjectTypes(QStringLiteral("SSGKRZV1\r\nSSGSTDV1"));
    TYFRM_ObjectConversion frame;
    frame.SetPropertyClassObject(conversion.get(), nullptr);
    frame.SetupEdits();
    EXPECT_EQ(frame.Edt_Name->text(), QStringLiteral("Altbestand"));
    EXPECT_EQ(frame.Mem_ObjectTypes->document()->blockCount(), 2);
    // QPlainTextEdit hands out its text with plain line feeds, so a write-back while the frame is
    // being filled would turn \r\n into \n and show up here.
    EXPECT_EQ(conversion->ObjectTypes(), QStringLiteral("SSGKRZV1\r\nSSGSTDV1")) << "filling changes nothing";
    EXPECT_EQ(frame.findChild<QLabel*>(QStringLiteral("Lab_Name"))->text(), QStringLiteral("Name:"));
    EXPECT_EQ(frame.findChild<QLabel*>(QStringLiteral("Lab_ObjectTypes"))->text(),
              QStringLiteral("object types:"));
    frame.Edt_Name->setText(QStringLiteral("Neu"));
    // One type is typed in lower case and the lines are parted by \n alone: HasObjectType has to
    // find SSGKRZV1 all the same, and SSGSTDV1 no longer.
    frame.Mem_ObjectTypes->setPlainText(QStringLiteral("KELDSEP3\nssgkrzv1"));
    EXPECT_EQ(conversion->Name(), QStringLiteral("Neu"));
    EXPECT_TRUE(conversion->HasObjectType(QStringLiteral("SSGKRZV1")));
    EXPECT_FALSE(conversion->HasObjectType(QStringLiteral("SSGSTDV1")));
}

TEST_F(ConversionEditors, TheOptionsFrameHasItsFourSwitches)
{
    auto options = TY_Quarvo::CreateRoot<TYClass_ObjectConvertOptions>();
    TYFRM_ObjectConvertOptions frame;
    frame.SetPropertyClassObject(options.get(), nullptr);
    frame.SetupEdits();
    // Each box is paired with the getter of its option as a member pointer, so one loop can check
    // caption, first state and write-through alike.
    const struct {
        QCheckBox* Box;
        const char* Caption;
        bool (TYClass_ObjectConvertOptions::*Get)() const;
    } boxes[] = {
        {frame.CBx_UncompleteTranslation, "unvollstände Konvertierung zulassen",
         &TYClass_ObjectConvertOptions::HandleIncompleteTexts},
        {frame.CBx_MainRockCorrect, "Hauptgestein korrigieren",
         &TYClass_ObjectConvertOptions::MainRockCorrection},
        {frame.CBx_ExtractErrata, "Extrahieren von Fremdeinträgen",
         &TYClass_ObjectConvertOptions::ExtractErrata},
        {frame.CBx_ExtractSublayers, "Ausgliedern von Unterschichten",
         &TYClass_ObjectConvertOptions::ExtractSublayers},
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.Caption);
        EXPECT_EQ(b.Box->text(), QString::fromUtf8(b.Caption)) << "the German texts in every language";
        EXPECT_EQ(b.Box->isChecked(), ((*options).*b.Get)());
        // The box is set to the opposite of the value found, which makes the check hold for either
        // default.
        const bool before = ((*options).*b.Get)();
        b.Box->setChecked(!before);
        EXPECT_EQ(((*options).*b.Get)(), !before);
    }
    const QList<QLabel*> labels = frame.findChildren<QLabel*>();
    // An ASSERT, because the loop below would pass without a single label.
    ASSERT_EQ(labels.size(), 4);
    for (const QLabel* label : labels) {
        EXPECT_TRUE(label->wordWrap());
        EXPECT_FALSE(label->text().isEmpty());
    }
    // Casing has no box; toggling the four others must not have reset it.
    EXPECT_TRUE(options->Casing()) << "the options without a control stay";
}

TEST_F(ConversionEditors, TheMethodWorksOnlyOnAnObjectTypeNodeInSystemEditMode)
{
    auto type = ObjectTypeNode("KELDSEP3");
    auto types = TY_Quarvo::CreateRoot<TYOMSY_ObjectTypes>();
    // The first row has the right node without the mode, the third the mode with the wrong node;
    // only both together enable the command.
    const struct {
        TYOM_Elementar* Node;
        bool SystemEdit;
        bool Enabled;
    } cases[] = {{type.get(), false, false}, {type.get(), true, true}, {types.get(), true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.SystemEdit);
        SetSystemEdit(c.SystemEdit);
        TFunc_EditObjConvertConfig command;
        command.MShowType = CWS_Function;
        EXPECT_EQ(command.TreeViewChange(c.Node), c.Enabled);
    }
    // The registration outlives this test unless it is taken back, so the pair also leaves nothing
    // behind for the tests after it.
    RegisterQuarvoConversionEditors();
    EXPECT_TRUE(HasQuarvoMethodForm(CWT_ObjConvertConfig));
    UnregisterQuarvoConversionEditors();
    EXPECT_FALSE(HasQuarvoMethodForm(CWT_ObjConvertConfig));
}

TEST_F(ConversionEditors, OKWritesTheObjectTypesFileAndCancelWritesNothing)
{
    SetSystemEdit(true);
    auto type = ObjectTypeNode("KELDSEP3");
    const QString file = QDir(ConfigFolder()).filePath(QStringLiteral("KELDSEP3.CNV"));
    // Cancel comes first: after the OK run the file would exist, and the check for the cancelled
    // run could not tell who wrote it.
    for (bool confirm : {false, true}) {
        SCOPED_TRACE(confirm);
        TFunc_EditObjConvertConfig command;
        command.MShowType = CWS_Function;
        ASSERT_TRUE(command.TreeViewChange(type.get()));
        EXPECT_EQ(command.ConversionFileName(), file);
        QString caption;
        // EditConfig takes the place of the dialog, and its result that of the button. It changes
        // the configuration in both runs, so the cancelled one shows that edits are dropped.
        command.EditConfig = [&](TYClass_ObjectConvertConfig* Config, const QString& Caption) {
            caption = Caption;
            EXPECT_EQ(Config->ConversionType, cotOther);
            auto* c = Config->GetObjectConversions()->AddClassToCollection<TYClass_ObjectConversion>();
            c->SetName(QStringLiteral("Süd"));
            c->SetObjectTypes(QStringLiteral("SSGKRZV1"));
            return confirm;
        };
        bool focus = false;
        command.ExecuteModalOK(focus);
        EXPECT_TRUE(focus);
        EXPECT_EQ(caption, QStringLiteral("Convert object"));
        EXPECT_EQ(QFileInfo::exists(file), confirm);
    }
    // A descriptor that would name another folder names no file: nothing is edited.
    for (const char* bad : {"../KELDSEP3", "A/B", "A\\B", ".."}) {
        SCOPED_TRACE(bad);
        auto node = ObjectTypeNode(bad);
        TFunc_EditObjConvertConfig command;
        command.MShowType = CWS_Function;
        // The node is still accepted; its descriptor is turned down only when the file name is
        // formed.
        ASSERT_TRUE(command.TreeViewChange(node.get()));
        EXPECT_EQ(command.ConversionFileName(), QString());
        bool edited = false;
        // The assignment is also the result: a call is recorded and answered as OK, so a command
        // that got this far would go on to write.
        command.EditConfig = [&](TYClass_ObjectConvertConfig*, const QString&) { return edited = true; };
        bool focus = false;
        command.ExecuteModalOK(focus);
        EXPECT_FALSE(edited);
    }
    // The next edit starts from the file.
    TFunc_EditObjConvertConfig again;
    again.MShowType = CWS_Function;
    ASSERT_TRUE(again.TreeViewChange(type.get()));
    // -1 can remain only if the callback is not run; 1 shows that of the two runs above only the
    // confirmed one left its conversion.
    int conversions = -1;
    again.EditConfig = [&](TYClass_ObjectConvertConfig* Config, const QString&) {
        conversions = Config->GetObjectConversions()->Count();
        EXPECT_EQ(Config->GetObjectConversions()->ConversionAt(0)->Name(), QStringLiteral("Süd"));
        return false;
    };
    bool focus = false;
    again.ExecuteModalOK(focus);
    EXPECT_EQ(conversions, 1);
}

TEST_F(ConversionEditors, AFileThatCannotBeLoadedRaisesWith6100AndStaysAsItIs)
{
    SetSystemEdit(true);
    auto type = ObjectTypeNode("SSGKRZV1");
    const QString file = QDir(ConfigFolder()).filePath(QStringLiteral("SSGKRZV1.CNV"));
    auto config = TY_Quarvo::CreateRoot<TYClass_ObjectConvertConfig>();
    config->GetObjectConversions()->AddClassToCollection<TYClass_ObjectConversion>()->SetName(
        QStringLiteral("x"));
    // Saved for real, so that the first damaged content below is a true file cut short by five
    // bytes, while the second is plain text.
    config->SaveQuarvoClassToFile(file);
    const QByteArray whole = Bytes(file);
    for (const QByteArray& damaged : {whole.left(whole.size() - 5), QByteArray("no conversion file")}) {
        {
            // The inner block closes the file before the command reads it; until then the bytes
            // may still sit in QFile's buffer.
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(damaged);
        }
        TFunc_EditObjConvertConfig command;
        command.MShowType = CWS_Function;
        ASSERT_TRUE(command.TreeViewChange(type.get()));
        bool edited = false;
        command.EditConfig = [&](TYClass_ObjectConvertConfig*, const QString&) { return edited = true; };
        bool focus = false;
        const QStringList lines = QuarvoErrorLinesOf([&] { command.ExecuteModalOK(focus); });
        ASSERT_FALSE(lines.isEmpty());
        // Only the last line is fixed; lines about the cause may stand before it.
        EXPECT_EQ(lines.last(), QStringLiteral("No conversion rule could be loaded!"));
        EXPECT_FALSE(edited);
        EXPECT_EQ(Bytes(file), damaged) << "the file untouched";
    }
}
