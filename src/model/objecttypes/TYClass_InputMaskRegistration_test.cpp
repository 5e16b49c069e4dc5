/*
 * Checks the input mask registration against real files in a SYSLIB folder: its stored form, its
 * owner lists, the loading of masks and the choice among them. The fixture builds registrations in
 * memory and writes small mask files; a test then assigns masks to owners, asks for them and
 * compares the result, the error lines or the saved bytes. A mask is found in two steps, first by
 * its owner's list and registered type, then by its file, so a test that selects needs item, list
 * entry and file. The later tests bring in the object-type definitions, the older file format and
 * the global registration of start-up.
 */
#include "model/objecttypes/TYClass_InputMaskRegistration.h"

#include "core/TQuarvoStream.h"
#include "core/TY_ValueLists.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_FieldValidate.h"
#include "data/tables/TYClass_TableDescription.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "model/objecttypes/MaskTestSupport.h"
#include "model/objecttypes/TYClass_MaskItems.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitionsHolder.h"

#include <QFile>

namespace {

using namespace MaskTest;

// Two things outlive a test here, the global registration and the static LastUsedMasks; what a
// test builds itself is held by QuarvoPtr and goes with its scope.
class InputMaskRegistrationTest : public MaskTestBase {
protected:
    void TearDown() override
    {
        // Runs after tests that never created a global registration and after the one that has
        // already freed it, so freeing must also work when there is none.
        FreeInputMaskRegistration();
        // The remembered choices are process-wide: without this reset a mask chosen in one test
        // would still be there for the next one.
        TYClass_InputMaskRegistration::LastUsedMasks = {};
        MaskTestBase::TearDown();
    }

