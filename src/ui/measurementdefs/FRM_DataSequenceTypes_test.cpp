// The data-sequence frames: the overview's search and show-empty modes,
// the two columns of an object type that is not a version-1 type, the
// generated GUID, and the uniqueness of sequence names and exchange numbers.
#include "ui/measurementdefs/FRM_DataSequenceTypes.h"

#include "model/objecttypes/TYClass_DataSequenceTypes.h"
#include "ui/measurementdefs/SatelliteTestSupport.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QUuid>

namespace {

using namespace MeasurementDefsTest;
using namespace SatelliteTest;

// Test data shared by the tests: CPT holds Tip with QC and FS and Sleeve with U2, while GD holds
// Gamma with GR. FS and GR have an empty display name, which is what the show-empty test looks
// for. Changing this set changes the expected counts and lists below.
class DataSequenceFrameTest : public TMeasurementDefsFixture {
protected:
    DataSequenceFrameTest()
    {
        Holder = TY_Quarvo::CreateRoot<TYClass_DataSequenceTypesHolder>();
        Tip = AddType(Holder->DataSequenceTypesCPT(), "Tip", {{"QC", "Cone resistance"}, {"FS", ""}});
        AddType(Holder->DataSequenceTypesCPT(), "Sleeve", {{"U2", "Pore pressure"}});
        AddType(Holder->DataSequenceTypesGD(), "Gamma", {{"GR", ""}});
    }
    TYClass_DataSequenceType* AddType(TYClass_DataSequenceTypes* Types, const char* Name,
                                      std::initializer_list<std::pair<const char*, const char*>> Names)
    {
        auto* type = Types->AddClassToCollection<TYClass_DataSequenceType>();
        type->SetName(QString::fromLatin1(Name));
        for (auto [snd, display] : Names) {
            auto* n = type->DataSequenceNameObjs()->AddClassToCollection<TYClass_DataSequenceNameObj>();
            n->SetSNDName(QString::fromLatin1(snd));
            n->SetDisplayName(QString::fromLatin1(display));
        }
        return type;
    }
    // The visible names below the visible types of every kind, as "kind/type/name".
    static QStringList Visible(const QTreeWidget* Tree)
    {
        // A hidden type is skipped together with its names, so a name is listed only when its type
        // shows too. A name's entry leaves out its type, as in "CPT/U2". Kind nodes get no entry
        // of their own, so tests check them by topLevelItemCount.
        QStringList out;
        for (int k = 0; k < Tree->topLevelItemCount(); ++k) {
            const QTreeWidgetItem* kind = Tree->topLevelItem(k);
            for (int t = 0; t < kind->childCount(); ++t) {
                const QTreeWidgetItem* type = kind->child(t);
                if (type->isHidden()) continue;
                out << kind->text(0) + QLatin1Char('/') + type->text(0);
                for (int n = 0; n < type->childCount(); ++n)
                    if (!type->child(n)->isHidden())
                        out << kind->text(0) + QLatin1Char('/') + type->child(n)->text(0);
            }
        }
        return out;
    }
    QuarvoPtr<TYClass_DataSequenceTypesHolder> Holder;
    TYClass_DataSequenceType* Tip = nullptr;
};

TEST_F(DataSequenceFrameTest, OverviewSearchAndShowEmpty)
{
    auto frame = Bind<TYFRM_DataSequenceTypesHolder>(Holder.get());
    QTreeWidget* tree = frame->Tree();
    EXPECT_EQ(tree->columnCount(), 2) << "not a version-1 object type";
    ASSERT_EQ(tree->topLevelItemCount(), 2) << "the kinds with types: CPT and GD";
    // Three types plus four names.
    EXPECT_EQ(Visible(tree).size(), 7);
    EXPECT_TRUE(tree->topLevelItem(0)->isExpanded());
    EXPECT_FALSE(tree->topLevelItem(0)->child(0)->isExpanded()) << "only the first level";
    auto* search = Child<QLineEdit>(*frame, "tbx_search");
    // The blanks and the lower case are deliberate: the condition is stored trimmed, and "u2"
    // still finds "U2". Sleeve itself does not match but stays as the parent of a match.
    search->setText(QStringLiteral(" u2 "));
    EXPECT_EQ(Holder->SearchCondition, QStringLiteral("u2"));
    EXPECT_EQ(Visible(tree), (QStringList{"CPT/Sleeve", "CPT/U2"}));
    search->setText(QStringLiteral("nothing"));
    EXPECT_TRUE(Visible(tree).isEmpty());
    EXPECT_EQ(tree->topLevelItemCount(), 2) << "the kind nodes stay";
    // Show empty with the category "Display name": names without one, with their types.
    Choose(Child<QComboBox>(*frame, "ddl_SearchCategory"), 1);
    // The box still holds "nothing" from the step before, so the non-empty result also proves that
    // this mode ignores the search text. Sleeve drops out because its only name, U2, has a display
    // name.
    Child<QCheckBox>(*frame, "cbx_ShowEmpty")->click();
    EXPECT_FALSE(search->isEnabled());
    EXPECT_EQ(Visible(tree), (QStringList{"CPT/Tip", "CPT/FS", "GD/Gamma", "GD/GR"}));
    EXPECT_TRUE(tree->topLevelItem(0)->child(0)->isExpanded());
}

TEST_F(DataSequenceFrameTest, GeneratedGUIDIsStored)
{
    auto frame = Bind<TYFRM_DataSequenceType>(Tip);
    Child<QToolButton>(*frame, "SB_GenerateGUID")->click();
    const QString guid = Tip->DSTypeGUID();
    EXPECT_EQ(Child<QLineEdit>(*frame, "tbx_GUID")->text(), guid);
    EXPECT_FALSE(QUuid::fromString(guid).isNull());
    EXPECT_TRUE(guid.startsWith(QLatin1Char('{')) && guid.endsWith(QLatin1Char('}')));
    EXPECT_EQ(guid, guid.toUpper());
    // Outer blanks are trimmed on storing, the inner one is kept.
    Child<QLineEdit>(*frame, "tbx_Name")->setText(QStringLiteral("  Tip 2 "));
    EXPECT_EQ(Tip->Name(), QStringLiteral("Tip 2"));
}

TEST_F(DataSequenceFrameTest, SequenceNamesAndNumbersAreUnique)
{
    // Index 1 is FS, the second name given to Tip in the fixture.
    auto* fs = QuarvoCast<TYClass_DataSequenceNameObj>(Tip->DataSequenceNameObjs()->AtQuarvo(1));
    auto frame = Bind<TYFRM_DataSequenceNameObj>(fs);
    // isVisibleTo tells whether the box would show if the frame did, so the test does not depend
    // on the frame being on screen.
    EXPECT_FALSE(Child<QWidget>(*frame, "tbx_ParDesc")->isVisibleTo(frame.get())) << "two rows only";
    EXPECT_TRUE(Child<QWidget>(*frame, "tbx_DisplayName")->isVisibleTo(frame.get()));
    EXPECT_TRUE(frame->FrameIsValid(true));
    // Another type of the same kind has "U2".
    Child<QLineEdit>(*frame, "tbx_SNDName")->setText(QStringLiteral(" u2 "));
    // The duplicate is stored all the same; only FrameIsValid reports it. "u2" collides with
    // Sleeve's "U2", so the comparison ignores case and reaches beyond the name's own type.
    EXPECT_EQ(fs->SNDName(), QStringLiteral("u2"));
    EXPECT_FALSE(frame->FrameIsValid(true));
    ASSERT_EQ(Messages.Shown.size(), 1);
    // Section 2 onwards is the message text, after the two leading fields that are separated by
    // bars.
    EXPECT_EQ(Messages.Shown.first().section(QLatin1Char('|'), 2),
              QStringLiteral("The Data sequence name (u2) must be unique. This one is already in use."));
    EXPECT_TRUE(Messages.Shown.first().startsWith(QStringLiteral("Input control|")));
    // Back to a unique name, so that the next failure can come only from the number 12 shared by
    // both names.
    Child<QLineEdit>(*frame, "tbx_SNDName")->setText(QStringLiteral("FS"));
    fs->SetFDBB_ID(12);
    auto* qc = QuarvoCast<TYClass_DataSequenceNameObj>(Tip->DataSequenceNameObjs()->AtQuarvo(0));
    qc->SetFDBB_ID(12);
    EXPECT_FALSE(frame->FrameIsValid(false));
    EXPECT_EQ(Messages.Shown.size(), 1) << "no message when not asked";
    // FS keeps 12, which is unique again once QC gives it up.
    qc->SetFDBB_ID(0);
    EXPECT_TRUE(frame->FrameIsValid(true));
    // Outside system-edit mode the names are shown only.
    SetSystemEdit(false);
    frame->SetupEdits();
    EXPECT_FALSE(Child<QWidget>(*frame, "tbx_SNDName")->isEnabled());
}

}  // namespace