    // A row with two values is an ordinary mask, since primary defaults to false.
    struct ItemRow {
        const char* descriptor;
        TQuarvoMaskType type;
        bool primary = false;
    };
    // Gives the caller an owned root whose items stand in row order, so Item(2) is the third row.
    // It fills no mask list and writes no file: a mask can be selected for an owner only after
    // AddToMaskLists, and loaded only after WriteMask or WriteSyslib.
    static QuarvoPtr<TYClass_InputMaskRegistration> Registration(std::initializer_list<ItemRow> rows)
    {
        auto reg = TY_Quarvo::CreateRoot<TYClass_InputMaskRegistration>();
        for (const ItemRow& r : rows) {
            auto* item = reg->RegistrationItems()->AddClassToCollection<TYClass_InputMaskRegistrationItem>();
            item->SetDescriptor(QString::fromLatin1(r.descriptor));
            item->SetMaskType(r.type);
            item->SetIsPrimaryMask(r.primary);
            // The selection dialog's lines are built from this name: "M3" becomes "Mask M3" and is
            // later shown as "Mask M3 [M3]".
            item->DisplayName_LocalizeStrings()->SetString(ystr_english, QStringLiteral("Mask ") +
                                                                             QLatin1String(r.descriptor));
        }
        return reg;
    }
    // A mask file in SYSLIB with one edit of "DEPTH".
    void WriteMask(const QString& descriptor, const QString& categories = {}, const QString& name = {})
    {
        auto mask = TY_Quarvo::CreateRoot<TYClass_Mask>();
        mask->SetDescriptor(descriptor);
        // A name of its own lets a test tell two states of the same file apart, as "first" and
        // "second" do when a mask is written twice.
        mask->SetName(name.isEmpty() ? descriptor : name);
        // Category codes separated by commas, such as "1,3"; with none the mask serves every
        // category.
        mask->SetMaskCategories(categories);
        auto* edit = mask->MaskPages()
                         ->AddClassToCollection<TYClass_MaskPage>()
                         ->MaskItems()
                         ->AddClassToCollection<TYClass_MaskItem_Edit>();
        edit->SetFieldName(QStringLiteral("DEPTH"));
        // The number that PrimaryMaskFieldDecimals has to find again for "DEPTH".
        edit->EditValidFloat()->SetMaxDecimals(3);
        // Together with the input type set next, this makes the edit a choice list; the
        // structure's field "DEPTH" is later expected to take over VDictComboV from it.
        edit->SetValidationType(VDictComboV);
        edit->EditValidDictionary()->SetDictionaryInputType(TVKK_NoEditK);
        // The file must be named descriptor + ".YSM", as MaskFileName builds it, or the
        // registration would not find it.
        mask->SaveQuarvoClassToFile(Syslib(descriptor + QStringLiteral(".YSM")));
    }
};

// Saves, loads and saves again. Comparing the objects shows that nothing is lost, and comparing
// the bytes shows that a loaded registration is written exactly as the first one was.
TEST_F(InputMaskRegistrationTest, ThreeItemsAndTwoListsSurviveSaveAndLoad)
{
    auto reg = Registration(
        {{"MBOHR", ymaskt_GeneralData, true}, {"MLAYER", ymaskt_LayerData}, {"MGRID", ymaskt_GridData}});
    // Item(2) is "MGRID", the third row; the flag is checked on that mask after loading.
    reg->RegistrationItems()->Item(2)->SetIsMapsModuleMask(true);
    reg->AddToMaskLists(QStringLiteral("BOR"), QStringLiteral("MBOHR"));
    reg->AddToMaskLists(QStringLiteral("LAYERS"), QStringLiteral("MLAYER"));
    reg->AddToMaskLists(QStringLiteral("LAYERS"), QStringLiteral("MGRID"));
    const QString file = Syslib(QString::fromLatin1(kInputMaskRegistrationFileName));
    reg->SaveQuarvoClassToFile(file);
    const QByteArray bytes = ReadSyslib(QStringLiteral("MSKREG.SYS"));
    // The first 19 bytes are 2 for the root ID, 2 for the length of the name and 15 for the name.
    // The numbers are stored low byte first: 23 08 is 0x0823 = 2083, and 0F 00 is 15. The length 4
    // has to be given because the literal contains a zero byte, at which QByteArray would
    // otherwise stop.
    EXPECT_EQ(bytes.left(19), QByteArray("\x23\x08\x0F\x00", 4) + "Quarvo20-MSKREG");
    // The version follows the name directly, major number first: 2, then 0.
    EXPECT_EQ(bytes.mid(19, 2), QByteArray("\x02\x00", 2));
    // The checked-in file keeps the layout from drifting and seeds the fuzzer.
    QFile golden(QStringLiteral(QUARVO_TESTDATA "/mskreg-three-items.sys"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(bytes, golden.readAll());

    auto loaded = TY_Quarvo::CreateRoot<TYClass_InputMaskRegistration>();
    loaded->LoadQuarvoClassFromFile(file, true);
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(reg.get()));
    ASSERT_EQ(loaded->GetRegistrationItems()->Count(), 3);
    // Asked for in lower case although stored as "MLAYER": descriptors are looked up ignoring
    // case, also after loading.
    EXPECT_EQ(loaded->GetRegistrationItemByDescriptor(QStringLiteral("mlayer"))->MaskType(),
              ymaskt_LayerData);
    EXPECT_TRUE(loaded->GetRegistrationItemByDescriptor(QStringLiteral("MBOHR"))->IsPrimaryMask());
    EXPECT_TRUE(loaded->GetRegistrationItemByDescriptor(QStringLiteral("MGRID"))->IsMapsModuleMask());
    EXPECT_EQ(loaded->GetMaskList(QStringLiteral("layers"))->MaskDescriptors()->Strings(),
              (QStringList{"MLAYER", "MGRID"}));
    EXPECT_EQ(loaded->MaskLists()->Count(), 2);
    loaded->SaveQuarvoClassToFile(Syslib(QStringLiteral("again.SYS")));
    EXPECT_EQ(ReadSyslib(QStringLiteral("again.SYS")), bytes);
}

TEST_F(InputMaskRegistrationTest, MaskListsIgnoreCaseAddNoDuplicateAndDropEmptyLists)
{
    auto reg = Registration({});
    EXPECT_FALSE(reg->InputMaskListHasItem(QStringLiteral("BOR"), QStringLiteral("M1")));
    reg->AddToMaskLists(QStringLiteral("BOR"), QStringLiteral("M1"));
    // Owner and mask both differ from the entry before only in case, so neither a second list nor
    // a second entry may appear; the first spelling, "M1", stays.
    reg->AddToMaskLists(QStringLiteral("bor"), QStringLiteral("m1"));
    reg->AddToMaskLists(QStringLiteral("BOR"), QStringLiteral("M2"));
    ASSERT_EQ(reg->MaskLists()->Count(), 1) << "the owner's list is found ignoring case";
    EXPECT_EQ(reg->GetMaskList(QStringLiteral("BOR"))->MaskDescriptors()->Strings(),
              (QStringList{"M1", "M2"}));
    EXPECT_TRUE(reg->InputMaskListHasItem(QStringLiteral("Bor"), QStringLiteral("m2")));
    // "M" is the beginning of both entries and still no match: descriptors are compared whole.
    EXPECT_FALSE(reg->InputMaskListHasItem(QStringLiteral("BOR"), QStringLiteral("M")));
    EXPECT_FALSE(reg->InputMaskListHasItem(QStringLiteral("WEL"), QStringLiteral("M1")));

    // A list holding case variants of one mask (as an older file may).
    reg->GetMaskList(QStringLiteral("BOR"))->MaskDescriptors()->AddString(QStringLiteral("m1"));
    // AddString went past the duplicate check of AddToMaskLists, so the list now holds "M1", "M2"
    // and "m1". One call has to remove both spellings, leaving "M2"; stopping at the first hit
    // would keep "m1".
    reg->DeleteFromMaskLists(QStringLiteral("bor"), QStringLiteral("M1"));
    EXPECT_EQ(reg->GetMaskList(QStringLiteral("BOR"))->MaskDescriptors()->Strings(), QStringList{"M2"});
    // A mask that is not in the list changes nothing, and the list stays because "M2" is still in
    // it.
    reg->DeleteFromMaskLists(QStringLiteral("BOR"), QStringLiteral("M9"));
    EXPECT_EQ(reg->MaskLists()->Count(), 1);
    reg->DeleteFromMaskLists(QStringLiteral("BOR"), QStringLiteral("m2"));
    EXPECT_EQ(reg->MaskLists()->Count(), 0) << "a list left empty goes";
    // The owner has no list any more; deleting from it is a no-op and not an error.
    EXPECT_NO_THROW(reg->DeleteFromMaskLists(QStringLiteral("BOR"), QStringLiteral("M2")));
}

TEST_F(InputMaskRegistrationTest, MaskTypeNamesAndTheStoredHighBit)
{
    // The entry put in beforehand must be gone afterwards: the names replace the content of the
    // list and are not appended to it.
    QStringList names{"stale"};
    TYClass_InputMaskRegistrationItem::GetMaskTypeNamesAsList(names);
    EXPECT_EQ(names,
              (QStringList{"General data", "Well design data", "General/Layer data", "Data sequences",
                           "Pumping values", "Layer data", "Sublayer description", "Filter information",
                           "Data entry grid", "Graphic attributes", "Documents"}));
    auto reg = Registration({{"M", ymaskt_Documents}});
    TYClass_InputMaskRegistrationItem* item = reg->RegistrationItems()->Item(0);
    // Goes past SetMaskType to set bit 128 as a file may hold it. The stored byte keeps the flag,
    // and MaskType gives the kind without it.
    item->SetStoredMaskType(128 | ymaskt_LayerData);
    EXPECT_EQ(item->MaskType(), ymaskt_LayerData);
    // For example the data-entry grid, type 8, stored with the flag is 136, and 136 & 0x7F is 8
    // again.
    EXPECT_EQ(MaskTypeOf(128 | ymaskt_GridData), ymaskt_GridData);
    // Registration gave the item the name "Mask M"; it has to be emptied before the fallback to
    // the descriptor can show.
    item->DisplayName_LocalizeStrings()->SetupNew(QString());
    item->DisplayName_LocalizeStrings()->FreeAll();
    EXPECT_EQ(item->DisplayNameCLDefault(), "M") << "the descriptor without a display name";
}

TEST_F(InputMaskRegistrationTest, MasksLoadOnceAndAgainAfterUnloading)
{
    auto reg = Registration({{"MBOHR", ymaskt_GeneralData}});
    WriteMask(QStringLiteral("MBOHR"), {}, QStringLiteral("first"));
    EXPECT_EQ(TYClass_InputMaskRegistration::MaskFileName(QStringLiteral("MBOHR")),
              Syslib(QStringLiteral("MBOHR.YSM")));
    // An unregistered descriptor gives none without raising; TryLoadQuarvoMask below turns the
    // same case into an error.
    EXPECT_EQ(reg->LoadQuarvoMask(QStringLiteral("NOTREG")), nullptr);

    TYClass_Mask* mask = reg->LoadQuarvoMask(QStringLiteral("MBOHR"));
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->Name(), "first");
    EXPECT_EQ(mask->FindItem_Edit(QStringLiteral("DEPTH"))->FieldName(), "DEPTH");
    // The file changes while the mask is loaded. The next request must give the same object with
    // its old name, and does so for "mbohr" too, since loaded masks are kept under the upper-case
    // descriptor.
    WriteMask(QStringLiteral("MBOHR"), {}, QStringLiteral("second"));
    EXPECT_EQ(reg->LoadQuarvoMask(QStringLiteral("mbohr")), mask) << "kept, not read again";
    EXPECT_EQ(mask->Name(), "first");
    // Frees the mask, so the pointer held in the variable above is invalid from here on; the lines
    // below ask the registration again instead of using it.
    reg->UnloadQuarvoMask(QStringLiteral("MBOHR"));
    EXPECT_FALSE(reg->IsMaskLoaded(QStringLiteral("MBOHR")));
    EXPECT_EQ(reg->LoadQuarvoMask(QStringLiteral("MBOHR"))->Name(), "second") << "the file read again";
    EXPECT_EQ(reg->TryLoadQuarvoMask(ymaskt_GeneralData, QStringLiteral("MBOHR"))->Name(), "second");
    EXPECT_EQ(
        QuarvoErrorLinesOf([&] { reg->TryLoadQuarvoMask(ymaskt_GeneralData, QStringLiteral("NOTREG")); }),
        QStringList{"Entry mask not available"});

    // Saving the registration does not store its loaded masks.
    TQuarvoStream s;
    // At this point "MBOHR" is loaded, while the registration compared with it has the same item
    // and no loaded mask. Equal bytes show that loading a mask leaves no trace in the file.
    reg->SaveQuarvoClassToStream(s);
    auto empty = Registration({{"MBOHR", ymaskt_GeneralData}});
    TQuarvoStream e;
    empty->SaveQuarvoClassToStream(e);
    EXPECT_EQ(s.Bytes(), e.Bytes());
}

// Four bad states of one mask file, made from the bytes of a good one. Each must raise its own
// error lines and leave the mask unloaded, so that a later request tries the file again.
TEST_F(InputMaskRegistrationTest, BadMaskFilesRaiseTheirLinesAndNothingIsKept)
{
    auto reg = Registration({{"MBAD", ymaskt_GeneralData}, {"../MBAD", ymaskt_GeneralData}});
    // "MGOOD" is not registered; it only supplies the bytes that the cases below change.
    WriteMask(QStringLiteral("MGOOD"));
    const QByteArray good = ReadSyslib(QStringLiteral("MGOOD.YSM"));
    QByteArray newer = good;
    // Position 17 is the major version: 4 bytes of ID and length, then the 13 characters of
    // "Quarvo20-MASK". The 7 put there lies above 6.0, the highest version accepted.
    newer[17] = 7;
    QByteArray otherKind = good;
    // The replacement is as long as the original, so the stored length still fits and the name
    // itself is what fails.
    otherKind.replace("Quarvo20-MASK", "Quarvo20-MASX");
    const QString path = Syslib(QStringLiteral("MBAD.YSM"));
    const QString checked = QStringLiteral("Upon checking the file %1 an error was found.").arg(path);
    const QString unable = QStringLiteral("Unable to open file %1.").arg(path);
    struct Case {
        const char* name;
        QByteArray bytes;  // empty: no file
        QStringList lines;
    };
    // The expected lines run from the innermost cause out to the file that could not be opened.
    // The damaged file has lost only its last 5 bytes; its header is intact, so the line about
    // checking the file is not among its lines.
    const Case cases[] = {
        {"missing", {}, {QStringLiteral("The file %1 does not exist.").arg(path), unable}},
        {"damaged",
         good.left(good.size() - 5),
         {"Stream read error.", "The file has an internal error (bad block).", unable}},
        {"another kind", otherKind, {"The object type is not Quarvo20-MASK.", checked, unable}},
        {"newer",
         newer,
         {QStringLiteral("The file version number is higher than 6.0 and was created with a newer program "
                         "version of the Quarvo-System. Please contact your software supplier to update your "
                         "Quarvo-Software or visit our website for more information."),
          checked, unable}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the file of the case before, so that the case without bytes really finds none.
        QFile::remove(path);
        if (!c.bytes.isEmpty()) WriteSyslib(QStringLiteral("MBAD.YSM"), c.bytes);
        EXPECT_EQ(QuarvoErrorLinesOf([&] { reg->LoadQuarvoMask(QStringLiteral("MBAD")); }), c.lines);
        EXPECT_FALSE(reg->IsMaskLoaded(QStringLiteral("MBAD")));
    }
    // A descriptor is a file name in SYSLIB, never a path.
    EXPECT_EQ(TYClass_InputMaskRegistration::MaskFileName(QStringLiteral("../MBAD")), QString());
    // This descriptor is registered, so the request gets past the registration check and fails on
    // the name. With no file name to report, the line shows the descriptor itself.
    EXPECT_EQ(QuarvoErrorLinesOf([&] { reg->LoadQuarvoMask(QStringLiteral("../MBAD")); }),
              QStringList{"Unable to open file ../MBAD.YSM."});
    EXPECT_FALSE(reg->IsMaskLoaded(QStringLiteral("../MBAD")));
}

// Runs one owner's masks through type, category, primary flag and dialog in a table, then the
// edges outside it: an owner without a list, a type beyond the known ones and the category asked
// from the window.
TEST_F(InputMaskRegistrationTest, SelectionByTypeCategoryPrimaryAndDialog)
{
    auto reg = Registration({{"M1", ymaskt_GeneralData},
                             {"M2", ymaskt_GeneralData, true},
                             {"M3", ymaskt_GeneralData},
                             {"ML", ymaskt_LayerData},
                             {"MX", ymaskt_GeneralData}});
    WriteMask(QStringLiteral("M1"), QStringLiteral("1,3"));
    WriteMask(QStringLiteral("M2"), QStringLiteral("2"));
    WriteMask(QStringLiteral("M3"), QString());
    WriteMask(QStringLiteral("ML"), QString());
    for (const char* m : {"M1", "M2", "M3", "ML"})
        reg->AddToMaskLists(QStringLiteral("BOR"), QString::fromLatin1(m));
    // MX is registered but assigned elsewhere.
    reg->AddToMaskLists(QStringLiteral("WEL"), QStringLiteral("MX"));

    int dialogs = 0;
    QStringList shownLines;
    QString answer;
    // Stands in for the dialog and counts its calls. An empty answer means cancelled; otherwise
    // the mask is loaded through the same registration, which the event demands and which keeps
    // ownership there.
    reg->OnSelectInputMask = [&](const QStringList& lines, TQuarvoMaskType type,
                                 const QString&) -> TYClass_Mask* {
        ++dialogs;
        shownLines = lines;
        EXPECT_EQ(type, ymaskt_GeneralData);
        return answer.isEmpty() ? nullptr : reg->TryLoadQuarvoMask(type, answer);
    };
    // Options are bits made from their numbers: 0, 2 and 1 give 1, 4 and 2 for the three constants
    // here, so primary | allow is 5.
    const TMaskSelectionOptions primary = MaskSelection(mslop_AutoSelectPrimaryMask);
    const TMaskSelectionOptions allow = MaskSelection(mslop_AllowDialog);
    const TMaskSelectionOptions show = MaskSelection(mslop_ShowDialog);
    // The type is a plain byte so that a case can carry bit 128. The answer is set even where no
    // dialog is expected: if one came up, the chosen mask would differ as well as the count.
    struct Case {
        const char* name;
        quint8 type;
        const char* category;
        TMaskSelectionOptions options;
        const char* answer;  // the dialog's choice; "" cancels
        const char* chosen;  // nullptr: none
        int dialogs;
    };
    // For "BOR" the general-data masks are M1 ("1,3"), M2 ("2", primary) and M3 (no categories).
    // An empty code leaves all three; "3" leaves M1 and M3, of which M1 comes first; "7" leaves M3
    // alone, so allowing a dialog opens none while demanding one does.
    const Case cases[] = {
        {"the first without options", ymaskt_GeneralData, "", 0, "", "M1", 0},
        {"the primary one", ymaskt_GeneralData, "", primary, "", "M2", 0},
        {"the primary one before a dialog", ymaskt_GeneralData, "", primary | allow, "M3", "M2", 0},
        {"a category code in the list", ymaskt_GeneralData, "3", 0, "", "M1", 0},
        {"the empty categories serve all", ymaskt_GeneralData, "7", 0, "", "M3", 0},
        {"several left: the dialog", ymaskt_GeneralData, "", allow, "M3", "M3", 1},
        {"the dialog cancelled", ymaskt_GeneralData, "", allow, "", nullptr, 1},
        {"one left: no dialog", ymaskt_GeneralData, "7", allow, "M1", "M3", 0},
        {"one left, shown anyway", ymaskt_GeneralData, "7", show, "M3", "M3", 1},
        {"the type, high bit masked", 128 | ymaskt_LayerData, "", 0, "", "ML", 0},
        {"no mask of the type", ymaskt_GridData, "", allow, "", nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs = 0;
        answer = QString::fromLatin1(c.answer);
        // Cleared for each case: a cancelled or empty selection must leave its entry blank, which
        // a choice remembered from the case before would hide.
        TYClass_InputMaskRegistration::LastUsedMasks = {};
        const TYClass_Mask* mask = reg->PrepareSpecificMask(QStringLiteral("bor"), TQuarvoMaskType(c.type),
                                                            QString::fromLatin1(c.category), c.options);
        EXPECT_EQ(mask ? mask->Descriptor() : QString(),
                  c.chosen ? QString::fromLatin1(c.chosen) : QString());
        EXPECT_EQ(dialogs, c.dialogs);
        // The index needs MaskTypeOf: the array has 12 entries, and a type with bit 128 set would
        // lie far outside it.
        EXPECT_EQ(TYClass_InputMaskRegistration::LastUsedMasks[MaskTypeOf(c.type)],
                  c.chosen ? QString::fromLatin1(c.chosen) : QString());
    }
    // Left from the last case that opened a dialog, the one with a single mask shown anyway; the
    // two cases after it open none.
    EXPECT_EQ(shownLines, (QStringList{"Mask M3 [M3]"}));
    EXPECT_EQ(reg->PrepareSpecificMask(QStringLiteral("NONE"), ymaskt_GeneralData, QString(), 0), nullptr);
    // A stored type beyond the known ones is chosen from, not remembered.
    reg->GetRegistrationItemByDescriptor(QStringLiteral("ML"))->SetStoredMaskType(127);
    // The requested 255 loses bit 128 and becomes 127, which matches the type just stored for ML.
    // LastUsedMasks ends at index 11, so remembering this choice would write outside the array.
    EXPECT_EQ(
        reg->PrepareSpecificMask(QStringLiteral("BOR"), TQuarvoMaskType(255), QString(), 0)->Descriptor(),
        "ML");

    // The edit mask asks the window for its input category.
    reg->OnGetInputCategory = [](QString& name, QString& code) {
        name = QStringLiteral("Field survey");
        code = QStringLiteral("2");
    };
    EXPECT_EQ(reg->LoadQuarvoEditMask(QStringLiteral("BOR"), ymaskt_GeneralData, 0)->Descriptor(), "M2");
    EXPECT_EQ(reg->PrimaryMaskFieldDecimals(QStringLiteral("BOR"), QStringLiteral("depth")), 3);
    EXPECT_EQ(reg->PrimaryMaskFieldDecimals(QStringLiteral("BOR"), QStringLiteral("NOFIELD")), -1);
    // "WEL" has only MX, which is not primary and for which no file was written: the answer is -1
    // and not an error about the file.
    EXPECT_EQ(reg->PrimaryMaskFieldDecimals(QStringLiteral("WEL"), QStringLiteral("DEPTH")), -1);
}

// Covers the users of the registration on the side of the table structures: the grid mask of a
// table, the display type that a field takes from a mask, and the loading of masks in advance.
TEST_F(InputMaskRegistrationTest, GridMaskAndStructureDisplayTypes)
{
    auto reg = Registration({{"MLAYER", ymaskt_LayerData}, {"MGRID", ymaskt_GridData}});
    WriteMask(QStringLiteral("MLAYER"));
    WriteMask(QStringLiteral("MGRID"));
    reg->AddToMaskLists(QStringLiteral("LAYERS"), QStringLiteral("MLAYER"));
    // The list exists but holds only a layer-data mask, which does not count as a grid mask.
    EXPECT_EQ(reg->TryLoadGridMask(QStringLiteral("LAYERS")), nullptr);
    reg->AddToMaskLists(QStringLiteral("LAYERS"), QStringLiteral("MGRID"));
    EXPECT_EQ(reg->TryLoadGridMask(QStringLiteral("layers"))->Descriptor(), "MGRID");

    auto defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    auto* structure = defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
    structure->GetDescription()->SetTab_Desc(QStringLiteral("LAYERS"));
    auto* depth = structure->GetFieldDefs()->AddClassToCollection<TYClass_FieldDef>();
    depth->SetField_Name(QStringLiteral("DEPTH"));
    depth->SetField_Type(QStringLiteral("C"));
    depth->SetField_Len(20);
    depth->SetField_Dic(QStringLiteral("DICT"));
    // Remembered to show that the display type goes into ValidateOptions alone, while the options
    // stored with the field stay as they were.
    const quint32 options = depth->Field_Opt();
    defs->PrepareMaskDictionaryDisplayType(*reg, structure);
    ASSERT_NE(depth->ValidateOptions(), nullptr);
    EXPECT_EQ(depth->ValidateOptions()->ValidateType(), VDictComboV) << "the mask's choice list";
    EXPECT_EQ(depth->Field_Opt(), options) << "the stored definition stays";

    // In advance: the general-data masks of general-data tables and types.
    auto* general = defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
    general->GetDescription()->SetTab_Desc(QStringLiteral("GENERAL"));
    general->GetDescription()->SetTab_Type(1);
    defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>()->SetDescriptor(QStringLiteral("BOR"));
    // No type is set on this item or the next; both are still expected among the general-data
    // masks loaded in advance.
    auto* more = reg->RegistrationItems()->AddClassToCollection<TYClass_InputMaskRegistrationItem>();
    more->SetDescriptor(QStringLiteral("MGEN"));
    more = reg->RegistrationItems()->AddClassToCollection<TYClass_InputMaskRegistrationItem>();
    more->SetDescriptor(QStringLiteral("MTYPE"));
    WriteMask(QStringLiteral("MGEN"));
    WriteMask(QStringLiteral("MTYPE"));
    reg->AddToMaskLists(QStringLiteral("GENERAL"), QStringLiteral("MGEN"));
    reg->AddToMaskLists(QStringLiteral("BOR"), QStringLiteral("MTYPE"));
    // Whatever was loaded above must go first, or the last check could not tell whether loading in
    // advance had passed over this mask.
    reg->UnloadQuarvoMask(QStringLiteral("MLAYER"));
    defs->PreLoadInputMasks(*reg);
    EXPECT_TRUE(reg->IsMaskLoaded(QStringLiteral("MGEN")));
    EXPECT_TRUE(reg->IsMaskLoaded(QStringLiteral("MTYPE")));
    EXPECT_FALSE(reg->IsMaskLoaded(QStringLiteral("MLAYER"))) << "a layer-data mask";
}

TEST_F(InputMaskRegistrationTest, LanguageOfAMaskAndTheCyrillicOlderMask)
{
    auto defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    auto* structure = defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
    structure->GetDescription()->SetTab_Desc(QStringLiteral("RUSTAB"));
    structure->GetDescription()->SetTab_Language(22);
    auto* type = defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
    type->SetDescriptor(QStringLiteral("BOR"));
    type->TRCList()->AddID(5);
    type->TRCList()->AddID(7);

    auto reg = Registration(
        {{"MRU", ymaskt_GeneralData}, {"MBOR", ymaskt_GeneralData}, {"MNONE", ymaskt_GeneralData}});
    reg->AddToMaskLists(QStringLiteral("BOR"), QStringLiteral("MRU"));
    reg->AddToMaskLists(QStringLiteral("rustab"), QStringLiteral("MRU"));
    reg->AddToMaskLists(QStringLiteral("BOR"), QStringLiteral("MBOR"));
    reg->AddToMaskLists(QStringLiteral("ELSEWHERE"), QStringLiteral("MNONE"));
    // MRU is in the lists of both "BOR" and "RUSTAB". The list of "BOR" was created first, yet the
    // structure's language 22 wins over the type's 5.
    EXPECT_EQ(defs->FindMaskTranslationID(*reg, QStringLiteral("MRU")), 22) << "the structure first";
    EXPECT_EQ(defs->FindMaskTranslationID(*reg, QStringLiteral("mbor")), 5) << "the type's first language";
    // Its only owner is neither a structure nor an object type here, which gives 0.
    EXPECT_EQ(defs->FindMaskTranslationID(*reg, QStringLiteral("MNONE")), 0);

    const QByteArray cyrillic("\xCC\xE0\xF1\xEA\xE8");  // "Маски" in code page 1251
    // Both masks get identical bytes, so a difference in the captions can come only from the
    // language found for each.
    WriteSyslib(QStringLiteral("MRU.YSM"), LegacyMaskBytes(3, cyrillic, {}, true));
    WriteSyslib(QStringLiteral("MBOR.YSM"), LegacyMaskBytes(3, cyrillic, {}, true));
    const QString russian = QStringLiteral("\u041C\u0430\u0441\u043A\u0438");
    // Must come before the first load: a loaded mask is kept, and one read without its language
    // would not be read again.
    BindInputMaskTranslation(*reg, *defs);
    EXPECT_EQ(reg->LoadQuarvoMask(QStringLiteral("MRU"))->CaptionLocalizeStrings()->GetString(ystr_automatic),
              russian);
    // Language 5 does not lead to code page 1251, so the same bytes do not give the Russian word.
    EXPECT_NE(
        reg->LoadQuarvoMask(QStringLiteral("MBOR"))->CaptionLocalizeStrings()->GetString(ystr_automatic),
        russian);
}

TEST_F(InputMaskRegistrationTest, LegacyRegistrationKeepsItsListsWithOneItemPerMask)
{
    TLegacyBytes b;
    b.root(2083, "Quarvo20-MSKREG", 1, 0);
    // Mask types: a list of named entries, one of them for "M2".
    b.coll(2).id(2073).descr9("M2").text("Second mask").i32(0).id(2073).descr9("OTHER").text("Other").i32(0);
    // Four entries name three masks, as "M1" and "m1" are one. "OTHER" from the named entries
    // above is in neither list.
    b.coll(2).id(2082).descr9("BOR").strColl({"M2", "M1"}).id(2082).descr9("PEGEL").strColl({"m1", "M3"});
    WriteSyslib(QStringLiteral("MSKREG.SYS"), b.bytes());
    auto reg = TY_Quarvo::CreateRoot<TYClass_InputMaskRegistration>();
    reg->LoadQuarvoClassFromFile(Syslib(QStringLiteral("MSKREG.SYS")), true);

    ASSERT_EQ(reg->MaskLists()->Count(), 2);
    // As the older reader gives them (its string lists are sorted).
    EXPECT_EQ(reg->GetMaskList(QStringLiteral("BOR"))->MaskDescriptors()->Strings(),
              (QStringList{"M1", "M2"}));
    // Upper case sorts before lower case, so "M3" precedes "m1"; the conversion keeps each list's
    // own spelling.
    EXPECT_EQ(reg->GetMaskList(QStringLiteral("PEGEL"))->MaskDescriptors()->Strings(),
              (QStringList{"M3", "m1"}));
    ASSERT_EQ(reg->GetRegistrationItems()->Count(), 3) << "one item per mask, whatever its spelling";
    QStringList descriptors;
    for (int i = 0; i < reg->GetRegistrationItems()->Count(); ++i) {
        const TYClass_InputMaskRegistrationItem* item = reg->GetRegistrationItems()->Item(i);
        descriptors << item->Descriptor();
        EXPECT_EQ(item->MaskType(), ymaskt_GeneralData);
    }
    // "m1" adds no item of its own, and "OTHER" gets none because no list holds it.
    EXPECT_EQ(descriptors, (QStringList{"M1", "M2", "M3"}));
    // The name comes from the entry for "M2"; M1 has no such entry and falls back to its
    // descriptor.
    EXPECT_EQ(reg->GetRegistrationItemByDescriptor(QStringLiteral("M2"))->DisplayNameCLDefault(),
              "Second mask");
    EXPECT_EQ(reg->GetRegistrationItemByDescriptor(QStringLiteral("M1"))->DisplayNameCLDefault(), "M1");

    // A damaged one leaves nothing behind.
    QByteArray damaged = b.bytes();
    damaged.chop(3);
    WriteSyslib(QStringLiteral("MSKREG.SYS"), damaged);
    // Loads into the registration that still holds the three items, so the empty counts below show
    // two things: the half-read content is dropped, and the earlier content does not come back.
    EXPECT_THROW(reg->LoadQuarvoClassFromFile(Syslib(QStringLiteral("MSKREG.SYS")), true), EQuarvoError);
    EXPECT_EQ(reg->GetRegistrationItems()->Count(), 0);
    EXPECT_EQ(reg->MaskLists()->Count(), 0);
}

TEST_F(InputMaskRegistrationTest, TheHolderWritesItsRegistrationAsTheSystemFile)
{
    auto holder = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitionsHolder>();
    // The holder owns this registration; it is filled in place and must not be freed here.
    TYClass_InputMaskRegistration* reg = holder->GetInputMaskRegistration();
    ASSERT_NE(reg, nullptr);
    reg->AssignClass(Registration({{"MBOHR", ymaskt_GeneralData, true}}).get());
    reg->AddToMaskLists(QStringLiteral("BOR"), QStringLiteral("MBOHR"));
    holder->SaveStructures(installation.Q(QStringLiteral("SYSLIB")));
    auto loaded = TY_Quarvo::CreateRoot<TYClass_InputMaskRegistration>();
    loaded->LoadQuarvoClassFromFile(Syslib(QStringLiteral("MSKREG.SYS")), true);
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(reg));
    // List entries are descriptors only, so this holds although no file of "MBOHR" was written.
    EXPECT_TRUE(loaded->InputMaskListHasItem(QStringLiteral("BOR"), QStringLiteral("MBOHR")));
}

TEST_F(InputMaskRegistrationTest, StartUpLoadsTheFileAndTheDisplaySize)
{
    Registration({{"MBOHR", ymaskt_GeneralData}})
        ->SaveQuarvoClassToFile(Syslib(QStringLiteral("MSKREG.SYS")));
    RegWriteInteger(QStringLiteral("ChildWindows\\LOCEDIT"), QStringLiteral("EditOptions"),
                    QStringLiteral("EditDimension"), 1);
    TYClass_InputMaskRegistration* reg = CreateInputMaskRegistration();
    EXPECT_EQ(QuarvoInputMaskRegistration(), reg);
    // Works on the global registration, which therefore has to be created first. The file comes
    // first and the display size after it.
    LoadInputMaskRegistration();
    EXPECT_EQ(reg->GetRegistrationItems()->Count(), 1);
    EXPECT_TRUE(TYClass_Mask::DisplayEnlarged());

    RegWriteInteger(QStringLiteral("ChildWindows\\LOCEDIT"), QStringLiteral("EditOptions"),
                    QStringLiteral("EditDimension"), 0);
    QFile::remove(Syslib(QStringLiteral("MSKREG.SYS")));
    const QString path = Syslib(QStringLiteral("MSKREG.SYS"));
    // The global registration still exists; the missing file is reported to the caller, with the
    // cause before the file that could not be opened.
    EXPECT_EQ(QuarvoErrorLinesOf([] { LoadInputMaskRegistration(); }),
              (QStringList{QStringLiteral("The file %1 does not exist.").arg(path),
                           QStringLiteral("Unable to open file %1.").arg(path)}));

    // Without a SYSLIB folder no file of the working folder is read.
    QuarvoConfig()->ConfigSystem()->SetSyslibFolder(QString());
    EXPECT_EQ(QuarvoErrorLinesOf([] { LoadInputMaskRegistration(); }),
              QStringList{"The following directory is required, but could not be found: \r\n\r\n"});
    // Also clears the global pointer, so that later callers get none instead of a freed object.
    FreeInputMaskRegistration();
    EXPECT_EQ(QuarvoInputMaskRegistration(), nullptr);
}

}  // namespace
